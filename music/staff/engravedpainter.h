// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/staff/engraver.h"

#include <QColor>
#include <QPointF>

class QPainter;

/// Paints an engraved system, antialiased at every scale: glyphs as the music font's vector
/// outlines fitted to their boxes, lines on whole device pixels so that they stay crisp. What
/// has no colour of its own is drawn in `ink`.
namespace EngravedPainter {

/// Where to put the system's top-left corner near `wanted` so that its staff lines fall on whole
/// device pixels at a space of `space` logical pixels.
QPointF snappedOrigin(const Engraving::Engraved &system, QPointF wanted, qreal space, qreal dpr);

/// Paints `system` with its top-left corner at `origin`, a staff space `space` logical pixels.
void paint(QPainter &painter, const Engraving::Engraved &system, QPointF origin, qreal space,
           const QColor &ink);

/// A rule's box as painted: its thickness whole device pixels (at least one) and its edges on
/// device pixel boundaries.
QRectF paintedRule(const Engraving::Rule &rule, QPointF origin, qreal space, qreal dpr);

} // namespace EngravedPainter
