// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/notenames.h"
#include "practice/drill/progress.h"

#include <QColor>
#include <QHash>
#include <QWidget>

/// The keyboard of the progress view: every key of the chosen range in the colour of how well
/// it is known, drawn by the piano's own painter.
class ProgressKeyboard : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressKeyboard(QWidget *parent = nullptr);
    void setColours(const QHash<int, QColor> &colours);
    /// How its C keys are named: as the rest of the program names them.
    void setNaming(const NoteNames::Naming &naming);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QHash<int, QColor> m_colours;
    NoteNames::Naming m_naming;
};

/// Notes found per minute, day by day, over the last days: a line through the days with notes
/// found, over an axis of the days.
class ProgressChart : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Days = 30;

    explicit ProgressChart(QWidget *parent = nullptr);
    /// The days to show, the last being today.
    void setDays(const QList<Progress::Day> &days, const QDate &today);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Progress::Day> m_days;
    QDate m_today;
};
