#pragma once

#include "practice/drill/question.h"

#include <QList>

/// One key played for a note of the drill: one row of the learner's log.
struct Answer
{
    qint64 at = 0; ///< when, in milliseconds since 1970 (UTC)
    Question asked;
    int played = 0;     ///< the MIDI note of the key played
    bool right = false; ///< whether it was the note asked
    int attempt = 1;    ///< which key this was for the note: 1 for the first
    qint64 ms = 0;      ///< from the note shown to this key

    bool operator==(const Answer &) const = default;
};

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
};
