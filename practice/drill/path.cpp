// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/path.h"

#include "practice/drill/practicechoices.h"

#include <algorithm>

using StaffLayout::Clef;

namespace Path {
namespace {

using A = PracticeChoices::Accidentals;

struct Written
{
    Clef clef;
    int midi;
};

constexpr Written Landmarks[] = {
    {Clef::Treble, 60}, {Clef::Treble, 67}, {Clef::Bass, 53}, {Clef::Bass, 60}};
constexpr Written OtherCs[] = {{Clef::Treble, 72}, {Clef::Bass, 48}};
constexpr Written BesideLandmarks[] = {{Clef::Treble, 59}, {Clef::Treble, 62}, {Clef::Treble, 65},
                                       {Clef::Treble, 69}, {Clef::Bass, 52},   {Clef::Bass, 55},
                                       {Clef::Bass, 59},   {Clef::Bass, 62}};
constexpr Written BesideOtherCs[] = {
    {Clef::Treble, 71}, {Clef::Treble, 74}, {Clef::Bass, 47}, {Clef::Bass, 50}};

template <size_t N> QList<Question> naturals(const Written (&notes)[N])
{
    QList<Question> questions;
    for (const Written &note : notes)
        questions << Question{note.midi, Question::Accidental::Natural, note.clef};
    return questions;
}

// Both staves within the ledger lines, in the spellings given.
QList<Question> staves(int ledgerLines, A accidentals)
{
    PracticeChoices choices;
    choices.notes = PracticeChoices::Notes::Range;
    choices.staves = PracticeChoices::Staves::Both;
    choices.ledgerLines = ledgerLines;
    choices.accidentals = accidentals;
    return choices.questions();
}

// What each level asks, before the levels below are added to it.
QList<Question> own(int level)
{
    switch (level) {
    case 1:
        return naturals(Landmarks);
    case 2:
        return naturals(OtherCs);
    case 3:
        return naturals(BesideLandmarks);
    case 4:
        return naturals(BesideOtherCs);
    case 5:
        return staves(0, A::None);
    case 6:
        return staves(1, A::None);
    case 7:
        return staves(2, A::None);
    case 8:
        return staves(2, A::Sharps);
    case 9:
        return staves(2, A::Both);
    case 10:
        return staves(3, A::Both);
    case 11:
        return staves(4, A::Both);
    default:
        return {};
    }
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
