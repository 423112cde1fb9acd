#include "practice/practiceplacement.h"

#include <QList>
#include <algorithm>

namespace {

// Moved as little as needed to lie on the screen (its top left kept on it if it cannot fit).
QPoint onScreen(QPoint corner, QSize size, const QRect &screen)
{
    const int x = std::max(screen.left(), std::min(corner.x(), screen.right() + 1 - size.width()));
    const int y = std::max(screen.top(), std::min(corner.y(), screen.bottom() + 1 - size.height()));
    return {x, y};
}

qint64 area(const QRect &rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

} // namespace

QPoint PracticePlacement::place(QSize size, const QRect &owner, const QRect &keyboard,
                                const QRect &screen)
{
    const QList<QPoint> candidates = {
        {owner.right() + 1, owner.top()},
        {owner.left() - size.width(), owner.top()},
        {owner.right() + 1 - size.width(), keyboard.top() - size.height()},
        {owner.left(), owner.bottom() + 1},
    };
    QPoint best;
    qint64 leastCovered = -1;
    for (const QPoint &candidate : candidates) {
        const QRect rect(candidate, size);
        if (screen.contains(rect) && !rect.intersects(keyboard))
            return candidate;
        const QPoint moved = onScreen(candidate, size, screen);
        const qint64 covered = area(QRect(moved, size) & keyboard);
        if (leastCovered < 0 || covered < leastCovered) {
            best = moved;
            leastCovered = covered;
        }
    }
    return best;
}
