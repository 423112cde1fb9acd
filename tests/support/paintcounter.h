// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRegion>

class QWidget;

/// Counts the paint events of the widgets it is installed on, and collects what they painted.
/// Paints arrive only for a widget on screen, after the event loop has run.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    QRegion painted;

    void reset();
    /// Watches the widget, puts it on screen, lets it paint itself once and starts counting
    /// from there. False if it never painted.
    bool showAndSettle(QWidget &widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
