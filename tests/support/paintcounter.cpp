#include "tests/support/paintcounter.h"

#include <QPaintEvent>

void PaintCounter::reset()
{
    paints = 0;
    painted = QRegion();
}

bool PaintCounter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        painted += static_cast<QPaintEvent *>(event)->region();
        ++paints;
    }
    return false;
}
