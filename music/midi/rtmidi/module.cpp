// The entry point of the MIDI module, opened by the program at run time.
#include "music/midi/rtmidi/rtmidibackend.h"

extern "C" __attribute__((visibility("default"))) MidiBackend *solvario_create_midi()
{
    return new RtMidiBackend;
}
