// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/notenames.h"
#include "practice/drill/goal.h"
#include "practice/drill/practicechoices.h"
#include "practice/drill/round.h"

#include <QWidget>

class ChordButtons;
class GrandStaffView;
class IntervalButtons;
struct StaffNote;
class NameButtons;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;

/// The drill as the learner sees it: the round's clock and pace against the goal, the note to
/// find on the grand staff (with the buttons that name it, when its name is asked for), what the
/// last key played or name given was, the score of the round so far; at the
/// round's end, the score, every note missed, drawn and named, and the way on (Again, New
/// round).
class DrillPage : public QWidget
{
    Q_OBJECT

public:
    explicit DrillPage(QWidget *parent = nullptr);

    /// The staff that shows the note to find; it takes the focus.
    GrandStaffView *staff() const { return m_staff; }
    /// The buttons that name the note, shown while its name is asked for.
    NameButtons *names() const { return m_names; }
    /// The buttons that name an interval, shown while its name is asked for.
    IntervalButtons *intervalNames() const { return m_intervalNames; }
    /// The buttons that name a chord, shown while its name is asked for.
    ChordButtons *chordNames() const { return m_chordNames; }
    /// Whether a name is the answer: a note's, or an interval's, seen or heard.
    bool asksNames() const { return !PracticeModes::row(m_mode).byKey || (intervals() && hears()); }
    /// Whether intervals are asked, not notes.
    bool intervals() const { return m_subject == PracticeChoices::Subject::Intervals; }
    /// Whether chords are asked.
    bool chords() const
    {
        return m_subject == PracticeChoices::Subject::Triads ||
               m_subject == PracticeChoices::Subject::Sevenths;
    }
    /// Whether keys clicked build an answer that is handed in: an interval or chord found on
    /// the keys.
    bool handsIn() const { return (intervals() || chords()) && !asksNames(); }
    /// Whether the note is heard, not shown, until it is found.
    bool hears() const { return PracticeModes::row(m_mode).heard; }

    void setNaming(const NoteNames::Naming &naming);
    void showPace(const Pace &pace, const Goal &goal);
    /// The notes written in a row, and the one of them to find now.
    void showAsked(const QList<Question> &line, int current);
    /// A key played, or a note named (`named` its sign), for the note asked.
    void showAnswer(const Question &question, int played, std::optional<Question::Accidental> named,
                    Round::Outcome outcome, bool hint);
    void showScore(const Round &round);
    /// The round's end; `outcome` says how the goal and the path went, if they bear on it.
    void showSummary(const Round &round, const QString &outcome);
    /// No note to ask: the choices give none.
    void showNothingToAsk();
    /// No note yet: the learner's history is still being read.
    void showReading();
    /// How the notes are asked, and whether a name may need a sharp or a flat.
    void setMode(PracticeChoices::Mode mode, bool accidentals);
    /// What is asked: notes, or intervals.
    void setSubject(PracticeChoices::Subject subject);
    /// The keys clicked so far for the question asked, to be handed in.
    void showGathered(const QList<int> &keys);
    /// The key signature the notes are read in.
    void setKeySignature(int signature);
    /// How many ledger lines the notes asked may need.
    void setLedgerLines(int ledgerLines);
    /// The computer keys' reach, as "C3 to E5".
    void showComputerKeys(int lowest, int highest);

signals:
    void againClicked();
    /// The learner asked to hear the note again.
    void replayClicked();
    void newRoundClicked();
    /// The keys clicked are handed in as the answer.
    void handInClicked();

private:
    QWidget *makeDrill();
    QWidget *makeSummary();
    void showNoNote(const QString &why);
    QList<StaffNote> lineNotes(const QColor &current) const;
    QString prompt() const;

    NoteNames::Naming m_naming;
    PracticeChoices::Mode m_mode = PracticeChoices::Mode::FindTheKey;
    PracticeChoices::Subject m_subject = PracticeChoices::Subject::Notes;
    QList<Question> m_line;
    int m_current = 0;
    std::pair<int, int> m_computerKeys{0, -1};
    QStackedWidget *m_pages;
    QLabel *m_pace;
    GrandStaffView *m_staff;
    NameButtons *m_names;
    IntervalButtons *m_intervalNames;
    ChordButtons *m_chordNames;
    QPushButton *m_replay;
    QPushButton *m_handIn;
    QLabel *m_feedback;
    QLabel *m_score;
    QLabel *m_keys;
    QLabel *m_summaryText = nullptr;
    QScrollArea *m_missedArea = nullptr;
    GrandStaffView *m_missed = nullptr;
    QLabel *m_missedNames = nullptr;
    QPushButton *m_again = nullptr;
    QPushButton *m_newRound = nullptr;
};
