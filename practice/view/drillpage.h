#pragma once

#include "music/pitch/notenames.h"
#include "practice/drill/goal.h"
#include "practice/drill/round.h"

#include <QWidget>

class GrandStaffView;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;

/// The drill as the learner sees it: the round's clock and pace against the goal, the note to
/// find on the grand staff, what the last key played was, the score of the round so far; at the
/// round's end, the score, every note missed, drawn and named, and the way on (Again, New
/// round).
class DrillPage : public QWidget
{
    Q_OBJECT

public:
    explicit DrillPage(QWidget *parent = nullptr);

    /// The staff that shows the note to find; it takes the focus.
    GrandStaffView *staff() const { return m_staff; }

    void setNaming(const NoteNames::Naming &naming);
    void showPace(const Pace &pace, const Goal &goal);
    void showAsked(const Question &question);
    void showAnswer(const Question &question, int played, Round::Outcome outcome, bool hint);
    void showScore(const Round &round);
    /// The round's end; `outcome` says how the goal and the path went, if they bear on it.
    void showSummary(const Round &round, const QString &outcome);
    /// No note to ask: the choices give none.
    void showNothingToAsk();
    /// How many ledger lines the notes asked may need.
    void setLedgerLines(int ledgerLines);
    /// The computer keys' reach, as "C3 to E5".
    void showComputerKeys(int lowest, int highest);

signals:
    void againClicked();
    void newRoundClicked();

private:
    QWidget *makeDrill();
    QWidget *makeSummary();

    NoteNames::Naming m_naming;
    std::pair<int, int> m_computerKeys{0, -1};
    QStackedWidget *m_pages;
    QLabel *m_pace;
    GrandStaffView *m_staff;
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
