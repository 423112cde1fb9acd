// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

/// The pictures the program shows, at the resolution of the screen they are shown on.
namespace Pictures {

/// The grand piano, 114 x 118 logical pixels: the 8-colour bitmap, or at a pixel ratio above
/// 1 the same drawing rendered at twice the size.
QPixmap piano(qreal devicePixelRatio);

/// The program's icon: the 32 x 32 bitmap, and the drawing it comes from for every other size.
QIcon windowIcon();

} // namespace Pictures
