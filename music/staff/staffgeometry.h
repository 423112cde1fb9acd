// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/staff/staffengraving.h"
#include "music/staff/stafflayout.h"

#include <QSizeF>
#include <algorithm>

/// Where the staff goes in a widget of a given size: the staff space, the line thickness and
/// the coordinates of each position, all in logical pixels but snapped to device pixels so
/// that the lines stay crisp.
///
/// The staff keeps one place whatever note it shows; the space is the largest that lets every
/// position a note can be written at, with its sharp and octave mark, fit the height.
class StaffGeometry
{
public:
    /// Half spaces from the bottom line to the middle one.
    static constexpr int MiddleLinePosition = StaffLayout::TopLinePosition / 2;
    /// Spaces from the middle line to the edge that the drawing reserves on either side: the
    /// furthest written note, the further of half a sharp and a flat's stem, the octave mark
    /// clear of it and a margin. The furthest notes lie as far above the middle line as below it.
    static constexpr qreal ReachSpaces =
        (StaffLayout::HighestPosition - MiddleLinePosition) / 2.0 +
        std::max(StaffEngraving::SharpHeight / 2, StaffEngraving::FlatAbove) +
        StaffEngraving::OttavaClearance + StaffEngraving::OttavaHeight + StaffEngraving::Margin;
    static_assert(StaffLayout::HighestPosition - MiddleLinePosition ==
                  MiddleLinePosition - StaffLayout::LowestPosition);
    /// Spaces the width must offer: clef, sharp, note, octave mark and margins.
    static constexpr int WidthSpaces = 12;

    StaffGeometry(QSizeF size, qreal devicePixelRatio);

    QSizeF size() const { return m_size; }
    qreal devicePixelRatio() const { return m_dpr; }

    /// The distance between two staff lines.
    qreal space() const { return m_spaceDevice / m_dpr; }
    /// The thickness of staff and ledger lines.
    qreal lineWidth() const { return m_lineDevice / m_dpr; }

    /// The y of a position in half spaces above the bottom line; for even positions (lines)
    /// the centre of a device pixel row, or a row boundary for even line widths.
    qreal y(int position) const;

    qreal staffLeft() const { return m_staffLeft; }
    qreal staffRight() const { return m_staffRight; }
    /// The left edge of the clef.
    qreal clefLeft() const;
    /// The horizontal centre of the notehead.
    qreal noteX() const { return m_noteX; }

    /// The nearest device pixel boundary.
    qreal snap(qreal x) const;
    /// The nearest centre for a line lineWidth() thick that covers whole device pixels.
    qreal snapLine(qreal centre) const { return snap(centre - lineWidth() / 2) + lineWidth() / 2; }

private:
    QSizeF m_size;
    qreal m_dpr;
    int m_spaceDevice;
    int m_lineDevice;
    qreal m_middleDevice;
    qreal m_staffLeft;
    qreal m_staffRight;
    qreal m_noteX;
};
