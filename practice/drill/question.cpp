// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/question.h"

#include "music/pitch/pitch.h"

namespace {

constexpr char Letters[] = "CDEFGAB";

} // namespace

QString Question::name() const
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

QString Question::name(const NoteNames::Naming &naming) const
{
    const NoteNames::Accidental written =
        accidental == Accidental::Sharp  ? NoteNames::Accidental::Sharp
        : accidental == Accidental::Flat ? NoteNames::Accidental::Flat
                                         : NoteNames::Accidental::Natural;
    return NoteNames::writtenWithOctave(midi, written, naming);
}

StaffLayout::Spelling Question::spelling() const
{
    return accidental == Accidental::Flat ? StaffLayout::Spelling::Flat
                                          : StaffLayout::Spelling::Sharp;
}

int Question::letter() const
{
    return Pitch::letter(writtenKey());
}

int Question::writtenKey() const
{
    return midi + (accidental == Accidental::Flat ? 1 : accidental == Accidental::Sharp ? -1 : 0);
}

int NoteName::keyNear(const Question &near) const
{
    const qint64 step = Pitch::diatonicStep(near.writtenKey()) - near.letter() + letter;
    const int sign = accidental == Question::Accidental::Sharp  ? 1
                     : accidental == Question::Accidental::Flat ? -1
                                                                : 0;
    return Pitch::whiteKey(step) + sign;
}

NoteName NoteName::ofKey(int key, Question::Accidental accidental)
{
    return NoteName::of(Question{key, accidental});
}

StaffLayout::Placement Question::placement() const
{
    return StaffLayout::place(midi, clef, spelling());
}

bool Question::fitsWithin(int ledgerLines) const
{
    const StaffLayout::Placement where = placement();
    return where.shown() && where.ottava == StaffLayout::Ottava::None &&
           qAbs(where.ledgerLines) <= ledgerLines;
}

QString QuestionText::accidental(Question::Accidental accidental)
{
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
