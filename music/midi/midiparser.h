// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// A channel message from a MIDI keyboard that the program acts on: a key going down or up, a
/// controller (the sustain pedal, the modulation wheel, the channel mode messages such as All
/// Notes Off), or the pitch-bend wheel.
struct MidiMessage
{
    enum Kind : std::uint8_t { NoteOn, NoteOff, Control, PitchBend };

    /// The pitch-bend wheel at rest.
    static constexpr std::uint16_t BendCentre = 8192;

    Kind kind;
    std::uint8_t channel; ///< 0 to 15
    std::uint8_t number;  ///< the note, or the controller; 0 for pitch bend
    /// The velocity of a NoteOn (1 to 127), 0 for a NoteOff, the controller's value (0 to
    /// 127), or the bend (0 to 16383, BendCentre at rest).
    std::uint16_t value;

    bool operator==(const MidiMessage &) const = default;
};

/// Reads a MIDI byte stream, in pieces as they come, into the messages above. Running status
/// is followed; real-time bytes may come anywhere; system exclusive, system common and the
/// other channel messages (program change, pressure) are skipped; a message cut short by the
/// next status byte is dropped; data bytes with no status to belong to are ignored. A system
/// exclusive ends at its F7 or, as MIDI has it, at any other status byte but a real-time one:
/// one that never ends (a cable pulled, a device reset) costs nothing after it.
class MidiParser
{
public:
    std::vector<MidiMessage> feed(const std::uint8_t *bytes, std::size_t size);
    /// The same, adding the messages to `messages`.
    void feed(const std::uint8_t *bytes, std::size_t size, std::vector<MidiMessage> &messages);

private:
    void data(std::uint8_t byte, std::vector<MidiMessage> &messages);

    // The channel message being read, or 0 after a system message: its data (system
    // exclusive included) is not ours, and it ends running status.
    std::uint8_t m_status = 0;
    std::uint8_t m_data[2] = {};
    int m_count = 0; // data bytes of the message read so far
};
