#pragma once

#include "practice/drill/round.h"

#include <QWidget>

class GrandStaffView;
class QLabel;
class QPushButton;
class QStackedWidget;

/// The drill as the learner sees it: the note to find on the grand staff, what the last key
/// played was, the score of the round so far; at the round's end, the score, the notes missed
/// drawn on the staff, and the way on (Again, New round).
class DrillPage : public QWidget
{
    Q_OBJECT

public:
    explicit DrillPage(QWidget *parent = nullptr);

    /// The staff that shows the note to find; it takes the focus.
    GrandStaffView *staff() const { return m_staff; }

    void showAsked(const Question &question);
    void showAnswer(const Question &question, int played, Round::Outcome outcome, bool hint);
    void showScore(const Round &round);
    void showSummary(const Round &round);
    /// How many ledger lines the notes asked may need.
    void setLedgerLines(int ledgerLines);
    /// The computer keys' reach, as "C3 to E5".
    void showComputerKeys(int lowest, int highest);
    /// Why this session's answers will not be kept, if they will not.
    void showHistoryProblem(const QString &problem);

signals:
    void againClicked();
    void newRoundClicked();

private:
    QWidget *makeDrill();
    QWidget *makeSummary();

    QStackedWidget *m_pages;
    QLabel *m_problem;
    GrandStaffView *m_staff;
    QLabel *m_feedback;
    QLabel *m_score;
    QLabel *m_keys;
    QLabel *m_summaryText;
    GrandStaffView *m_missed;
    QLabel *m_missedNames;
    QPushButton *m_again;
};
