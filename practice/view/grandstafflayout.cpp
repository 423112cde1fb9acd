// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/grandstafflayout.h"

#include <QtMath>

using StaffLayout::Clef;

namespace {

constexpr int MiddleLine = StaffGeometry::MiddleLinePosition;

qreal sane(qreal dpr)
{
    return dpr > 0 ? dpr : 1.0;
}

// The space, in whole device pixels, that fits a widget of this size.
int spaceFor(QSizeF size, qreal dpr, int ledgerLines)
{
    const qreal fitting = std::min(size.height() / GrandStaffLayout::heightSpaces(ledgerLines),
                                   size.width() / GrandStaffLayout::MinWidthSpaces);
    return std::max(2, qFloor(fitting * dpr));
}

qreal braceWidth(int space, qreal dpr)
{
    return qCeil(GrandStaffLayout::BraceSpaces * space) / dpr;
}

// A staff geometry right of the brace whose space is the grand staff's: a staff geometry takes
// the largest space its height allows, so it is given just that height.
StaffGeometry staffGeometry(QSizeF size, qreal dpr, int ledgerLines)
{
    const int space = spaceFor(size, dpr, ledgerLines);
    const qreal width = std::max(size.width() - braceWidth(space, dpr),
                                 StaffGeometry::WidthSpaces * (space + 0.5) / dpr);
    const qreal height = (space + 0.5) * 2 * StaffGeometry::ReachSpaces / dpr;
    return StaffGeometry(QSizeF(width, height), dpr);
}

} // namespace

GrandStaffLayout::GrandStaffLayout(QSizeF size, qreal devicePixelRatio, int ledgerLines)
    : m_ledgerLines(std::clamp(ledgerLines, 0, StaffLayout::MaxLedgerLines)),
      m_staff(staffGeometry(size, sane(devicePixelRatio), m_ledgerLines))
{
    const qreal dpr = m_staff.devicePixelRatio();
    const qreal space = m_staff.space();
    // The staves' middle lines where the drawing, centred in the height, puts them; each
    // staff moved there by whole device pixels.
    const qreal spare = size.height() - heightSpaces(m_ledgerLines) * space;
    const qreal trebleMiddle = spare / 2 + (aboveSpaces(m_ledgerLines) + 2) * space;
    const qreal bassMiddle = trebleMiddle + (2 + betweenSpaces(m_ledgerLines) + 2) * space;
    const auto whole = [dpr](qreal logical) { return qRound(logical * dpr) / dpr; };
    const qreal ownMiddle = m_staff.y(MiddleLine);
    const qreal left = braceWidth(qRound(space * dpr), dpr);
    m_trebleOffset = QPointF(left, whole(trebleMiddle - ownMiddle));
    m_bassOffset = QPointF(left, whole(bassMiddle - ownMiddle));
}

QPointF GrandStaffLayout::offset(Clef clef) const
{
    return clef == Clef::Treble ? m_trebleOffset : m_bassOffset;
}

qreal GrandStaffLayout::y(Clef clef, int position) const
{
    return offset(clef).y() + m_staff.y(position);
}

QRectF GrandStaffLayout::brace() const
{
    const qreal width = (BraceSpaces - 0.5) * space();
    return QRectF(systemLineX() - 0.35 * space() - width, top(), width, bottom() - top());
}

qreal GrandStaffLayout::notesLeft() const
{
    // The staff geometry centres its one note in what the clef leaves of the staff.
    return m_trebleOffset.x() + 2 * m_staff.noteX() - m_staff.staffRight();
}
