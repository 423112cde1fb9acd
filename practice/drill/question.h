// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/notenames.h"
#include "music/staff/stafflayout.h"
#include "practice/drill/sparselist.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

/// A note written for the drill: a key on one staff, a black key as a sharp or a flat, at its
/// place in its question's row (0 first; notes at one place sound together).
struct WrittenNote
{
    enum class Accidental { Natural, Sharp, Flat };

    int midi = 60;
    Accidental accidental = Accidental::Natural;
    StaffLayout::Clef clef = StaffLayout::Clef::Treble;
    int place = 0;

    /// The note as written, in English letters: "E4", "C#4", "Db4".
    QString name() const;
    /// The note as written in a naming system: "Cis4", "Do#3".
    QString name(const NoteNames::Naming &naming) const;
    StaffLayout::Spelling spelling() const;
    /// The letter it is written on: C = 0 … B = 6 (a flat on the letter above its key).
    int letter() const;
    /// The white key of the line or space it is written on.
    int writtenKey() const;
    /// Where the staff writes it.
    StaffLayout::Placement placement() const;
    /// Whether a grand staff with room for `ledgerLines` ledger lines shows it: it is placed,
    /// needs no octave sign and at most that many ledger lines. The drill asks, and draws,
    /// only such notes.
    bool fitsWithin(int ledgerLines) const;

    bool operator==(const WrittenNote &) const = default;
};

/// One question of the drill: one or more written notes. Its own note (the fields it has of
/// WrittenNote) is the first, and all a question of one note has; `others` are the rest, an
/// interval's second note or a chord's others, in their places. The same key written another
/// way, or on the other staff, is another question with the same answer.
struct Question : WrittenNote
{
    SparseList<WrittenNote> others;

    /// Every note written for it, its own first.
    QList<WrittenNote> notes() const;

    bool operator==(const Question &) const = default;
};

/// A note's name as a learner gives it: a letter (C = 0 … B = 6) and its sign.
struct NoteName
{
    int letter = 0;
    Question::Accidental accidental = Question::Accidental::Natural;

    /// The name a written note has.
    static NoteName of(const WrittenNote &note) { return {note.letter(), note.accidental}; }
    /// The key it names, in the octave of the written `near`'s letter.
    int keyNear(const WrittenNote &near) const;
    /// The name of a key played with this sign: the inverse of keyNear() for the same sign.
    static NoteName ofKey(int key, Question::Accidental accidental);

    bool operator==(const NoteName &) const = default;
};

// Moved in memory as bytes, as Qt's containers do for their own types: a list of a year's
// answers grows without moving each one by hand.
Q_DECLARE_TYPEINFO(WrittenNote, Q_PRIMITIVE_TYPE);
Q_DECLARE_TYPEINFO(Question, Q_RELOCATABLE_TYPE);

inline size_t qHash(const WrittenNote &note, size_t seed = 0)
{
    return qHashMulti(seed, note.midi, int(note.accidental), int(note.clef), note.place);
}

inline size_t qHash(const Question &question, size_t seed = 0)
{
    seed = qHash(static_cast<const WrittenNote &>(question), seed);
    for (const WrittenNote &other : question.others)
        seed = qHash(other, seed);
    return seed;
}

/// The words a database and a screen reader use for the parts of a question.
namespace QuestionText {
QString accidental(Question::Accidental accidental);
QString clef(StaffLayout::Clef clef);
/// The reverse; false for a text that names none.
bool accidentalFrom(const QString &text, Question::Accidental &accidental);
bool clefFrom(const QString &text, StaffLayout::Clef &clef);
/// A question's other notes, each "key accidental clef place", apart by ";"; empty for none.
QString others(const QList<WrittenNote> &notes);
/// The reverse; false for a text that names none.
bool othersFrom(const QString &text, QList<WrittenNote> &notes);
} // namespace QuestionText
