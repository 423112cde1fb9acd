// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/forms/formline.h"

#include "runtime/forms/twips.h"

#include <QPainter>

// Turns two end points in twips into a thin widget filled with one colour. The ends are sorted
// first, so they may be given in either order, and mouse events pass through to what lies beneath.
FormLine::FormLine(int x1, int y1, int x2, int y2, const QColor &colour, int widthPixels,
                   QWidget *parent)
    : QWidget(parent), m_colour(colour), m_width(widthPixels)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint from(Twips::toPixels(std::min(x1, x2)), Twips::toPixels(std::min(y1, y2)));
    const QPoint to(Twips::toPixels(std::max(x1, x2)), Twips::toPixels(std::max(y1, y2)));
    const bool horizontal = from.y() == to.y();
    // Both end pixels are included: 0 to 150 twips is pixels 0 to 10, hence 11 long.
    setGeometry(from.x(), from.y(), horizontal ? to.x() - from.x() + 1 : widthPixels,
                horizontal ? widthPixels : to.y() - from.y() + 1);
}

void FormLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_colour);
}
