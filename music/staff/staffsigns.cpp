// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/staff/staffsigns.h"

#include "music/staff/staffengraving.h"
#include "music/staff/staffgeometry.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

using namespace StaffEngraving;

namespace {

// Positions in half spaces above the bottom line.
constexpr int TopLine = StaffLayout::TopLinePosition;

// Engraving sizes, in staff spaces.
constexpr qreal OutOfRangeTextHeight = 1.5;
constexpr qreal OutOfRangeClearance = 1.5;
constexpr qreal ArrowLength = 2.5;
constexpr qreal ArrowHead = 0.8;

} // namespace

namespace StaffSigns {

void drawOutOfRange(QPainter &painter, const StaffGeometry &geometry, bool tooHigh,
                    const QColor &ink)
{
    const qreal space = geometry.space();
    //: Written on the staff, beside an arrow, for a note it cannot show; keep it short.
    const QString text = QCoreApplication::translate("StaffControl", "out of range");
    QFont font = painter.font();
    font.setPixelSize(std::max(6, qRound(OutOfRangeTextHeight * space)));
    const QFontMetricsF metrics(font);
    const qreal textWidth = metrics.horizontalAdvance(text);
    const qreal x = geometry.snapLine(geometry.noteX());

    // Text just clear of the staff, the arrow beyond it pointing the way the note went.
    const qreal textTop = tooHigh
                              ? geometry.y(TopLine) - OutOfRangeClearance * space - metrics.height()
                              : geometry.y(0) + OutOfRangeClearance * space;
    const QRectF textBox(x - textWidth / 2, textTop, textWidth, metrics.height());
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(textBox, Qt::AlignCenter, text);

    const qreal direction = tooHigh ? -1 : 1;
    const qreal base = tooHigh ? textBox.top() - space / 2 : textBox.bottom() + space / 2;
    const qreal tip = base + direction * ArrowLength * space;
    const qreal headBase = tip - direction * ArrowHead * space;
    painter.setPen(
        QPen(ink, std::max(geometry.lineWidth(), 0.15 * space), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(x, base), QPointF(x, headBase));
    QPainterPath head;
    head.moveTo(x, tip);
    head.lineTo(x - ArrowHead * space / 2, headBase);
    head.lineTo(x + ArrowHead * space / 2, headBase);
    head.closeSubpath();
    painter.fillPath(head, ink);
}

} // namespace StaffSigns
