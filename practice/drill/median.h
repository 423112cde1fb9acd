#pragma once

#include <QList>
#include <algorithm>
#include <optional>

/// The median of some times, the mean of the middle two for an even count; none of none.
inline std::optional<qint64> medianOf(QList<qint64> values)
{
    if (values.isEmpty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}
