// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

/// What the learner is to know beside the drill: where they are (the level and what comes
/// next, or the notes chosen), choices that wait for the next round (with a way to start it
/// now), and answers that are not kept, or will not be. A notice with nothing to say is hidden.
class PracticeNotices : public QWidget
{
    Q_OBJECT

public:
    explicit PracticeNotices(QWidget *parent = nullptr);

    void showWhere(const QString &where);
    /// Why this session's answers will not be kept, or what became of a damaged history.
    void showHistoryProblem(const QString &problem);
    /// Why answers are not kept yet; empty once they are.
    void showWritingProblem(const QString &problem);
    /// Whether choices wait for the next round.
    void showPending(bool pending);

signals:
    /// The learner wants the choices waiting now, the round cut short.
    void startNowClicked();

private:
    QLabel *m_where;
    QLabel *m_problem;
    QLabel *m_writing;
    QWidget *m_pending;
};
