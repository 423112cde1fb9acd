#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// A key going down or up on a MIDI keyboard.
struct MidiNote
{
    enum Kind : std::uint8_t { On, Off };
    Kind kind;
    std::uint8_t channel; ///< 0 to 15
    std::uint8_t note;    ///< 0 to 127

    bool operator==(const MidiNote &) const = default;
};

/// Reads a MIDI byte stream, in pieces as they come, and keeps only the notes. Running
/// status is followed; real-time bytes may come anywhere; system exclusive, system common
/// and channel messages other than notes are skipped; a message cut short by the next status
/// byte is dropped; data bytes with no status to belong to are ignored.
class MidiParser
{
public:
    std::vector<MidiNote> feed(const std::uint8_t *bytes, std::size_t size);

private:
    void data(std::uint8_t byte, std::vector<MidiNote> &notes);

    // The channel message being read, or 0 after a system message: its data (system
    // exclusive included) is not ours, and it ends running status.
    std::uint8_t m_status = 0;
    std::uint8_t m_data[2] = {};
    int m_count = 0; // data bytes of the message read so far
};
