// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/midi/midiparser.h"

namespace {

// The first four are compared with a status byte whose channel, the low four bits, is masked off;
// the last two are lower bounds for a whole byte.
constexpr std::uint8_t NoteOff = 0x80, NoteOn = 0x90, ControlChange = 0xB0, PitchBend = 0xE0,
                       FirstSystem = 0xF0, FirstRealTime = 0xF8;

// Expects a channel status, 0x80 to 0xEF: 0xC5 gives 1, 0x91 gives 2. The one-byte kinds are not
// passed on, but must be counted rightly to keep the stream in step.
int dataLength(std::uint8_t status)
{
    const std::uint8_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

} // namespace

std::vector<MidiMessage> MidiParser::feed(const std::uint8_t *bytes, std::size_t size)
{
    std::vector<MidiMessage> messages;
    feed(bytes, size, messages);
    return messages;
}

void MidiParser::feed(const std::uint8_t *bytes, std::size_t size,
                      std::vector<MidiMessage> &messages)
{
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t byte = bytes[i];
        if (byte >= FirstRealTime)
            continue; // clock, start, stop, active sensing: allowed between any two bytes
        if (byte & 0x80) {
            // From 0xF0 to 0xF7 the status becomes 0, which makes data() ignore what follows until
            // the next channel status.
            m_status = byte < FirstSystem ? byte : 0;
            m_count = 0;
        } else {
            data(byte, messages);
        }
    }
}

void MidiParser::data(std::uint8_t byte, std::vector<MidiMessage> &messages)
{
    if (!m_status)
        return;
    // Stays within the two bytes of m_data, since the count returns to 0 as soon as the message
    // has its one or two.
    m_data[m_count++] = byte;
    if (m_count < dataLength(m_status))
        return;
    // The status is kept for running status: 90 3C 40 3C 00 gives a note on, then a note off, from
    // one status byte.
    m_count = 0;
    const std::uint8_t kind = m_status & 0xF0;
    const auto channel = static_cast<std::uint8_t>(m_status & 0x0F);
    // A bend sends its low seven bits first: 0 and 64 make 64 * 128 = 8192, BendCentre.
    const std::uint8_t first = m_data[0], second = m_data[1];
    if (kind == NoteOn && second > 0)
        messages.push_back({MidiMessage::NoteOn, channel, first, second});
    else if (kind == NoteOn || kind == NoteOff)
        messages.push_back({MidiMessage::NoteOff, channel, first, 0});
    else if (kind == ControlChange)
        messages.push_back({MidiMessage::Control, channel, first, second});
    else if (kind == PitchBend)
        messages.push_back(
            {MidiMessage::PitchBend, channel, 0, static_cast<std::uint16_t>(first | second << 7)});
}
