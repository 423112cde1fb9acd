// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QPainter;
class StaffGeometry;

/// The signs drawn as vectors rather than taken from the music font.
namespace StaffSigns {

/// An engraved sharp, its left edge at `left`, centred on `y`: upright stems on whole device
/// pixels and two heavy bars rising to the right.
void drawSharp(QPainter &painter, const StaffGeometry &geometry, qreal left, qreal y,
               const QColor &ink);

/// An engraved flat, its left edge at `left`, the note's centre at `y`: an upright stem on whole
/// device pixels and a bowl, heavy at its right, hanging from it.
void drawFlat(QPainter &painter, const StaffGeometry &geometry, qreal left, qreal y,
              const QColor &ink);

/// An octave sign's dashed line from `start` to `end` at the height `middle`, turning
/// towards the staff at its end: down for a sign above the staff, up for one below.
void drawBracket(QPainter &painter, const StaffGeometry &geometry, qreal start, qreal end,
                 qreal middle, bool above, const QColor &ink);

/// "out of range" just clear of the staff, with an arrow beyond it the way the note went.
void drawOutOfRange(QPainter &painter, const StaffGeometry &geometry, bool tooHigh,
                    const QColor &ink);

} // namespace StaffSigns
