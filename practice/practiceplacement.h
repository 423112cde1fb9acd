#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

/// Where the practice window first appears: beside the main window if the screen has room,
/// else over it but clear of its piano keyboard, so that the keys stay in reach of the mouse.
namespace PracticePlacement {

/// The top left of a window of outer size `size`, given the main window's frame, the keyboard's
/// area (both in screen coordinates) and the screen's available area. The first place that is
/// on the screen and leaves the keyboard clear wins: right of the main window, left of it, above
/// the keyboard, below the main window. Failing all, the one that covers least of the keyboard.
QPoint place(QSize size, const QRect &owner, const QRect &keyboard, const QRect &screen);

} // namespace PracticePlacement
