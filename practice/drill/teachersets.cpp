// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/teachersets.h"

#include "music/pitch/pitch.h"

#include <algorithm>

using StaffLayout::Clef;
using Notes = PracticeChoices::Notes;

namespace {

// Whether a set holds the white key written at `position` (half spaces above the bottom line).
bool holds(Notes set, Clef clef, int midi, int position, int ledgerLines)
{
    const int lines = std::max(1, ledgerLines);
    const bool onStaff = position >= 0 && position <= StaffLayout::TopLinePosition;
    switch (set) {
    case Notes::Landmarks:
        // The Cs each staff is read from (the treble's C4 to C6, the bass's C2 to C4), and the
        // notes its clef names.
        return clef == Clef::Treble ? midi == 60 || midi == 67 || midi == 72 || midi == 84
                                    : midi == 36 || midi == 48 || midi == 53 || midi == 60;
    case Notes::MiddleC:
        return midi >= 57 && midi <= 64;
    case Notes::Lines:
        return onStaff && position % 2 == 0;
    case Notes::Spaces:
        return onStaff && position % 2 != 0;
    case Notes::LedgerLines:
        // The notes a half space beyond the staff need none.
        return qAbs(StaffLayout::ledgerLines(position)) >= 1 &&
               qAbs(StaffLayout::ledgerLines(position)) <= lines;
    default:
        return false;
    }
}

} // namespace

QList<Question> TeacherSets::questions(const PracticeChoices &choices)
{
    QList<Question> questions;
    for (const Clef clef : {Clef::Treble, Clef::Bass}) {
        if (!choices.asks(clef))
            continue;
        const qsizetype first = questions.size();
        const auto [lowest, highest] =
            PracticeChoices::reach(clef, PracticeChoices::MaxLedgerLines);
        for (int midi = lowest; midi <= highest; ++midi) {
            if (Pitch::isBlack(midi))
                continue;
            const int position = StaffLayout::place(midi, clef).position;
            if (!holds(choices.notes, clef, midi, position, choices.ledgerLines))
                continue;
            // The white key, and the black keys written at its place as the accidentals say.
            questions << Question{midi, Question::Accidental::Natural, clef};
            for (const auto accidental : spellingsOf(midi + 1, choices.accidentals)) {
                if (accidental == Question::Accidental::Sharp)
                    questions << Question{midi + 1, accidental, clef};
            }
            for (const auto accidental : spellingsOf(midi - 1, choices.accidentals)) {
                if (accidental == Question::Accidental::Flat)
                    questions << Question{midi - 1, accidental, clef};
            }
        }
        // Low to high on each staff, as the range is.
        std::stable_sort(questions.begin() + first, questions.end(),
                         [](const Question &a, const Question &b) { return a.midi < b.midi; });
    }
    return questions;
}
