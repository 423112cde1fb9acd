// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/midi/connectionbook.h"
#include "music/midi/midibackend.h"

#include <array>
#include <atomic>
#include <map>

struct _jack_client;
struct _jack_port;

/// MIDI input on JACK, through JACK's own API: one client with a port that others connect to
/// (named as the program asks), and a port of its own for each source it joins ("NAME 1",
/// "NAME 2", …), so that each source's bytes are told apart: JACK hands a port what every
/// connection to it sends as one stream. What others connect to our first port shares that
/// stream, known by its connections: when one of them ends (its source disconnected, closed or
/// killed), the stream's address is used up and what all of them held is let go. JACK's
/// process callback, on its real-time thread, only hands each event's bytes to the receiver as
/// they are: no system exclusive is gathered there, so a torn one is the parser's to end, and
/// nothing there locks, allocates or waits. Its port-connect callback only counts.
class JackBackend : public MidiBackend
{
public:
    /// Sources joined at once, at most: a port each, and ours.
    static constexpr int MaxPorts = 64;

    JackBackend() = default;
    ~JackBackend() override;
    JackBackend(const JackBackend &) = delete;
    JackBackend &operator=(const JackBackend &) = delete;

    bool open(const std::string &portName, Receiver receiver, Announcer announcer, void *context,
              std::string &description, std::string &error) override;
    std::vector<MidiSource> sources() override;
    bool connect(const MidiSource &source, std::string &error) override;
    void disconnect(const MidiSource &source) override;
    bool connected(int address) override;
    bool alive() override { return m_client && !m_gone; }
    std::vector<std::string> watchedFolders() override;
    std::string inputPort() override;
    std::string portOf(const MidiSource &source) override;

private:
    // A port of ours. Made by the worker's thread and read by the process callback: a slot's
    // port is set before it is counted in m_used, and it is read only while active.
    struct Slot
    {
        _jack_port *port = nullptr;
        std::atomic<int> address = 0;
        std::atomic<bool> active = false;
    };

    void close();
    int freeSlot(std::string &error);
    static int process(unsigned frames, void *self);
    static void changed(void *self);
    static void connection(unsigned from, unsigned to, int made, void *self);
    static void gone(void *self);
    void readEnds();

    _jack_client *m_client = nullptr;
    std::string m_portName;
    Receiver m_receiver = nullptr;
    Announcer m_announcer = nullptr;
    void *m_context = nullptr;
    std::array<Slot, MaxPorts> m_slots;
    std::atomic<int> m_used = 0;
    std::atomic<bool> m_gone = false;
    // Connections to our first port that ended, counted by JACK's notification thread; the
    // worker's thread reads them into the book, which gives the port's address.
    std::atomic<unsigned> m_ends = 0;
    unsigned m_endsRead = 0;
    ConnectionBook m_book;
    std::map<std::string, int> m_addresses; // of every name seen
    std::map<int, int> m_joined;            // the slot of each joined address
    std::map<int, std::string> m_names;     // the name of each joined address
};
