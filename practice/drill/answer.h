// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/drill/item.h"
#include "practice/drill/question.h"
#include "practice/practicemodes.h"

#include <QList>

/// One key played, or name given, for a question of the drill: one row of the learner's log.
struct Answer
{
    /// What played the key.
    enum class Input { Unknown, Mouse, Touch, ComputerKeys, Midi };
    /// What the drill asked: the key of a written note, its name, or the key of a note heard.
    using Mode = PracticeModes::Mode;

    qint64 at = 0; ///< when, in milliseconds since 1970 (UTC)
    Question asked;
    int played = 0;     ///< the MIDI note of the key played, or of the name given
    bool right = false; ///< whether it was the note asked
    int attempt = 1;    ///< which key this was for the note: 1 for the first
    qint64 ms = 0;      ///< from the note shown to this key
    qint64 round = 0;   ///< the round: when it began, ms since 1970; 0 where not known
    Mode mode = Mode::FindTheKey;
    Input input = Input::Unknown;
    int level = 0;        ///< the level of the path it was asked at; 0 off the path, or not known
    int keySignature = 0; ///< sharps (above zero) or flats (below zero) it was asked in
    int notesAtOnce = 1;  ///< how many notes were written in a row with it
    /// The sign of the name given (NameTheNote): with `played`, the name as given.
    Question::Accidental sign = Question::Accidental::Natural;
    /// The keys played with it, for a question of several notes (a chord's others, an
    /// interval's second), in the order played; none for a question of one note.
    SparseList<int> otherKeys;

    /// What the boxes keep it under: the note asked.
    Item item() const { return Item::of(asked); }

    bool operator==(const Answer &) const = default;
};

Q_DECLARE_TYPEINFO(Answer, Q_RELOCATABLE_TYPE);

/// Where the drill writes each answer and reads the answers given before: the learner's
/// history, or a fake in tests. The drill names nothing else of it.
class AnswerLog
{
public:
    virtual ~AnswerLog() = default;
    /// Every answer: those given in earlier sessions, then this session's, oldest first.
    virtual const QList<Answer> &answers() const = 0;
    /// Adds an answer.
    virtual void record(const Answer &answer) = 0;
    /// How many of answers(), from the first, are kept where they will outlive the session:
    /// the rest wait to be written, or will not be kept at all.
    virtual qsizetype keptCount() const = 0;
};

/// The words a database uses for an answer's mode and input.
namespace AnswerText {
QString mode(Answer::Mode mode);
QString input(Answer::Input input);
/// The reverse; false for a text that names none. An empty input is not known.
bool modeFrom(const QString &text, Answer::Mode &mode);
bool inputFrom(const QString &text, Answer::Input &input);
/// Keys played, apart by blanks ("64 67"); empty for none. The reverse is false for a text
/// that is not such keys.
QString keys(const QList<int> &keys);
bool keysFrom(const QString &text, QList<int> &keys);
} // namespace AnswerText
