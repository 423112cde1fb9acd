// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/staff/engraver.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

/// Where the engraved grand staff goes in a widget of a given size: the largest staff space, in
/// whole device pixels, at which the system's height and least width fit, the system centred
/// in the height with its lines on whole device pixels, and laid out as wide as the widget.
class GrandStaffLayout
{
public:
    /// The least staff space, in logical pixels.
    static constexpr qreal LeastSpace = 2;

    GrandStaffLayout(const Engraving::System &system, QSizeF size, qreal devicePixelRatio);

    qreal space() const { return m_space; }
    /// The system's top-left corner in the widget.
    QPointF origin() const { return m_origin; }
    const Engraving::Engraved &engraved() const { return m_engraved; }

    /// In widget coordinates: the y of a position on a staff (0 the upper, 1 the lower).
    qreal y(int staff, int position) const;
    /// A box of the engraving (in spaces) in widget coordinates.
    QRectF box(const QRectF &spaces) const;
    /// The centre of a column's noteheads.
    qreal columnX(int column) const;
    /// Where words under the notes may begin.
    qreal labelTop() const;

private:
    qreal m_space;
    QPointF m_origin;
    Engraving::Engraved m_engraved;
};
