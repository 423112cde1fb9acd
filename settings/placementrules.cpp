#include "settings/placementrules.h"

#include "settings/settingtext.h"

#include <algorithm>
#include <cmath>

std::optional<float> PlacementRules::valueFromText(Edge edge, const QString &text)
{
    const std::optional<float> value = SettingText::toSingle(text);
    if (!value || std::abs(*value) > FarthestTwips)
        return std::nullopt;
    if ((edge == Edge::Width || edge == Edge::Height) && *value <= 0)
        return std::nullopt;
    return value;
}

QRect PlacementRules::reachable(const QRect &window, const QList<QRect> &screens,
                                const QRect &primaryAvailable)
{
    const bool seen = std::any_of(screens.begin(), screens.end(),
                                  [&](const QRect &screen) { return screen.intersects(window); });
    if (seen || primaryAvailable.isEmpty())
        return window;
    QRect moved(window.topLeft(), window.size().boundedTo(primaryAvailable.size()));
    moved.moveLeft(std::clamp(moved.left(), primaryAvailable.left(),
                              primaryAvailable.right() - moved.width() + 1));
    moved.moveTop(std::clamp(moved.top(), primaryAvailable.top(),
                             primaryAvailable.bottom() - moved.height() + 1));
    return moved;
}
