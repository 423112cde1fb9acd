// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <algorithm>
#include <optional>

/// The median of some times, the mean of the middle two for an even count; none of none.
inline std::optional<qint64> medianOf(QList<qint64> values)
{
    if (values.isEmpty())
        return std::nullopt;
    // Only the middle is put in its place: a history of years asks this once an answer.
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2)
        return *middle;
    // The other middle value is the largest of those before it.
    return (*std::max_element(values.begin(), middle) + *middle) / 2;
}
