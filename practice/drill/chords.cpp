// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/chords.h"

#include "music/pitch/pitch.h"
#include "practice/drill/intervals.h"

namespace Chords {

namespace {

using Harmony::Quality;

bool invertible(Quality quality)
{
    return quality != Quality::Augmented && quality != Quality::DiminishedSeventh;
}

WrittenNote::Accidental spellingOf(NoteNames::Accidental accidental)
{
    return accidental == NoteNames::Accidental::Sharp  ? WrittenNote::Accidental::Sharp
           : accidental == NoteNames::Accidental::Flat ? WrittenNote::Accidental::Flat
                                                       : WrittenNote::Accidental::Natural;
}

// The chord of `quality` in `inversion` with `bass` its lowest note, if it is written so.
std::optional<Question> chordOn(const Question &bass, Quality quality, int inversion,
                                int ledgerLines)
{
    const QList<int> above = Harmony::semitonesAboveRoot(quality);
    const int count = int(above.size());
    // The root, on the letter the inversion puts it, spelt as a teacher spells the chord.
    const std::optional<WrittenNote> root =
        Intervals::spelled(bass, -above.at(inversion), 2 * inversion, 0);
    if (!root)
        return std::nullopt;
    const int rootClass = root->midi % 12;
    const WrittenNote::Accidental wanted = Pitch::isBlack(rootClass)
                                               ? spellingOf(Harmony::spelling(quality, rootClass))
                                               : WrittenNote::Accidental::Natural;
    if (root->accidental != wanted)
        return std::nullopt;
    Question chord;
    static_cast<WrittenNote &>(chord) = bass;
    chord.place = 0;
    QList<WrittenNote> others;
    // The notes above the bass in close position: the rest of the stack, then those below the
    // bass's in the stack an octave up.
    for (int k = 1; k < count; ++k) {
        const int tone = (inversion + k) % count;
        const bool raised = tone < inversion;
        const std::optional<WrittenNote> note = Intervals::spelled(
            *root, above.at(tone) + (raised ? 12 : 0), 2 * tone + (raised ? 7 : 0), 0);
        if (!note || !note->fitsWithin(ledgerLines))
            return std::nullopt;
        others << *note;
    }
    chord.others = others;
    return chord;
}

} // namespace

QList<Question> on(const QList<Question> &notes, bool sevenths, int ledgerLines)
{
    QList<Question> questions;
    for (const Quality quality : Harmony::Qualities) {
        if (Harmony::isSeventh(quality) != sevenths)
            continue;
        const int inversions = invertible(quality) ? Harmony::inversions(quality) : 0;
        for (int inversion = 0; inversion <= inversions; ++inversion) {
            for (const Question &bass : notes) {
                if (const std::optional<Question> chord =
                        chordOn(bass, quality, inversion, ledgerLines))
                    questions << *chord;
            }
        }
    }
    return questions;
}

std::optional<Kind> kindOf(const Question &question)
{
    if (question.others.size() < 2)
        return std::nullopt;
    QList<int> keys{question.midi};
    for (const WrittenNote &note : question.others)
        keys << note.midi;
    const Harmony::Held held = Harmony::recognise(keys);
    if (held.kind != Harmony::Held::Kind::Chord)
        return std::nullopt;
    return Kind{held.chord.quality, held.chord.inversion};
}

} // namespace Chords
