// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/midi/midimessages.h"

namespace {

// The controllers a keyboard sends that are more than a value to pass on.
enum Controller : std::uint8_t {
    Modulation = 1,
    Sustain = 64,
    AllSoundOff = 120,
    ResetAllControllers = 121,
    AllNotesOff = 123,
    // Omni off, omni on, mono, poly: each ends every note too.
    LastModeMessage = 127,
};

} // namespace

void MidiMessages::feed(int address, const std::uint8_t *bytes, std::size_t size)
{
    // The first bytes from an address make its sender, with a fresh parser and the next id. The
    // parser stays between calls, so a message split over two pieces is completed by the second.
    auto found = m_senders.find(address);
    if (found == m_senders.end())
        found = m_senders.emplace(address, Sender{{}, m_nextId++}).first;
    m_parsed.clear();
    found->second.parser.feed(bytes, size, m_parsed);
    const quint32 id = found->second.id;
    for (const MidiMessage &message : m_parsed)
        act(id, message);
}

void MidiMessages::forget(int address)
{
    const auto found = m_senders.find(address);
    if (found == m_senders.end())
        return;
    const quint32 id = found->second.id;
    // Dropping the sender drops its half-read message too. If address 20 had id 1 and sends again
    // later, it gets a new id, never 1 again.
    m_senders.erase(found);
    emit sourceGone(id);
}

std::vector<int> MidiMessages::addresses() const
{
    // A copy, so that a caller can forget() addresses while it goes through them.
    std::vector<int> all;
    for (const auto &[address, sender] : m_senders)
        all.push_back(address);
    return all;
}

void MidiMessages::act(quint32 source, const MidiMessage &message)
{
    const int channel = message.channel;
    switch (message.kind) {
    case MidiMessage::NoteOn:
        emit notePlayed(source, channel, Note::on(message.number, message.value));
        return;
    case MidiMessage::NoteOff:
        emit notePlayed(source, channel, Note::off(message.number));
        return;
    case MidiMessage::PitchBend:
        emit pitchBendChanged(message.value);
        return;
    case MidiMessage::Control:
        break;
    }
    switch (message.number) {
    case Modulation:
        emit modulationChanged(message.value);
        break;
    case Sustain:
        // A value of 63 is up, 64 is down.
        emit sustainChanged(source, channel, message.value >= 64);
        break;
    case AllSoundOff:
        // The notes end for this source alone; soundOff() names no source and so concerns them
        // all.
        emit notesOff(source);
        emit soundOff();
        break;
    case ResetAllControllers:
        // The pedal is released on this source and channel, while bend and modulation are reset
        // without either, as these signals carry none. Keys held down are not ended here.
        emit sustainChanged(source, channel, false);
        emit pitchBendChanged(MidiMessage::BendCentre);
        emit modulationChanged(0);
        break;
    default:
        // Controller 122 falls below the range and does nothing; 123 to 127 end the source's
        // notes.
        if (message.number >= AllNotesOff && message.number <= LastModeMessage)
            emit notesOff(source);
        break; // any other controller: nothing here plays it
    }
}
