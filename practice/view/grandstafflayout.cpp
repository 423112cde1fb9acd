// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/grandstafflayout.h"

#include "music/staff/engravedpainter.h"

#include <QtMath>

namespace {

// A ratio of zero or less counts as 1, since spaceFor divides by it.
qreal sane(qreal dpr)
{
    return dpr > 0 ? dpr : 1.0;
}

// The space is rounded down in device pixels and then divided back: a fit of 9.7 at ratio 1.5 is
// 14.55 device pixels, so 14, or about 9.33 logical. LeastSpace wins over the fit, so a tiny or
// negative size still gives a usable space, though the system then overflows it.
qreal spaceFor(const Engraving::System &system, QSizeF size, qreal dpr)
{
    const qreal fitting = std::min(size.height() / Engraving::height(system),
                                   size.width() / Engraving::leastWidth(system));
    return std::max(GrandStaffLayout::LeastSpace * dpr, std::floor(fitting * dpr)) / dpr;
}

} // namespace

GrandStaffLayout::GrandStaffLayout(const Engraving::System &system, QSizeF size,
                                   qreal devicePixelRatio)
{
    const qreal dpr = sane(devicePixelRatio);
    m_space = spaceFor(system, size, dpr);
    // The engraver takes its width in staff spaces, so the space must be settled first.
    m_engraved = Engraving::engrave(system, size.width() / m_space);
    // Negative when LeastSpace overflows the height; the origin then moves above the top edge.
    const qreal spare = size.height() - m_engraved.height * m_space;
    m_origin = EngravedPainter::snappedOrigin(m_engraved, QPointF(0, spare / 2), m_space, dpr);
}

qreal GrandStaffLayout::y(int staff, int position) const
{
    return m_origin.y() + m_engraved.y(staff, position) * m_space;
}

QRectF GrandStaffLayout::box(const QRectF &spaces) const
{
    return {m_origin + spaces.topLeft() * m_space, spaces.size() * m_space};
}

// A column the engraving lacks reads as 0 and gives the origin's x.
qreal GrandStaffLayout::columnX(int column) const
{
    return m_origin.x() + m_engraved.columnX.value(column) * m_space;
}

qreal GrandStaffLayout::labelTop() const
{
    return m_origin.y() + m_engraved.labelTop * m_space;
}
