#pragma once

#include "music/pitch/notenames.h"
#include "music/staff/stafflayout.h"

#include <QHashFunctions>
#include <QString>

/// One question of the drill: a note written on one staff, a black key as a sharp or a flat.
/// The same key written another way, or on the other staff, is another question with the same
/// answer.
struct Question
{
    enum class Accidental { Natural, Sharp, Flat };

    int midi = 60;
    Accidental accidental = Accidental::Natural;
    StaffLayout::Clef clef = StaffLayout::Clef::Treble;

    /// The note as written, in English letters: "E4", "C#4", "Db4".
    QString name() const;
    /// The note as written in a naming system: "Cis4", "Do#3".
    QString name(const NoteNames::Naming &naming) const;
    StaffLayout::Spelling spelling() const;
    /// Where the staff writes it.
    StaffLayout::Placement placement() const;
    /// Whether a grand staff with room for `ledgerLines` ledger lines shows it: it is placed,
    /// needs no octave sign and at most that many ledger lines. The drill asks, and draws,
    /// only such notes.
    bool fitsWithin(int ledgerLines) const;

    bool operator==(const Question &) const = default;
};

inline size_t qHash(const Question &question, size_t seed = 0)
{
    return qHashMulti(seed, question.midi, int(question.accidental), int(question.clef));
}

/// The words a database and a screen reader use for the parts of a question.
namespace QuestionText {
QString accidental(Question::Accidental accidental);
QString clef(StaffLayout::Clef clef);
/// The reverse; false for a text that names none.
bool accidentalFrom(const QString &text, Question::Accidental &accidental);
bool clefFrom(const QString &text, StaffLayout::Clef &clef);
} // namespace QuestionText
