#pragma once

#include "music/midi/midibackend.h"

#include <RtMidi.h>
#include <memory>
#include <vector>

/// MIDI input through RtMidi: a port others connect to, plus one connection to each hardware
/// source (RtMidi reads one source per input object).
class RtMidiBackend : public MidiBackend
{
public:
    ~RtMidiBackend() override;

    bool open(const std::string &portName, Receiver receiver, void *context,
              std::string &description, std::string &error) override;
    void connectNewSources() override;

private:
    struct Input
    {
        RtMidiBackend *owner;
        int source;
        std::string portName; // of the source, for hardware connections
        std::unique_ptr<RtMidiIn> in;
    };

    std::unique_ptr<Input> makeInput(int source, std::string &error);
    bool openOn(RtMidi::Api api, std::string &error);
    static void deliver(double, std::vector<unsigned char> *message, void *input);

    std::string m_name;
    Receiver m_receiver = nullptr;
    void *m_context = nullptr;
    RtMidi::Api m_api = RtMidi::UNSPECIFIED;
    std::unique_ptr<Input> m_port;                  // the port named m_name
    std::vector<std::unique_ptr<Input>> m_hardware; // connections to hardware sources
    unsigned m_lastPortCount = ~0u;
    int m_nextSource = 1;
};
