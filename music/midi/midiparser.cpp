#include "music/midi/midiparser.h"

namespace {

constexpr std::uint8_t NoteOff = 0x80, NoteOn = 0x90, FirstSystem = 0xF0, FirstRealTime = 0xF8;

int dataLength(std::uint8_t status)
{
    const std::uint8_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

} // namespace

std::vector<MidiNote> MidiParser::feed(const std::uint8_t *bytes, std::size_t size)
{
    std::vector<MidiNote> notes;
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t byte = bytes[i];
        if (byte >= FirstRealTime)
            continue; // clock, start, stop, active sensing: allowed between any two bytes
        if (byte & 0x80) {
            m_status = byte < FirstSystem ? byte : 0;
            m_count = 0;
        } else {
            data(byte, notes);
        }
    }
    return notes;
}

void MidiParser::data(std::uint8_t byte, std::vector<MidiNote> &notes)
{
    if (!m_status)
        return;
    m_data[m_count++] = byte;
    if (m_count < dataLength(m_status))
        return;
    m_count = 0;
    const std::uint8_t kind = m_status & 0xF0;
    const auto channel = static_cast<std::uint8_t>(m_status & 0x0F);
    if (kind == NoteOn && m_data[1] > 0)
        notes.push_back({MidiNote::On, channel, m_data[0]});
    else if (kind == NoteOn || kind == NoteOff)
        notes.push_back({MidiNote::Off, channel, m_data[0]});
}
