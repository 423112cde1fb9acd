#pragma once

#include "practice/drill/answer.h"
#include "practice/drill/leitner.h"
#include "practice/drill/practicechoices.h"
#include "practice/drill/round.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

/// The drill as it runs: rounds of notes drawn by their Leitner boxes from the learner's
/// choices, each key played judged, recorded in the learner's log and told to the view. The
/// boxes start from the log, so the notes a learner found hard come back sooner from the first
/// round of a session.
class DrillSession : public QObject
{
    Q_OBJECT

public:
    /// How long a found note stays, green, before the next one comes.
    static constexpr int NextNoteMs = 700;

    DrillSession(AnswerLog &log, const PracticeChoices &choices, quint32 seed,
                 int nextNoteMs = NextNoteMs, QObject *parent = nullptr);

    const PracticeChoices &choices() const { return m_choices; }
    /// New choices start a new round.
    void setChoices(const PracticeChoices &choices);
    const Round &round() const { return m_round; }
    const Leitner &leitner() const { return m_leitner; }

    /// A new round of notes drawn afresh.
    void newRound();
    /// The notes of the round just played once more, in another order, never one key twice
    /// running.
    void again();
    /// A key of the piano went down.
    void notePlayed(int note);

signals:
    /// A note to find is shown.
    void asked(const Question &question);
    /// A key was played for the note shown.
    void answered(const Question &question, int played, Round::Outcome outcome);
    /// The round's last note was found.
    void finished();

private:
    void start(QList<Question> notes);
    void askNext();

    AnswerLog &m_log;
    PracticeChoices m_choices;
    QList<Question> m_pool;
    Leitner m_leitner;
    QRandomGenerator m_shuffle;
    Round m_round;
    QList<Question> m_planned;        // a round played again: its notes in order
    std::optional<int> m_previousKey; // the key asked last, never asked twice running
    QElapsedTimer m_shown;
    QTimer m_next;
};
