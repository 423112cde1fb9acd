// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainterPath>
#include <QRectF>

/// The music font's glyphs as the engraver measures and paints them: outlines in staff spaces,
/// y pointing down, at the font's own proportions. Noto Music draws its five-line staff glyph
/// with lines 244 units apart; that distance is the staff space here, so every glyph keeps the
/// size the font gives it beside its own staff.
///
/// The outlines are read once per process from the embedded font (`solvario_stafffont`), or
/// from the system's copy where the executable carries none. User-interface thread only.
namespace EngravingFont {

/// The outline of a glyph in staff spaces, its origin at the font's baseline origin. Empty for
/// a glyph the font lacks. The sharp, the flat and the natural are engraved shapes of the
/// program's own (the font's are text signs, too wide and on no whole pixel), the octave signs
/// StaffGlyphs' at the staff's height for them.
const QPainterPath &outline(char32_t glyph);
/// The outline's bounding box, in staff spaces.
QRectF box(char32_t glyph);
/// The staff space, in the font's units.
qreal spaceUnits();

} // namespace EngravingFont

/// The engraved natural in a box, `space` the staff space in the box's units and `stem` its
/// stems' thickness: the painter hands whole device pixels for them.
namespace EngravingShapes {
QPainterPath natural(QRectF box, qreal space, qreal stem);
}
