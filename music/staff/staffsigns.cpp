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
constexpr qreal BracketHook = 0.9;
constexpr qreal BracketDash = 0.45;
constexpr qreal BracketDashGap = 0.35;
constexpr qreal OutOfRangeTextHeight = 1.5;
constexpr qreal OutOfRangeClearance = 1.5;
constexpr qreal ArrowLength = 2.5;
constexpr qreal ArrowHead = 0.8;

} // namespace

namespace StaffSigns {

void drawSharp(QPainter &painter, const StaffGeometry &geometry, qreal left, qreal y,
               const QColor &ink)
{
    const qreal space = geometry.space();
    // Upright stems on whole device pixels, at least one pixel wide, so that they stay crisp.
    const qreal stem =
        std::max(geometry.snap(SharpStemThickness * space), 1 / geometry.devicePixelRatio());
    const qreal half = SharpHeight / 2 * space;
    const qreal stagger = SharpStemStagger * space;
    const qreal leftStem = geometry.snap(left + SharpStemInset * space);
    const qreal rightStem = geometry.snap(left + (SharpWidth - SharpStemInset) * space) - stem;
    painter.fillRect(QRectF(leftStem, y - half + stagger, stem, 2 * half - stagger), ink);
    painter.fillRect(QRectF(rightStem, y - half, stem, 2 * half - stagger), ink);

    // Two heavy bars rising to the right, one above the note's centre and one below.
    const qreal width = SharpWidth * space;
    const qreal rise = SharpBarRise * space;
    const qreal thickness = SharpBarThickness * space;
    for (const qreal offset : {-SharpBarSpacing / 2, SharpBarSpacing / 2}) {
        const qreal middle = y + offset * space; // of the bar, at the sharp's centre
        QPainterPath bar;
        bar.moveTo(left, middle + rise / 2 - thickness / 2);
        bar.lineTo(left + width, middle - rise / 2 - thickness / 2);
        bar.lineTo(left + width, middle - rise / 2 + thickness / 2);
        bar.lineTo(left, middle + rise / 2 + thickness / 2);
        bar.closeSubpath();
        painter.fillPath(bar, ink);
    }
}

void drawFlat(QPainter &painter, const StaffGeometry &geometry, qreal left, qreal y,
              const QColor &ink)
{
    const qreal space = geometry.space();
    const qreal stem =
        std::max(geometry.snap(FlatStemThickness * space), 1 / geometry.devicePixelRatio());
    const qreal stemLeft = geometry.snap(left);
    painter.fillRect(QRectF(stemLeft, y - FlatAbove * space, stem, (FlatAbove + FlatBelow) * space),
                     ink);

    // The bowl as one outline: out from the stem and round to the foot, then back up inside
    // it, so that it is thick at its right and thin where it meets the stem. Heights are in
    // spaces above the note's centre.
    const qreal x0 = stemLeft + stem;
    const qreal width = left + FlatWidth * space - x0;
    const auto at = [&](qreal across, qreal up) {
        return QPointF(x0 + across * width, y - up * space);
    };
    QPainterPath bowl;
    bowl.moveTo(at(0, 0.3));
    bowl.cubicTo(at(0.35, 0.62), at(1, 0.68), at(1, 0.2));
    bowl.cubicTo(at(1, -0.12), at(0.5, -0.42), at(0, -FlatBelow));
    bowl.lineTo(at(0, -0.38));
    bowl.cubicTo(at(0.45, -0.2), at(0.66, 0.02), at(0.66, 0.2));
    bowl.cubicTo(at(0.66, 0.36), at(0.35, 0.32), at(0, 0.08));
    bowl.closeSubpath();
    painter.fillPath(bowl, ink);
}

void drawBracket(QPainter &painter, const StaffGeometry &geometry, qreal start, qreal end,
                 qreal middle, bool above, const QColor &ink)
{
    const qreal space = geometry.space();
    const qreal lineY = geometry.snapLine(middle);
    end = geometry.snapLine(end);
    if (end <= start)
        return;
    const qreal lineWidth = geometry.lineWidth();
    QPen pen(ink, lineWidth, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({BracketDash * space / lineWidth, BracketDashGap * space / lineWidth});
    painter.setPen(pen);
    painter.drawLine(QPointF(start, lineY), QPointF(end, lineY));
    // The hook as a rectangle, so that it also fills the corner.
    const qreal hookEnd = geometry.snap(lineY + (above ? BracketHook : -BracketHook) * space);
    const qreal hookStart = above ? lineY - lineWidth / 2 : lineY + lineWidth / 2;
    painter.fillRect(QRectF(QPointF(end - lineWidth / 2, std::min(hookStart, hookEnd)),
                            QSizeF(lineWidth, std::abs(hookEnd - hookStart))),
                     ink);
}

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
