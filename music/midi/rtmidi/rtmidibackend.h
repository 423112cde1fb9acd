#pragma once

#include "music/midi/midibackend.h"

#include <RtMidi.h>
#include <map>
#include <memory>

/// MIDI input on JACK through RtMidi: a port others connect to, and one connection (an input
/// of RtMidi's own) to each source it is asked to join. JACK ports have no numbers, so each
/// name seen is given an address of its own.
class RtMidiBackend : public MidiBackend
{
public:
    ~RtMidiBackend() override;

    bool open(const std::string &portName, Receiver receiver, Announcer announcer, void *context,
              std::string &description, std::string &error) override;
    std::vector<MidiSource> sources() override;
    bool connect(const MidiSource &source, std::string &error) override;
    void disconnect(const MidiSource &source) override;
    bool connected(int address) override;

private:
    struct Input
    {
        RtMidiBackend *owner;
        int source;
        std::unique_ptr<RtMidiIn> in;
    };

    std::unique_ptr<Input> makeInput(int source, std::string &error);
    static void deliver(double, std::vector<unsigned char> *message, void *input);

    std::string m_name;
    Receiver m_receiver = nullptr;
    void *m_context = nullptr;
    std::unique_ptr<Input> m_port;                  // the port named m_name
    std::map<int, std::unique_ptr<Input>> m_joined; // by address
    std::map<std::string, int> m_addresses;         // of every name seen
};
