// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/path.h"

#include "practice/drill/chords.h"
#include "practice/drill/practicechoices.h"

#include <QSet>
#include <algorithm>

using StaffLayout::Clef;

namespace Path {
namespace {

// The notes a level of notes adds, before the levels below are added to it: its white keys,
// or both staves within its ledger lines, in its spellings.
QList<Question> own(const Level &row)
{
    QList<Question> questions;
    for (const Written &note : row.notes)
        questions << Question{note.midi, Question::Accidental::Natural, note.clef};
    // A row that lists its notes ends here; its ledger lines and accidentals matter only when the
    // list is empty.
    if (!row.notes.empty())
        return questions;
    PracticeChoices choices;
    choices.notes = PracticeChoices::Notes::Range;
    choices.staves = PracticeChoices::Staves::Both;
    choices.ledgerLines = row.ledgerLines;
    choices.accidentals = row.accidentals;
    return choices.questions();
}

// The intervals or chords a row adds.
QList<Item> ownItems(const Level &row)
{
    // An interval row has no qualities and a chord row no ways, so one of the two loops below adds
    // nothing.
    QList<Item> items;
    for (const Intervals::Ways way : row.ways) {
        // The parts must be laid out exactly as Item::of() lays them out, because on() matches the
        // two by equality.
        for (int semitones = row.semitones[0]; semitones <= row.semitones[1]; ++semitones)
            items << Item{Item::Kind::Interval,
                          {semitones, int(way != Intervals::Ways::Harmonic),
                           int(way == Intervals::Ways::MelodicDown), 0}};
    }
    for (const Harmony::Quality quality : row.qualities) {
        // The row's upper bound gives way to the number of inversions the quality has.
        const int last = std::min(row.inversions[1], Harmony::inversions(quality));
        for (int inversion = row.inversions[0]; inversion <= last; ++inversion)
            items << Item{Item::Kind::Chord, {int(quality), inversion, 0, 0}};
    }
    return items;
}

// Sorts by place on the staff before key, so the spellings on one line or space stay together, the
// lowest key first.
bool lowToHigh(const Question &a, const Question &b)
{
    if (a.clef != b.clef)
        return a.clef == Clef::Treble;
    const int pa = a.placement().position, pb = b.placement().position;
    return pa != pb ? pa < pb : a.midi < b.midi;
}

} // namespace

QList<Question> notes(int level)
{
    QList<Question> all;
    // Later rows take in notes of earlier ones, hence the check for duplicates. Rows of other
    // subjects are skipped, so a level of intervals or chords gets the notes of all the note
    // levels. Below 1 the loop does not run.
    for (int each = 1; each <= std::min(level, Levels); ++each) {
        if (Path::level(each).subject != PracticeChoices::Subject::Notes)
            continue;
        for (const Question &question : own(Path::level(each))) {
            if (!all.contains(question))
                all << question;
        }
    }
    // The notes were gathered row by row, so staves and pitches are mixed until this sort.
    std::sort(all.begin(), all.end(), lowToHigh);
    return all;
}

QList<Question> on(int level, const QList<Question> &notes)
{
    using Subject = PracticeChoices::Subject;
    if (level < 1 || level > Levels)
        return {};
    const Subject subject = Path::level(level).subject;
    // This must come before items() is called below: for a level of notes, items() calls
    // questions(), which comes back here, and the two would never end.
    if (subject == Subject::Notes)
        return notes;
    // The other notes within the ledger lines the notes reach.
    int ledgerLines = 0;
    for (const Question &note : notes)
        ledgerLines = std::max(ledgerLines, qAbs(note.placement().ledgerLines));
    ledgerLines = std::min(ledgerLines, PracticeChoices::MaxLedgerLines);
    // Everything the subject can build on the notes is made first, then cut down to the kinds this
    // level and its earlier rows ask.
    QList<Question> asked =
        subject == Subject::Intervals
            ? Intervals::on(notes, Intervals::Ways::All, ledgerLines)
            : Chords::on(notes, subject == Subject::Sevenths, ledgerLines);
    const QList<Item> wanted = items(level);
    const QSet<Item> set(wanted.cbegin(), wanted.cend());
    // An interval or chord item holds no pitch, so one wanted item keeps that kind on every first
    // note.
    asked.removeIf([&set](const Question &question) { return !set.contains(Item::of(question)); });
    return asked;
}

QList<Question> questions(int level)
{
    // notes() limits the level itself, but on() gives nothing beyond the last, so the limit is
    // needed here for both.
    level = std::min(level, Levels);
    return on(level, notes(level));
}

QList<Question> added(int level)
{
    // For level 1 this asks for level 0, which is empty, so all of level 1 counts as added. Beyond
    // the last level both sides are the last level's, and nothing is added.
    const QList<Question> earlier = questions(level - 1);
    const QSet<Question> before(earlier.cbegin(), earlier.cend());
    QList<Question> added;
    for (const Question &question : questions(level)) {
        if (!before.contains(question))
            added << question;
    }
    return added;
}

QList<Item> items(int level)
{
    if (level < 1 || level > Levels)
        return {};
    const PracticeChoices::Subject subject = Path::level(level).subject;
    QList<Item> items;
    if (subject == PracticeChoices::Subject::Notes) {
        for (const Question &question : questions(level))
            items << Item::of(question);
        return items;
    }
    // Level 14 gathers the interval rows 12, 13 and 14: 7 harmonic, 14 melodic and 5 more harmonic
    // items, 26 in all.
    for (int each = 1; each <= level; ++each) {
        if (Path::level(each).subject == subject)
            items << ownItems(Path::level(each));
    }
    return items;
}

Mastery mastery(int level, const Leitner &leitner)
{
    Mastery mastery;
    for (const Item &item : items(level)) {
        ++mastery.total;
        // An item never asked is in NewBox, below MasteredBox, so it counts towards the total
        // alone. A level outside the table has no items, and its total of 0 keeps done() false.
        mastery.mastered += leitner.box(item) >= MasteredBox ? 1 : 0;
    }
    return mastery;
}

} // namespace Path
