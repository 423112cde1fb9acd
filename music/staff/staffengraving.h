#pragma once

#include <QtGlobal>

/// Engraving sizes shared by the geometry, which reserves room for them, and the painter,
/// which draws them. All in staff spaces.
namespace StaffEngraving {

/// An engraved sharp: narrow and tall, stems about a line and a half thick and heavy bars
/// rising to the right. Centred on its note.
constexpr qreal SharpWidth = 1.0;
constexpr qreal SharpHeight = 2.8;
constexpr qreal SharpStemThickness = 0.17;
constexpr qreal SharpStemInset = 0.18;    ///< from the sharp's side to the stem's outer edge
constexpr qreal SharpStemStagger = 0.2;   ///< the right stem stands this much higher
constexpr qreal SharpBarThickness = 0.42; ///< measured upright
constexpr qreal SharpBarRise = 0.3;       ///< over the sharp's width
constexpr qreal SharpBarSpacing = 1.0;    ///< between the bars' centres

/// The octave sign's height and its distance from whatever it must stay clear of: the staff,
/// the notehead and the sharp.
constexpr qreal OttavaHeight = 1.6;
constexpr qreal OttavaClearance = 0.5;

/// Free space between the furthest ink and the widget's edge.
constexpr qreal Margin = 0.25;

} // namespace StaffEngraving
