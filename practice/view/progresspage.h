// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/notenames.h"
#include "practice/drill/answer.h"
#include "practice/drill/leitner.h"
#include "practice/drill/practicechoices.h"

#include <QWidget>

class GrandStaffView;
class ProgressChart;
class ProgressKeyboard;
class QComboBox;
class QLabel;
class QRadioButton;
class QScrollArea;

/// How the learner is doing, in one scope at a time, named: the notes chosen now over the
/// last 30 days, or every answer kept. As pictures (every note of the scope on a keyboard and
/// on the grand staff, coloured by how often it was right at the first key or by how fast it
/// was found; the notes found per minute, day by day) and in words (the totals, the weakest
/// notes, the keys played for others most often, and the path's levels mastered). Only answers
/// kept in the history are counted, and only those of the mode practised.
class ProgressPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Days = 30;

    explicit ProgressPage(QWidget *parent = nullptr);

    /// The naming of the notes drawn next.
    void setNaming(const NoteNames::Naming &naming);
    /// Draws the answers kept; `notKept` more were given and are not counted. The boxes say
    /// how far each level of the path is mastered.
    void showAnswers(const QList<Answer> &kept, qsizetype notKept, const PracticeChoices &choices,
                     const Leitner &leitner);
    /// The height all it shows takes at the width it has, and how much of it the page lacks
    /// (0 where nothing is behind its scroll bar).
    int wholeHeight() const;
    int heightLacking() const;

signals:
    /// What it shows changed: drawn again, its texts perhaps longer or shorter.
    void redrawn();

private:
    void redraw();
    QString words(const QList<Answer> &answers, const QList<Question> &questions) const;
    QString levels() const;
    QString intervals(const QList<Answer> &answers) const;

    NoteNames::Naming m_naming;
    QScrollArea *m_area;
    QComboBox *m_scope;
    QLabel *m_mode;
    QRadioButton *m_byRight;
    QRadioButton *m_bySpeed;
    QLabel *m_legend;
    ProgressKeyboard *m_keyboard;
    GrandStaffView *m_staff;
    ProgressChart *m_chart;
    QLabel *m_summary;
    QLabel *m_levels;
    QList<Answer> m_answers;
    qsizetype m_notKept = 0;
    PracticeChoices m_choices;
    const Leitner *m_leitner = nullptr;
};
