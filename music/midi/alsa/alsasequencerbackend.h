// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/midi/connectionbook.h"
#include "music/midi/midibackend.h"

#include <mutex>
#include <set>
#include <thread>

struct _snd_seq;
struct snd_midi_event;
struct snd_seq_event;

/// MIDI input on the ALSA sequencer, through its own API: one client with one input port, both
/// named as the program asks, to which this back end subscribes every source it is told to.
/// The system's announce port (client 0, port 1) is subscribed too, so that ports coming and
/// going are announced at once. Events are read on a thread of its own and handed on as MIDI
/// bytes, with the address of the port that sent them and of its connection: a subscription to
/// our port that ends, or a sending port that goes, uses its address up (ConnectionBook), so
/// that a program connected by someone else lets go when it is disconnected, closed or killed.
class AlsaSequencerBackend : public MidiBackend
{
public:
    AlsaSequencerBackend() = default;
    ~AlsaSequencerBackend() override;
    AlsaSequencerBackend(const AlsaSequencerBackend &) = delete;
    AlsaSequencerBackend &operator=(const AlsaSequencerBackend &) = delete;

    bool open(const std::string &portName, Receiver receiver, Announcer announcer, void *context,
              std::string &description, std::string &error) override;
    std::vector<MidiSource> sources() override;
    bool connect(const MidiSource &source, std::string &error) override;
    void disconnect(const MidiSource &source) override;
    bool connected(int address) override;
    std::vector<std::string> watchedFolders() override;
    std::string inputPort() override;
    std::string portOf(const MidiSource &source) override;

private:
    void read();
    void note(const snd_seq_event &announcement);
    void close();

    // The sequencer is used from the reading thread and the worker's; calls into it are made
    // one at a time.
    std::mutex m_lock;
    _snd_seq *m_seq = nullptr;
    snd_midi_event *m_decoder = nullptr; // the reading thread's alone
    int m_client = -1;
    int m_port = -1;
    int m_wake = -1; // an eventfd that ends the reading thread
    std::thread m_reader;
    std::set<int> m_connections; // ports (ConnectionBook keys) this back end subscribed
    ConnectionBook m_book;
    std::string m_portName;
    Receiver m_receiver = nullptr;
    Announcer m_announcer = nullptr;
    void *m_context = nullptr;
};
