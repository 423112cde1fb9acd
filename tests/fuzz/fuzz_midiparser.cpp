// Bytes from a MIDI port come from any device or program. Whatever they are, the parser gives
// notes in range, and the same notes however the stream is cut into pieces as it arrives.
#include "music/midi/midiparser.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses where the stream is cut; the rest is the stream.
    const std::size_t piece = 1 + data[0] % 7;
    const std::uint8_t *stream = data + 1;
    const std::size_t length = size - 1;

    MidiParser whole;
    const std::vector<MidiNote> once = whole.feed(stream, length);

    MidiParser cut;
    std::vector<MidiNote> inPieces;
    for (std::size_t at = 0; at < length; at += piece) {
        const std::size_t count = at + piece <= length ? piece : length - at;
        const std::vector<MidiNote> notes = cut.feed(stream + at, count);
        inPieces.insert(inPieces.end(), notes.begin(), notes.end());
    }

    if (once != inPieces)
        std::abort();
    for (const MidiNote &note : once) {
        if (note.channel > 15 || note.note > 127 ||
            (note.kind != MidiNote::On && note.kind != MidiNote::Off))
            std::abort();
    }
    return 0;
}
