// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/missedarea.h"

#include <QScrollBar>

// Takes the content's least height plus both frame edges and the scroll bar, shown or not; without
// content, the base hint stands.
QSize MissedArea::minimumSizeHint() const
{
    const QSize least = QScrollArea::minimumSizeHint();
    if (!widget())
        return least;
    const int frame = 2 * frameWidth();
    return {least.width(),
            widget()->minimumSizeHint().height() + frame + horizontalScrollBar()->sizeHint().height()};
}
