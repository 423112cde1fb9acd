// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

/// How well one colour reads on another, as the Web Content Accessibility Guidelines measure
/// it: from 1 (the same) to 21 (black on white).
namespace Contrast {

/// Small text needs at least this much to read.
constexpr double ForText = 4.5;

/// The contrast ratio of two colours, whichever is lighter.
double ratio(const QColor &a, const QColor &b);

/// Ink for text on `background`: `dark` or `light`, whichever reads better, softened towards
/// the background by up to `softening` (0 to 1) as far as it still reaches `minimum`. Plain
/// black or white where neither reaches it.
QColor legibleInk(const QColor &background, const QColor &dark, const QColor &light,
                  double softening, double minimum = ForText);

} // namespace Contrast
