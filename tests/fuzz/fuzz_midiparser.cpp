// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes from a MIDI port come from any device or program. Whatever they are, the parser gives
// notes, controllers and bends in range, and the same messages however the stream is cut into
// pieces as it arrives; and whatever came before (a system exclusive never ended, a message
// cut short), a note-on after it is heard.
#include "music/midi/midiparser.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

bool inRange(const MidiMessage &message)
{
    if (message.channel > 15 || message.number > 127)
        return false;
    switch (message.kind) {
    case MidiMessage::NoteOn:
        return message.value >= 1 && message.value <= 127;
    case MidiMessage::NoteOff:
        return message.value == 0;
    case MidiMessage::Control:
        return message.value <= 127;
    case MidiMessage::PitchBend:
        return message.number == 0 && message.value <= 16383;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses where the stream is cut; the rest is the stream.
    const std::size_t piece = 1 + data[0] % 7;
    const std::uint8_t *stream = data + 1;
    const std::size_t length = size - 1;

    MidiParser whole;
    const std::vector<MidiMessage> once = whole.feed(stream, length);

    MidiParser cut;
    std::vector<MidiMessage> inPieces;
    for (std::size_t at = 0; at < length; at += piece) {
        const std::size_t count = at + piece <= length ? piece : length - at;
        const std::vector<MidiMessage> messages = cut.feed(stream + at, count);
        inPieces.insert(inPieces.end(), messages.begin(), messages.end());
    }

    if (once != inPieces)
        std::abort();
    for (const MidiMessage &message : once) {
        if (!inRange(message))
            std::abort();
    }

    // Nothing that came before deafens the input: a note-on after it, in a piece of its own as
    // the MIDI system hands it over, is heard as itself.
    const std::uint8_t note[] = {0x93, 0x3C, 0x40};
    const MidiMessage heard{MidiMessage::NoteOn, 3, 0x3C, 0x40};
    if (whole.feed(note, sizeof note) != std::vector<MidiMessage>{heard})
        std::abort();
    if (cut.feed(note, sizeof note) != std::vector<MidiMessage>{heard})
        std::abort();
    return 0;
}
