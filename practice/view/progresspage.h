#pragma once

#include "practice/drill/answer.h"
#include "practice/drill/practicechoices.h"

#include <QWidget>

class GrandStaffView;
class ProgressChart;
class ProgressKeyboard;
class QLabel;
class QRadioButton;

/// How the learner is doing over the last 30 days, as pictures: every note of the chosen range
/// on a keyboard and on the grand staff, coloured by how often it was right at the first key
/// or by how fast it was found; and the notes found per minute, day by day.
class ProgressPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Days = 30;

    explicit ProgressPage(QWidget *parent = nullptr);

    /// Draws the answers given in the last days, for the notes the choices ask.
    void showAnswers(const QList<Answer> &answers, const PracticeChoices &choices);

private:
    void redraw();

    QRadioButton *m_byRight;
    QRadioButton *m_bySpeed;
    QLabel *m_legend;
    ProgressKeyboard *m_keyboard;
    GrandStaffView *m_staff;
    ProgressChart *m_chart;
    QLabel *m_summary;
    QList<Answer> m_answers;
    PracticeChoices m_choices;
};
