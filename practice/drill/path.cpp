// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/path.h"

#include "practice/drill/practicechoices.h"

#include <algorithm>

using StaffLayout::Clef;

namespace Path {
namespace {

// What a level asks, before the levels below are added to it: its white keys, or both
// staves within its ledger lines, in its spellings.
QList<Question> own(int number)
{
    if (number < 1 || number > Levels)
        return {};
    const Level &row = level(number);
    QList<Question> questions;
    for (const Written &note : row.notes)
        questions << Question{note.midi, Question::Accidental::Natural, note.clef};
    if (!row.notes.empty())
        return questions;
    PracticeChoices choices;
    choices.notes = PracticeChoices::Notes::Range;
    choices.staves = PracticeChoices::Staves::Both;
    choices.ledgerLines = row.ledgerLines;
    choices.accidentals = row.accidentals;
    return choices.questions();
}

bool lowToHigh(const Question &a, const Question &b)
{
    if (a.clef != b.clef)
        return a.clef == Clef::Treble;
    const int pa = a.placement().position, pb = b.placement().position;
    return pa != pb ? pa < pb : a.midi < b.midi;
}

} // namespace

QList<Question> questions(int level)
{
    QList<Question> all;
    for (int each = 1; each <= std::min(level, Levels); ++each) {
        for (const Question &question : own(each)) {
            if (!all.contains(question))
                all << question;
        }
    }
    std::sort(all.begin(), all.end(), lowToHigh);
    return all;
}

QList<Question> added(int level)
{
    const QList<Question> before = questions(level - 1);
    QList<Question> added;
    for (const Question &question : questions(level)) {
        if (!before.contains(question))
            added << question;
    }
    return added;
}

Mastery mastery(int level, const Leitner &leitner)
{
    Mastery mastery;
    for (const Question &question : questions(level)) {
        ++mastery.total;
        mastery.mastered += leitner.box(question) >= MasteredBox ? 1 : 0;
    }
    return mastery;
}

} // namespace Path
