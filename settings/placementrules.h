// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QString>

/// Where the main window may be put: pure rules, kept apart from the window that follows them.
namespace PlacementRules {

/// Where a window goes that must be reachable: unchanged when it overlaps any of the screens;
/// otherwise moved into the primary screen's available area, keeping its size where that fits
/// and shrunk to the area where it does not.
QRect reachable(const QRect &window, const QList<QRect> &screens, const QRect &primaryAvailable);

/// The height assumed for a title bar the window system has not reported yet, in pixels.
inline constexpr int AssumedTitleBarHeight = 30;
/// How much of a title bar's width must lie in one available area for the user to grab it.
inline constexpr int GrabWidth = 100;

/// Where a window goes whose title bar must be in reach: unchanged when, on some screen, a
/// strip of its title bar (the top `titleBarHeight` pixels of the frame) GrabWidth wide, or
/// as wide as the window if narrower, lies wholly inside the available area; otherwise moved
/// the least distance that makes it so, keeping its size.
QRect withTitleBarInReach(const QRect &window, const QList<QRect> &availableAreas,
                          int titleBarHeight);

/// Whether the platform reports and sets where a top-level window is. Wayland does neither: its
/// windows are placed by the compositor and report (0, 0) wherever they are.
bool platformPlacesWindows(const QString &platformName, bool hasWindowManagement);

} // namespace PlacementRules
