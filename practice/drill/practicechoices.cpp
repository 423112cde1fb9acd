// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/practicechoices.h"

#include "music/pitch/pitch.h"
#include "practice/drill/chords.h"
#include "practice/drill/keysignature.h"
#include "practice/drill/path.h"
#include "practice/drill/teachersets.h"

#include <algorithm>

using StaffLayout::Clef;

namespace {

// Every note written on `clef` within the ledger lines, from the place of the key `from` to
// that of `to` (a flat on the lowest place is below its key), in its spellings.
QList<Question> keysOn(Clef clef, int from, int to, int ledgerLines,
                       PracticeChoices::Accidentals accidentals)
{
    // The bounds are compared as staff positions, not as MIDI numbers. With `from` at D4 (62), key
    // 61 as D flat is kept because it sits on D's place, while 61 as C sharp sits one place lower
    // and is left out.
    const int lowest = StaffLayout::place(from, clef).position;
    const int highest = StaffLayout::place(to, clef).position;
    QList<Question> questions;
    for (int midi = Pitch::Lowest; midi <= Pitch::Highest; ++midi) {
        // With Accidentals::None a black key has no spellings here, since no fallback is passed,
        // so the inner loop skips it.
        for (const Question::Accidental accidental : spellingsOf(midi, accidentals)) {
            const Question question{midi, accidental, clef};
            const int position = question.placement().position;
            if (question.fitsWithin(ledgerLines) && position >= lowest && position <= highest)
                questions << question;
        }
    }
    return questions;
}

QList<Question> range(const PracticeChoices &c)
{
    QList<Question> questions;
    for (const Clef clef : {Clef::Treble, Clef::Bass}) {
        if (!c.asks(clef))
            continue;
        const auto [lowest, highest] = PracticeChoices::reach(clef, c.ledgerLines);
        const int from = clef == Clef::Treble ? c.trebleFrom : c.bassFrom;
        const int to = clef == Clef::Treble ? c.trebleTo : c.bassTo;
        // A bound of 0 takes the full reach, and one beyond the reach is pulled back to it. A
        // `from` placed above `to` gives no notes, as no position can satisfy both bounds.
        questions << keysOn(clef, from > 0 ? std::max(from, lowest) : lowest,
                            to > 0 ? std::min(to, highest) : highest, c.ledgerLines, c.accidentals);
    }
    return questions;
}

QList<Question> picked(const PracticeChoices &c)
{
    QList<Question> questions;
    for (const Clef clef : {Clef::Treble, Clef::Bass}) {
        QList<int> keys = clef == Clef::Treble ? c.trebleKeys : c.bassKeys;
        // unique() drops only neighbouring duplicates, so the keys must be sorted first; the sort
        // also gives the low-to-high order that questions() promises. `keys` is a copy, so the
        // list in the choices keeps its own order.
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        for (const int midi : std::as_const(keys)) {
            // The Sharp fallback keeps a picked black key among the questions even with
            // Accidentals::None.
            for (const auto accidental :
                 spellingsOf(midi, c.accidentals, Question::Accidental::Sharp)) {
                const Question question{midi, accidental, clef};
                // Picked keys are held to MaxLedgerLines rather than to `c.ledgerLines`, and
                // `c.staves` is not consulted either.
                if (question.fitsWithin(PracticeChoices::MaxLedgerLines))
                    questions << question;
            }
        }
    }
    return questions;
}

// The notes chosen, before any key signature.
QList<Question> chosen(const PracticeChoices &c)
{
    using Notes = PracticeChoices::Notes;
    // There is no default case, so a compiler that checks enum switches can point out a new kind
    // of notes that has no case here.
    switch (c.notes) {
    case Notes::Path:
        return Path::notes(c.level);
    case Notes::Range:
        return range(c);
    case Notes::Picked:
        return picked(c);
    case Notes::Landmarks:
    case Notes::MiddleC:
    case Notes::Lines:
    case Notes::Spaces:
    case Notes::LedgerLines:
        break;
    }
    return TeacherSets::questions(c);
}

} // namespace

QList<Question::Accidental> spellingsOf(int midi, PracticeChoices::Accidentals accidentals,
                                        std::optional<Question::Accidental> fallback)
{
    using A = PracticeChoices::Accidentals;
    // A white key is asked as a natural whatever the accidentals and the fallback say.
    if (!Pitch::isBlack(midi))
        return {Question::Accidental::Natural};
    QList<Question::Accidental> spellings;
    if (accidentals == A::Sharps || accidentals == A::Both)
        spellings << Question::Accidental::Sharp;
    if (accidentals == A::Flats || accidentals == A::Both)
        spellings << Question::Accidental::Flat;
    // Without a fallback the list stays empty, which callers take as "do not ask this key".
    if (spellings.isEmpty() && fallback)
        spellings << *fallback;
    return spellings;
}

bool PracticeChoices::asks(Clef clef) const
{
    // With one staff chosen, both sides answer "is it the treble?": the bass clef against
    // Staves::Bass compares false with false, which is true.
    return staves == Staves::Both || (clef == Clef::Treble) == (staves == Staves::Treble);
}

std::pair<int, int> PracticeChoices::reach(Clef clef, int ledgerLines)
{
    // The white keys a half space beyond the last ledger line, below and above.
    const int bottom = StaffLayout::bottomLineStep(clef);
    // Each ledger line is two half spaces further out, and the last 1 is the note just past it.
    // With two ledger lines the treble runs five steps down from its bottom line E4 to G3, and
    // five up from its top line F5 to D6.
    return {Pitch::whiteKey(bottom - 2 * ledgerLines - 1),
            Pitch::whiteKey(bottom + StaffLayout::TopLinePosition + 2 * ledgerLines + 1)};
}

QList<Question> PracticeChoices::questions() const
{
    // In a key, each line and space is its note in the key, and with accidentals chosen the
    // notes against the signature are asked too.
    const QList<Question> written =
        KeySignature::asked(chosen(*this), keySignature, accidentals != Accidentals::None);
    if (notes == Notes::Path)
        return Path::on(level, written);
    if (subject == Subject::Notes)
        return written;
    // The intervals' and chords' other notes within the ledger lines their first notes reach.
    int most = ledgerLines;
    // Picked keys may lie further out than `ledgerLines`: with 2 chosen and a picked note on its
    // third ledger line, `most` becomes 3. qAbs makes lines below the staff count like those
    // above.
    for (const Question &question : written)
        most = std::max(most, qAbs(question.placement().ledgerLines));
    most = std::min(most, MaxLedgerLines);
    if (asksChords())
        return Chords::on(written, subject == Subject::Sevenths, most);
    return Intervals::on(written, intervals, most);
}

PracticeChoices::Subject PracticeChoices::subjectAsked() const
{
    return notes == Notes::Path ? Path::level(level).subject : subject;
}

bool PracticeChoices::namesAccidentals() const
{
    // The list is kept in a variable because both iterators must come from the same list; two
    // calls to questions() would give two separate ones. Every note of a question is looked at, so
    // a chord on D natural with an F sharp counts.
    const QList<Question> asked = questions();
    return std::any_of(asked.cbegin(), asked.cend(), [](const Question &question) {
        const QList<WrittenNote> notes = question.notes();
        return std::any_of(notes.cbegin(), notes.cend(), [](const WrittenNote &note) {
            return note.accidental != Question::Accidental::Natural;
        });
    });
}

int PracticeChoices::room() const
{
    // Stays 0 when nothing is asked. The other notes of intervals and chords count too, since they
    // may reach further than the first note.
    int most = 0;
    for (const Question &question : questions()) {
        for (const WrittenNote &note : question.notes())
            most = std::max(most, qAbs(note.placement().ledgerLines));
    }
    return most;
}
