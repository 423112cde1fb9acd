// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/question.h"

#include "music/pitch/pitch.h"

namespace {

// Indexed by Pitch::letter(), so C must stay at 0 and B at 6.
constexpr char Letters[] = "CDEFGAB";

} // namespace

// The octave is taken from the written key as well as the letter. A C flat sounds on the B key
// below, yet is named with the octave of its C.
QString WrittenNote::name() const
{
    // A flat is written on the white key above; a sharp and a natural on their own letter.
    const int written = writtenKey();
    const char *sign = accidental == Accidental::Sharp  ? "#"
                       : accidental == Accidental::Flat ? "b"
                                                        : "";
    return QStringLiteral("%1%2%3")
        .arg(QChar::fromLatin1(Letters[Pitch::letter(written)]))
        .arg(QLatin1String(sign))
        .arg(Pitch::octave(written));
}

QString WrittenNote::name(const NoteNames::Naming &naming) const
{
    const NoteNames::Accidental written =
        accidental == Accidental::Sharp  ? NoteNames::Accidental::Sharp
        : accidental == Accidental::Flat ? NoteNames::Accidental::Flat
                                         : NoteNames::Accidental::Natural;
    // Unlike name() above, this passes the sounding key with its accidental, not the written key.
    return NoteNames::writtenWithOctave(midi, written, naming);
}

StaffLayout::Spelling WrittenNote::spelling() const
{
    // Only a flat needs the other spelling; a natural goes with the sharps.
    return accidental == Accidental::Flat ? StaffLayout::Spelling::Flat
                                          : StaffLayout::Spelling::Sharp;
}

int WrittenNote::letter() const
{
    return Pitch::letter(writtenKey());
}

int WrittenNote::writtenKey() const
{
    // Undoes the accidental: key 61 is written on 60 as a sharp and on 62 as a flat.
    return midi + (accidental == Accidental::Flat ? 1 : accidental == Accidental::Sharp ? -1 : 0);
}

int NoteName::keyNear(const WrittenNote &near) const
{
    // Taking away `near`'s own letter gives the C that starts its octave, and adding this letter
    // climbs from there. The result stays in the C-to-B octave `near` is written in, even if the
    // same letter is closer in the next one: near A4, the name C gives C4, not C5.
    const qint64 step = Pitch::diatonicStep(near.writtenKey()) - near.letter() + letter;
    const int sign = accidental == Question::Accidental::Sharp  ? 1
                     : accidental == Question::Accidental::Flat ? -1
                                                                : 0;
    return Pitch::whiteKey(step) + sign;
}

NoteName NoteName::ofKey(int key, Question::Accidental accidental)
{
    return NoteName::of(WrittenNote{key, accidental});
}

StaffLayout::Placement WrittenNote::placement() const
{
    return StaffLayout::place(midi, clef, spelling());
}

bool WrittenNote::fitsWithin(int ledgerLines) const
{
    const StaffLayout::Placement where = placement();
    // A note that would need an octave sign is refused even if, so moved, it has few ledger lines.
    // qAbs applies the limit both below and above the staff.
    return where.shown() && where.ottava == StaffLayout::Ottava::None &&
           qAbs(where.ledgerLines) <= ledgerLines;
}

QList<WrittenNote> Question::notes() const
{
    // The question's own note comes first, then the others in their stored order.
    return QList<WrittenNote>{*this} + others.list();
}

QString QuestionText::accidental(Question::Accidental accidental)
{
    // accidentalFrom() matches against these words, so changing one means that text written
    // earlier is no longer read.
    switch (accidental) {
    case Question::Accidental::Sharp:
        return QStringLiteral("sharp");
    case Question::Accidental::Flat:
        return QStringLiteral("flat");
    case Question::Accidental::Natural:
        break;
    }
    return QStringLiteral("natural");
}

QString QuestionText::clef(StaffLayout::Clef clef)
{
    return clef == StaffLayout::Clef::Bass ? QStringLiteral("bass") : QStringLiteral("treble");
}

bool QuestionText::accidentalFrom(const QString &text, Question::Accidental &accidental)
{
    // Each candidate is put through the writing function, so reading and writing share one set of
    // words. Without an exact match `accidental` is left as it was.
    for (const auto candidate :
         {Question::Accidental::Natural, Question::Accidental::Sharp, Question::Accidental::Flat}) {
        if (text == QuestionText::accidental(candidate)) {
            accidental = candidate;
            return true;
        }
    }
    return false;
}

bool QuestionText::clefFrom(const QString &text, StaffLayout::Clef &clef)
{
    for (const auto candidate : {StaffLayout::Clef::Treble, StaffLayout::Clef::Bass}) {
        if (text == QuestionText::clef(candidate)) {
            clef = candidate;
            return true;
        }
    }
    return false;
}

// Notes are joined by semicolons and their four fields by spaces, as in "61 sharp treble 0;65
// natural treble 0". othersFrom() depends on this order and these separators.
QString QuestionText::others(const QList<WrittenNote> &notes)
{
    QStringList texts;
    for (const WrittenNote &note : notes)
        texts << QStringLiteral("%1 %2 %3 %4")
                     .arg(note.midi)
                     .arg(accidental(note.accidental), clef(note.clef))
                     .arg(note.place);
    return texts.join(u';');
}

bool QuestionText::othersFrom(const QString &text, QList<WrittenNote> &notes)
{
    notes.clear();
    // No text means no other notes. Without this check, split() would give one empty part, which
    // fails the test for four fields.
    if (text.isEmpty())
        return true;
    for (const QString &each : text.split(u';')) {
        const QStringList parts = each.split(u' ');
        WrittenNote note;
        bool key = false, place = false;
        // Must come before the at() calls, which need all four fields to exist. A doubled space
        // makes an extra empty field and is refused too.
        if (parts.size() != 4)
            return false;
        note.midi = parts.at(0).toInt(&key);
        note.place = parts.at(3).toInt(&place);
        // toInt() gives 0 on failure, so only the flags tell a bad number from a real 0. On a
        // false return `notes` may already hold the notes read before the bad one.
        if (!key || !place || !accidentalFrom(parts.at(1), note.accidental) ||
            !clefFrom(parts.at(2), note.clef) || note.place < 0)
            return false;
        notes << note;
    }
    return true;
}
