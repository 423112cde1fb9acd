#include "practice/drill/drillsession.h"

#include "practice/drill/noteorder.h"

#include <QDateTime>
#include <algorithm>

DrillSession::DrillSession(AnswerLog &log, const PracticeChoices &choices, quint32 seed,
                           int nextNoteMs, QObject *parent)
    : QObject(parent), m_log(log), m_choices(choices), m_pool(choices.questions()), m_leitner(seed),
      m_shuffle(seed ^ 0x5f3759dfu), m_round(choices.roundLength)
{
    // The first key played for each note so far puts it in its box.
    for (const Answer &answer : log.answers()) {
        if (answer.attempt == 1)
            m_leitner.record(answer.asked, answer.right, answer.ms);
    }
    m_next.setSingleShot(true);
    m_next.setInterval(nextNoteMs);
    connect(&m_next, &QTimer::timeout, this, &DrillSession::askNext);
}

void DrillSession::setChoices(const PracticeChoices &choices)
{
    if (choices == m_choices)
        return;
    m_choices = choices;
    m_pool = choices.questions();
    newRound();
}

void DrillSession::newRound()
{
    start({});
}

void DrillSession::again()
{
    start(apartOrder(m_round.asked(), m_previousKey, m_shuffle));
}

void DrillSession::start(QList<Question> notes)
{
    m_next.stop();
    m_planned = std::move(notes);
    m_round = Round(m_planned.isEmpty() ? m_choices.roundLength : int(m_planned.size()));
    askNext();
}

void DrillSession::askNext()
{
    if (m_round.finished()) {
        emit finished();
        return;
    }
    if (m_pool.isEmpty())
        return;
    const qsizetype index = m_round.asked().size();
    const Question next =
        index < m_planned.size() ? m_planned.at(index) : m_leitner.draw(m_pool, m_previousKey);
    m_previousKey = next.midi;
    m_round.ask(next);
    m_shown.start();
    emit asked(next);
}

void DrillSession::notePlayed(int note)
{
    const std::optional<Question> waiting = m_round.waiting();
    if (!waiting)
        return;
    const qint64 ms = m_shown.elapsed();
    int attempt = 1;
    const Round::Outcome outcome = m_round.answer(note, ms, &attempt);

    Answer answer;
    answer.at = QDateTime::currentMSecsSinceEpoch();
    answer.asked = *waiting;
    answer.played = note;
    answer.right = note == waiting->midi;
    answer.attempt = attempt;
    answer.ms = ms;
    m_log.record(answer);
    if (attempt == 1)
        m_leitner.record(*waiting, answer.right, ms);

    emit answered(*waiting, note, outcome);
    if (outcome == Round::Outcome::Right || outcome == Round::Outcome::Found)
        m_next.start();
}
