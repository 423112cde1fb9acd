#pragma once

#include <string_view>

enum class MidiSystem { AlsaSequencer, Jack };

/// Whether a MIDI source, by the name RtMidi gives it, is a device to connect to by itself:
/// on the ALSA sequencer a kernel client (numbers below 128) other than System (0) and Midi
/// Through (14), whose echo would play every note twice; on JACK a physical "system:" port.
/// Programs, this one included, connect themselves or are connected by the user.
bool isHardwareSource(MidiSystem system, std::string_view name);
