// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/staff/staffgeometry.h"

#include <QtMath>
#include <algorithm>

namespace {

constexpr int MiddleLinePosition = StaffGeometry::MiddleLinePosition;
constexpr qreal LineThicknessInSpaces = 0.12;
constexpr qreal ClefIndentInSpaces = 0.5;
// The clef and the gap after it; the note is centred in what is left of the staff.
constexpr qreal ClefAreaInSpaces = 4.5;

} // namespace

StaffGeometry::StaffGeometry(QSizeF size, qreal devicePixelRatio)
    : m_size(size), m_dpr(devicePixelRatio > 0 ? devicePixelRatio : 1.0)
{
    const qreal fitting = std::min(size.height() / (2 * ReachSpaces), size.width() / WidthSpaces);
    // Whole device pixels per space keep all five lines on the pixel grid.
    m_spaceDevice = std::max(2, qFloor(fitting * m_dpr));
    m_lineDevice = std::max(1, qRound(m_spaceDevice * LineThicknessInSpaces));
    // An odd line width is centred on a pixel centre, an even one on a pixel boundary.
    m_middleDevice = qFloor(size.height() * m_dpr / 2) + (m_lineDevice % 2 ? 0.5 : 0.0);

    const qreal margin = snap(space() / 2);
    m_staffLeft = margin;
    m_staffRight = std::max(margin, snap(size.width() - margin));
    const qreal clefArea = m_staffLeft + ClefAreaInSpaces * space();
    m_noteX = clefArea + (m_staffRight - clefArea) / 2;
}

qreal StaffGeometry::y(int position) const
{
    return (m_middleDevice - (position - MiddleLinePosition) * m_spaceDevice / 2.0) / m_dpr;
}

qreal StaffGeometry::clefLeft() const
{
    return m_staffLeft + ClefIndentInSpaces * space();
}

qreal StaffGeometry::snap(qreal x) const
{
    return qRound(x * m_dpr) / m_dpr;
}
