// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practiceplacement.h"

#include <QList>
#include <algorithm>
#include <optional>
#include <tuple>

namespace {

// Moved as little as needed to lie within `area` (its top left kept in it if it cannot fit).
QPoint within(QPoint corner, QSize size, const QRect &area)
{
    const int x = std::max(area.left(), std::min(corner.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - size.height()));
    return {x, y};
}

qint64 areaOf(const QRect &rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// A part of the screen clear of the keyboard, and where in it a window of a size would sit
// best: as near the main window as the part allows.
struct Region
{
    QRect rect;
    QPoint (*anchor)(QSize size, const QRect &owner, const QRect &keyboard);
};

} // namespace

QSize PracticePlacement::Sizes::sizeIn(QSize room) const
{
    const int width = std::max(least.width(), std::min(preferred.width(), room.width()));
    const int leastHeight = leastHeightAt ? leastHeightAt(width) : least.height();
    return {width, std::max(leastHeight, std::min(preferred.height(), room.height()))};
}

PracticePlacement::Place PracticePlacement::place(const Sizes &wide, const Sizes &tall,
                                                  const QRect &owner, const QRect &keyboard,
                                                  const QRect &screen)
{
    const auto right = [](QSize, const QRect &o, const QRect &) {
        return QPoint(o.right() + 1, o.top());
    };
    const auto left = [](QSize s, const QRect &o, const QRect &) {
        return QPoint(o.left() - s.width(), o.top());
    };
    const auto above = [](QSize s, const QRect &o, const QRect &) {
        return QPoint(o.right() + 1 - s.width(), o.top() - s.height());
    };
    // Just above the keys, where the eyes are.
    const auto aboveKeys = [](QSize s, const QRect &o, const QRect &k) {
        return QPoint(o.right() + 1 - s.width(), k.top() - s.height());
    };
    const auto below = [](QSize, const QRect &o, const QRect &) {
        return QPoint(o.left(), o.bottom() + 1);
    };
    // Beside the main window, clear of all of it; then beside its keyboard, over the rest of
    // the main window (its staves, say) if need be.
    const QList<Region> regions = {
        {QRect(QPoint(owner.right() + 1, screen.top()), screen.bottomRight()), right},
        {QRect(screen.topLeft(), QPoint(owner.left() - 1, screen.bottom())), left},
        {QRect(screen.topLeft(), QPoint(screen.right(), owner.top() - 1)), above},
        {QRect(QPoint(screen.left(), owner.bottom() + 1), screen.bottomRight()), below},
        {QRect(QPoint(keyboard.right() + 1, screen.top()), screen.bottomRight()), right},
        {QRect(screen.topLeft(), QPoint(keyboard.left() - 1, screen.bottom())), left},
        {QRect(screen.topLeft(), QPoint(screen.right(), keyboard.top() - 1)), aboveKeys},
        {QRect(QPoint(screen.left(), keyboard.bottom() + 1), screen.bottomRight()), below},
    };
    const QList<std::pair<Sizes, Qt::Orientation>> shapes = {{wide, Qt::Horizontal},
                                                             {tall, Qt::Vertical}};

    std::optional<Place> best;
    std::tuple<bool, bool, qint64> bestScore;
    for (const Region &region : regions) {
        for (const auto &[sizes, arrangement] : shapes) {
            const QSize size = sizes.sizeIn(region.rect.size());
            if (size.width() > region.rect.width() || size.height() > region.rect.height())
                continue;
            const QRect frame(within(region.anchor(size, owner, keyboard), size, region.rect),
                              size);
            const bool preferred = size.width() >= sizes.preferred.width() &&
                                   size.height() >= sizes.preferred.height();
            const std::tuple score{!frame.intersects(owner), preferred, areaOf(frame)};
            // On a tie, the first tried: beside before above, side by side before tall.
            if (!best || score > bestScore) {
                best = Place{frame, arrangement, true};
                bestScore = score;
            }
        }
    }
    if (best)
        return *best;

    // No place leaves the keys clear: at the least size, whole on the screen where a shape
    // fits it (a window that hangs off the screen hides more than a few keys), and over as
    // little of the keyboard as can be.
    Place fallback{{}, Qt::Horizontal, false};
    std::optional<std::pair<bool, qint64>> bestFallback;
    for (const Region &region : regions) {
        for (const auto &[sizes, arrangement] : shapes) {
            const QSize size = sizes.least;
            const QRect frame(within(region.anchor(size, owner, keyboard), size, screen), size);
            const std::pair score{!screen.contains(frame), areaOf(frame & keyboard)};
            if (!bestFallback || score < *bestFallback) {
                fallback = Place{frame, arrangement, false};
                bestFallback = score;
            }
        }
    }
    return fallback;
}

QRect PracticePlacement::grown(const QRect &frame, QSize wanted, const QRect &keyboard,
                               const QRect &screen)
{
    wanted = wanted.expandedTo(frame.size());
    if (wanted == frame.size())
        return frame;
    // The room: the screen, less the side of the keys the window is not on, where it is above
    // or below them, or beside them.
    QRect room = screen;
    const bool clear = !keyboard.isEmpty() && !frame.intersects(keyboard);
    if (clear && frame.left() <= keyboard.right() && frame.right() >= keyboard.left()) {
        if (frame.bottom() < keyboard.top())
            room.setBottom(keyboard.top() - 1);
        else
            room.setTop(keyboard.bottom() + 1);
    }
    if (clear && frame.top() <= keyboard.bottom() && frame.bottom() >= keyboard.top()) {
        if (frame.right() < keyboard.left())
            room.setRight(keyboard.left() - 1);
        else
            room.setLeft(keyboard.right() + 1);
    }
    const auto in = [&](QSize size) {
        size = size.boundedTo(room.size()).expandedTo(frame.size());
        return QRect(within(frame.topLeft(), size, room), size);
    };
    const QRect larger = in(wanted);
    // Beside the keys and above or below them at once, growing both ways could reach them:
    // then only higher, which cannot.
    if (!clear || !larger.intersects(keyboard))
        return larger;
    const QRect higher = in({frame.width(), wanted.height()});
    return higher.intersects(keyboard) ? frame : higher;
}
