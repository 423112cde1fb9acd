// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/staff/staffgeometry.h"

#include <QPointF>
#include <QRectF>
#include <algorithm>

/// Where a grand staff goes in a widget of a given size: a treble staff above a bass staff,
/// joined at their left by a brace and a line, with room above, between and below for notes
/// on as many ledger lines as asked (up to four), with a sharp or a flat; the drill writes no
/// octave signs. Each staff is a StaffGeometry of its own, moved by whole device pixels so its
/// lines stay crisp.
class GrandStaffLayout
{
public:
    /// Spaces from the furthest note's centre to the top of a flat and to the foot of a sharp.
    static constexpr qreal FlatReach = 1.55;
    static constexpr qreal SharpReach = 1.4;
    static constexpr qreal Margin = 0.25;
    /// The least room between the treble's bottom line and the bass's top line.
    static constexpr qreal MinBetweenSpaces = 4;
    /// The brace and the gap after it.
    static constexpr qreal BraceSpaces = 1.6;
    /// The least width: brace, clef, and room for two notes side by side.
    static constexpr qreal MinWidthSpaces = BraceSpaces + 12;
    /// A key signature's signs: the gap after the clef, and from one sign to the next.
    static constexpr qreal SignatureGap = 0.6;
    static constexpr qreal SignAdvance = 1.15;

    /// Spaces the height must offer with room for notes on `ledgerLines` ledger lines: notes
    /// and accidentals above the treble staff, the treble staff, the room between the staves,
    /// the bass staff, notes below it, and margins.
    static constexpr qreal aboveSpaces(int ledgerLines)
    {
        return Margin + ledgerLines + 0.5 + FlatReach;
    }
    static constexpr qreal betweenSpaces(int ledgerLines)
    {
        return std::max(MinBetweenSpaces, ledgerLines + 0.5 + FlatReach + 0.5);
    }
    static constexpr qreal belowSpaces(int ledgerLines)
    {
        return ledgerLines + 0.5 + SharpReach + Margin;
    }
    static constexpr qreal heightSpaces(int ledgerLines)
    {
        return aboveSpaces(ledgerLines) + 4 + betweenSpaces(ledgerLines) + 4 +
               belowSpaces(ledgerLines);
    }

    GrandStaffLayout(QSizeF size, qreal devicePixelRatio, int ledgerLines);

    int ledgerLines() const { return m_ledgerLines; }
    qreal space() const { return m_staff.space(); }
    /// A staff's geometry, in coordinates of its own (both staves share one); offset() places
    /// it in the widget.
    const StaffGeometry &staff() const { return m_staff; }
    QPointF offset(StaffLayout::Clef clef) const;

    /// In widget coordinates: the y of a position on a staff, the top line of the treble staff
    /// and the bottom line of the bass staff, and the line that joins them.
    qreal y(StaffLayout::Clef clef, int position) const;
    qreal top() const { return y(StaffLayout::Clef::Treble, StaffLayout::TopLinePosition); }
    qreal bottom() const { return y(StaffLayout::Clef::Bass, 0); }
    qreal systemLineX() const { return m_trebleOffset.x() + m_staff.staffLeft(); }
    /// The box the brace fills, left of the joining line.
    QRectF brace() const;
    /// Where notes go, after the clefs: the x of the left and right ends.
    qreal notesLeft() const;
    /// The left edge of a key signature's sign (0 for the first) on either staff.
    qreal signLeft(int index) const
    {
        return notesLeft() + (SignatureGap + index * SignAdvance) * space();
    }
    qreal notesRight() const { return m_trebleOffset.x() + m_staff.staffRight(); }

private:
    int m_ledgerLines;
    StaffGeometry m_staff;
    QPointF m_trebleOffset;
    QPointF m_bassOffset;
};
