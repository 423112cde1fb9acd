// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/placementrules.h"

#include <algorithm>

// Computes where a window should go from plain rectangles, changing nothing itself. One rule
// brings back a window that overlaps no screen, another moves a window just far enough for its
// title bar to be grabbed, and a third tells whether the platform lets a program place windows at
// all.
QRect PlacementRules::reachable(const QRect &window, const QList<QRect> &screens,
                                const QRect &primaryAvailable)
{
    const bool seen = std::any_of(screens.begin(), screens.end(),
                                  [&](const QRect &screen) { return screen.intersects(window); });
    // With an empty primary area there is nowhere to move to, so the window stays as it is.
    if (seen || primaryAvailable.isEmpty())
        return window;
    // The size is cut to the area first, so the upper limits below cannot fall under the lower
    // ones, which std::clamp requires.
    QRect moved(window.topLeft(), window.size().boundedTo(primaryAvailable.size()));
    // QRect::right() is the last pixel inside, hence the + 1: in an area from 0 to 1919, a window
    // 800 wide may start at 1120 at most.
    moved.moveLeft(std::clamp(moved.left(), primaryAvailable.left(),
                              primaryAvailable.right() - moved.width() + 1));
    moved.moveTop(std::clamp(moved.top(), primaryAvailable.top(),
                             primaryAvailable.bottom() - moved.height() + 1));
    return moved;
}

QRect PlacementRules::withTitleBarInReach(const QRect &window, const QList<QRect> &availableAreas,
                                          int titleBarHeight)
{
    std::optional<QRect> best;
    qint64 bestDistance = 0;
    for (const QRect &area : availableAreas) {
        if (area.isEmpty())
            continue;
        // Taking the smallest of the three keeps the range for left from turning inside out. In an
        // area from 0 to 1919, a window 800 wide with a grab of 100 may start anywhere from -700
        // to 1820.
        const int grab = std::min({GrabWidth, window.width(), area.width()});
        const int height = std::min(titleBarHeight, area.height());
        // The ranges of left and top edges that keep the strip inside this area.
        const int left =
            std::clamp(window.left(), area.left() - window.width() + grab, area.right() + 1 - grab);
        const int top = std::clamp(window.top(), area.top(), area.bottom() + 1 - height);
        // 64 bits, since the squares of large offsets would overflow an int.
        const qint64 dx = left - window.left(), dy = top - window.top();
        const qint64 distance = dx * dx + dy * dy;
        // A strip already inside an area gives distance 0 and so no move; on a tie the earlier
        // area wins.
        if (!best || distance < bestDistance) {
            best = window.translated(int(dx), int(dy));
            bestDistance = distance;
        }
    }
    return best.value_or(window);
}

bool PlacementRules::platformPlacesWindows(const QString &platformName, bool hasWindowManagement)
{
    // The plugin is "wayland", or "wayland-egl" and the like where a shell integration is named.
    return hasWindowManagement && !platformName.startsWith(QLatin1String("wayland"));
}
