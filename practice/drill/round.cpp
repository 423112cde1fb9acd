// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/round.h"

#include "practice/drill/median.h"

#include <algorithm>

// Takes one round from its first question to its last: ask() puts a question up, answer() or
// judge() takes tries at it, and only a right one clears it for the next ask(). m_asked and
// m_missed grow together, so one index means the same question in both. A length below 1 becomes
// 1.
Round::Round(int length) : m_length(std::max(1, length)) {}

void Round::ask(const Question &question)
{
    if (m_waiting || m_asked.size() >= m_length)
        return;
    m_waiting = question;
    m_wrongKeys = 0;
    m_asked << question;
    m_missed << false;
}

QList<Question> Round::missed() const
{
    QList<Question> notes;
    for (qsizetype i = 0; i < m_asked.size(); ++i) {
        if (m_missed.at(i) && !notes.contains(m_asked.at(i)))
            notes << m_asked.at(i);
    }
    return notes;
}

Round::Outcome Round::answer(int played, qint64 ms, int *attempt)
{
    return judge(m_waiting && played == m_waiting->midi, ms, attempt);
}

Round::Outcome Round::judge(bool found, qint64 ms, int *attempt)
{
    if (!m_waiting)
        return Outcome::Ignored;
    if (attempt)
        *attempt = m_wrongKeys + 1;
    if (!found) {
        ++m_wrongKeys;
        // ask() refuses a new question while one waits, so the last flag belongs to the waiting
        // one.
        m_missed.last() = true;
        return Outcome::Wrong;
    }
    const bool right = m_wrongKeys == 0;
    m_waiting.reset();
    ++m_done;
    m_right += right ? 1 : 0;
    m_foundMs << ms;
    return right ? Outcome::Right : Outcome::Found;
}

std::optional<qint64> Round::medianMs() const
{
    return medianOf(m_foundMs);
}
