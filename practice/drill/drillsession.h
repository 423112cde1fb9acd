// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/harmony.h"
#include "practice/drill/answer.h"
#include "practice/drill/drillclock.h"
#include "practice/drill/goal.h"
#include "practice/drill/leitner.h"
#include "practice/drill/practicechoices.h"
#include "practice/drill/round.h"

#include <QObject>
#include <QTimer>

/// The drill as it runs: rounds of notes drawn by their Leitner boxes from the learner's
/// choices, never one key twice running; each key played judged, recorded in the learner's log
/// and told to the view. The boxes start from the log, so the notes a learner found hard come
/// back sooner from the first round of a session; each mode has boxes of its own, as finding a
/// key and naming a note are learnt apart.
///
/// A round is never lost to a change: choices made while it runs wait for the next round. On
/// the path, a round that ends with every note of its level mastered opens the next level.
class DrillSession : public QObject
{
    Q_OBJECT

public:
    /// How long a found note stays, green, before the next one comes.
    static constexpr int NextNoteMs = 700;

    DrillSession(AnswerLog &log, const PracticeChoices &choices, quint32 seed,
                 int nextNoteMs = NextNoteMs, QObject *parent = nullptr);

    /// The clock answers are timed by: the system's unless a test's is set, before the first
    /// round.
    void setClock(const DrillClock &clock) { m_clock = &clock; }

    /// The choices the round is played by.
    const PracticeChoices &choices() const { return m_choices; }
    /// Choices made while a round ran, waiting for the next.
    const std::optional<PracticeChoices> &pendingChoices() const { return m_pending; }
    enum class Taken { Unchanged, Now, NextRound };
    /// New choices: at once while the round has no answer yet, or once it is over; else they
    /// wait for the next round.
    Taken setChoices(const PracticeChoices &choices);
    /// The highest level of the path reached: the path moves on by itself only from there, so a
    /// learner who goes back stays where they chose.
    int reached() const { return m_reached; }
    void setReached(int level);

    const Round &round() const { return m_round; }
    /// The notes written in a row, read ahead and answered in order, and which of them is to
    /// be found now: one note, unless the choices write more at once.
    const QList<Question> &line() const { return m_line; }
    int lineAt() const { return m_lineAt; }
    const Leitner &leitner() const { return m_leitner; }
    /// When the round began, in ms since 1970: it names the round in the log.
    qint64 roundStart() const { return m_roundStart; }
    /// The round so far: notes found, right, and the time since its first note was shown.
    Pace pace() const;
    /// Whether the choices give any note to ask.
    bool hasNotes() const { return !m_pool.isEmpty(); }

    /// The log's earlier answers came in after the session began (a history read in the
    /// background): the boxes start again from them.
    void logRead() { fillBoxes(); }
    /// A new round of notes drawn afresh, by the choices waiting if there are any.
    void newRound();
    /// The notes of the round just played once more, in another order, never one key twice
    /// running.
    void again();
    /// A key of the piano went down, played by `input`: an answer when the note's key is
    /// asked for.
    void notePlayed(int note, Answer::Input input = Answer::Input::Unknown);
    /// A name given for the note: an answer when its name is asked for. It is right when it
    /// names the note as written, letter and sign: the same key by another name is not.
    void noteNamed(const NoteName &name, Answer::Input input = Answer::Input::Unknown);
    /// The learner turned to something other than the note before answering it (a choice,
    /// another window): while the round has no answer yet, its clock and its first note's time
    /// start again from now. Once anything is answered, each note keeps the time from its own
    /// asking.
    void notAnsweringYet();
    /// An interval named, by its semitones: an answer when an interval's name is asked for.
    void intervalNamed(int semitones, Answer::Input input = Answer::Input::Unknown);
    /// A chord named, by its quality and position: an answer when a chord's name is asked for.
    /// It is kept as the keys of the chord named on the lowest note asked.
    void chordNamed(Harmony::Quality quality, int inversion,
                    Answer::Input input = Answer::Input::Unknown);
    /// The keys clicked for a question of several notes handed in as its answer. The mouse
    /// plays one key at a time, so its keys build the answer until it is handed in; keys
    /// played otherwise are judged as they come: any key not asked is wrong at once, and the
    /// question is found once every key is down (a melodic interval's in turn, in order).
    void handIn(Answer::Input input = Answer::Input::Unknown);
    /// The keys played so far for the question waiting, in the order played.
    const QList<int> &gathered() const { return m_gathered; }

signals:
    /// A note to find is shown.
    void asked(const Question &question);
    /// A key was played, or a name given, for the note shown: `played` is the key played or
    /// named (of several keys, the last), `named` the sign of the name given.
    void answered(const Question &question, int played, Round::Outcome outcome,
                  std::optional<Question::Accidental> named);
    /// The keys played so far for a question of several notes changed (gathered()).
    void gatheredChanged();
    /// The round's last note was found.
    void finished();
    /// The choices the rounds are played by changed, or the ones waiting did.
    void choicesChanged();
    /// Every note of the level was mastered: the next round brings the next level.
    void levelMastered(int level);

private:
    void apply(const PracticeChoices &choices);
    void fillBoxes();
    void start(QList<Question> notes);
    void askNext();
    Question draw();
    void roundOver();
    void judge(int played, Question::Accidental sign, bool right, Answer::Input input,
               const QList<int> &otherKeys = {});
    void gather(const Question &waiting, int note, Answer::Input input);
    void judgeGathered(bool right, Answer::Input input);

    AnswerLog &m_log;
    PracticeChoices m_choices;
    std::optional<PracticeChoices> m_pending;
    int m_reached = 1;
    QList<Question> m_pool;
    quint32 m_seed;
    Leitner m_leitner;
    QRandomGenerator m_shuffle;
    Round m_round;
    int m_keysPlayed = 0;             // in this round
    QList<Question> m_planned;        // a round played again: its notes in order
    QList<Question> m_line;           // the notes written now
    int m_lineAt = 0;                 // the one of them to find
    QList<int> m_gathered;            // the keys played for it so far, of several notes
    std::optional<int> m_previousKey; // the key asked last, never asked twice running
    qint64 m_roundStart = 0;
    const DrillClock *m_clock = &DrillClock::system();
    // On the steady clock: when the round's first note was asked, and when the note to find
    // now was; none before.
    std::optional<qint64> m_firstAsked;
    std::optional<qint64> m_noteAsked;
    std::optional<qint64> m_roundMs; // the round's time, once it is over
    QTimer m_next;
};
