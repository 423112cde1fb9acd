// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/paintcounter.h"

#include <QPaintEvent>
#include <QTest>
#include <QWidget>

void PaintCounter::reset()
{
    paints = 0;
    painted = QRegion();
}

bool PaintCounter::showAndSettle(QWidget &widget)
{
    // Installed before show(), so that the first paint is seen.
    widget.installEventFilter(this);
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return false;
    const bool painted = QTest::qWaitFor([this] { return paints > 0; });
    // Drops the first paint, so that the caller counts from zero.
    reset();
    return painted;
}

bool PaintCounter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        painted += static_cast<QPaintEvent *>(event)->region();
        ++paints;
    }
    // False passes the event on, so the widget still paints itself.
    return false;
}
