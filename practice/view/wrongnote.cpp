// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/wrongnote.h"

#include "music/pitch/pitch.h"

using StaffLayout::Clef;

namespace {

// Whether the staff writes the note as the question says: a sign only on a black key.
bool writable(const Question &note)
{
    // Key 61 needs a sharp or flat, and key 60 must be natural; a white key spelled with a sign is
    // refused.
    return Pitch::isBlack(note.midi) == (note.accidental != Question::Accidental::Natural);
}

} // namespace

std::optional<Question> wrongNote(const Question &asked, int played,
                                  std::optional<Question::Accidental> named, int ledgerLines)
{
    using A = Question::Accidental;
    // A named answer is tried on the asked clef alone, with no fallback to the other staff or
    // another spelling.
    if (named) {
        const Question note{played, *named, asked.clef};
        if (writable(note) && note.fitsWithin(ledgerLines))
            return note;
        return std::nullopt;
    }
    // Key 61 becomes a flat after a question with a flat, and a sharp after a sharp or natural
    // one.
    const A accidental = !Pitch::isBlack(played)       ? A::Natural
                         : asked.accidental == A::Flat ? A::Flat
                                                       : A::Sharp;
    const Clef other = asked.clef == Clef::Treble ? Clef::Bass : Clef::Treble;
    std::optional<Question> best;
    // The asked clef comes first and the comparison is strict, so the other must need fewer lines
    // to replace it.
    for (const Clef clef : {asked.clef, other}) {
        const Question note{played, accidental, clef};
        if (note.fitsWithin(ledgerLines) &&
            (!best || qAbs(note.placement().ledgerLines) < qAbs(best->placement().ledgerLines)))
            best = note;
    }
    // Still empty when neither clef fits within ledgerLines.
    return best;
}
