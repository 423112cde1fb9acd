#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// What the MIDI module offers the program: plain C++, so that the program needs no RtMidi.
class MidiBackend
{
public:
    /// Called on the MIDI system's own threads with one message's bytes; source tells the
    /// connections apart (each has a thread, and a running status, of its own).
    using Receiver = void (*)(void *context, int source, const std::uint8_t *bytes,
                              std::size_t size);

    virtual ~MidiBackend() = default;

    /// Opens an input port named portName that others can connect to, on the ALSA sequencer
    /// or else JACK, and connects every hardware source. On success description says how;
    /// on failure error says why.
    virtual bool open(const std::string &portName, Receiver receiver, void *context,
                      std::string &description, std::string &error) = 0;
    /// Connects hardware sources that appeared since the last call and forgets those gone.
    /// Cheap when nothing changed.
    virtual void connectNewSources() = 0;
};

/// The symbol the MIDI module exports: a new back end, owned by the caller.
extern "C" using CreateMidiBackend = MidiBackend * ();
inline constexpr const char *CreateMidiBackendSymbol = "solvario_create_midi";
