// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/drill/question.h"

#include <QList>
#include <optional>

/// One round of the drill: a number of notes, each shown until it is found. A note whose first
/// key is right counts as right; any wrong key counts it as missed, and from the third wrong
/// key on, the right key is to be shown. The round ends when its last note is found.
class Round
{
public:
    static constexpr int WrongKeysBeforeHint = 3;

    enum class Outcome {
        Ignored, ///< no note is waiting to be found
        Right,   ///< the first key played was the note: found, and right
        Wrong,   ///< not the note; the note stays
        Found,   ///< the note, after wrong keys: found, and missed
    };

    explicit Round(int length);

    int length() const { return m_length; }
    /// Notes found so far, and how many of them were right at the first key.
    int done() const { return m_done; }
    int right() const { return m_right; }
    bool finished() const { return m_done >= m_length; }

    /// Shows the next note; it waits until found. Ignored once every note has been shown.
    void ask(const Question &question);
    /// The note waiting to be found, if any.
    std::optional<Question> waiting() const { return m_waiting; }
    /// Every note shown so far, in order.
    const QList<Question> &asked() const { return m_asked; }
    /// The notes missed, each once, in the order they were shown.
    QList<Question> missed() const;

    /// A key played `ms` after the waiting note was shown. `attempt` is set to which key this
    /// was for the note (1 for the first).
    Outcome answer(int played, qint64 ms, int *attempt = nullptr);
    /// An answer judged elsewhere (a name given for the note): the note is found when right.
    Outcome judge(bool right, qint64 ms, int *attempt = nullptr);
    /// Whether the right key should be shown now.
    bool hintDue() const { return m_waiting && m_wrongKeys >= WrongKeysBeforeHint; }

    /// The median time from a note shown to its key found, over the notes found.
    std::optional<qint64> medianMs() const;

private:
    int m_length;
    int m_done = 0;
    int m_right = 0;
    int m_wrongKeys = 0;
    std::optional<Question> m_waiting;
    QList<Question> m_asked;
    QList<bool> m_missed; // per note asked
    QList<qint64> m_foundMs;
};
