// SPDX-License-Identifier: GPL-3.0-or-later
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

/// An engraved flat: an upright stem with a bowl on its right. It stands higher than it hangs
/// low: the note's line or space runs through the bowl. Its right edge keeps the sharp's
/// distance from the note.
constexpr qreal FlatWidth = 0.85;
constexpr qreal FlatAbove = 1.55; ///< from the note's centre up to the top of the stem
constexpr qreal FlatBelow = 0.65; ///< from the note's centre down to the foot of the stem
constexpr qreal FlatStemThickness = 0.16;

/// An engraved natural: two stems, the left rising above the note and the right falling below
/// it, joined by two bars rising to the right that frame the note's line or space.
constexpr qreal NaturalWidth = 0.7;
constexpr qreal NaturalHeight = 2.7;
constexpr qreal NaturalStemThickness = 0.13;
constexpr qreal NaturalBarThickness = 0.32; ///< measured upright
constexpr qreal NaturalBarRise = 0.2;       ///< over the natural's width
constexpr qreal NaturalBarOffset = 0.45;    ///< from the note's centre to each bar's centre

/// The octave sign's height and its distance from whatever it must stay clear of: the staff,
/// the notehead and the sharp.
constexpr qreal OttavaHeight = 1.6;
constexpr qreal OttavaClearance = 0.5;

/// Free space between the furthest ink and the widget's edge.
constexpr qreal Margin = 0.25;

} // namespace StaffEngraving
