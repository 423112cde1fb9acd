// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// A port that can send MIDI: a device, or another program's output.
struct MidiSource
{
    int address = 0;        ///< how the back end tells this port's bytes apart (see Receiver)
    int client = -1;        ///< the ALSA sequencer client, or -1 where there is none (JACK)
    int port = -1;          ///< the port within the client, or -1
    std::string name;       ///< "client name:port name", as the MIDI system gives it
    bool device = false;    ///< a keyboard (hardware or Bluetooth), joined without asking
    std::string clientName; ///< the two halves of the name, as the MIDI system gives them:
    std::string portName;   ///< what the user's choice of sources is kept by

    /// Whether this is the same port: the same client, port and name.
    bool sameAs(const MidiSource &other) const
    {
        return client == other.client && port == other.port && name == other.name;
    }
};

/// What the MIDI module offers the program: plain C++, so that the program needs no MIDI
/// library. It opens one input port that others can connect to, lists the ports that can send,
/// and connects the ones it is asked to; which ones is the program's business.
class MidiBackend
{
public:
    /// Called on a MIDI system's thread with one message's bytes; source is the sending
    /// port's address (MidiSource::address): each has a running status of its own. The thread
    /// may be a real-time one (JACK's process callback): the receiver must not lock, allocate
    /// or wait. The back end calls it from one thread at a time.
    using Receiver = void (*)(void *context, int source, const std::uint8_t *bytes,
                              std::size_t size);
    /// Called on a MIDI system's thread when it announces that ports came or went, or that
    /// connections changed. Not on a real-time thread, but just as brief.
    using Announcer = void (*)(void *context);

    virtual ~MidiBackend() = default;

    /// Opens an input port named portName that others can connect to, on the ALSA sequencer
    /// or else JACK. On success description says how; on failure error says why.
    virtual bool open(const std::string &portName, Receiver receiver, Announcer announcer,
                      void *context, std::string &description, std::string &error) = 0;
    /// Every port that can send now, but our own.
    virtual std::vector<MidiSource> sources() = 0;
    /// Connects a source to our port. False, with the reason, when it cannot be done now.
    virtual bool connect(const MidiSource &source, std::string &error) = 0;
    /// Ends a connection that connect() made, if it is still there.
    virtual void disconnect(const MidiSource &source) = 0;
    /// Whether bytes from the address still reach our port by the connection they came by. A
    /// device unplugged and plugged back between two looks keeps its name and address, but not
    /// its connection; a program connected to our port by someone else, disconnected, closed or
    /// killed, is not connected any more even if it is back by the time this is asked: what it
    /// sends next comes under a new address. False for every address once the MIDI system itself
    /// has gone (a JACK server that stopped).
    virtual bool connected(int address) = 0;
    /// Whether the MIDI system is still there: false once it went away for good.
    virtual bool alive() { return true; }
    /// Our port that others connect to, by its full name ("client:port"), once open.
    virtual std::string inputPort() { return {}; }
    /// Our port by which a source connect() joined comes in, by its full name; empty for one
    /// that is not joined.
    virtual std::string portOf(const MidiSource &) { return {}; }
    /// Folders in which a MIDI system that is not running would show itself when it starts
    /// (its device files, its server's sockets), to be watched while there is none.
    virtual std::vector<std::string> watchedFolders() { return {}; }
};

/// The symbol the MIDI module exports: a new back end, owned by the caller.
extern "C" using CreateMidiBackend = MidiBackend * ();
inline constexpr const char *CreateMidiBackendSymbol = "solvario_create_midi";
