// The window's stored place and size come from a file anyone can edit. Whatever it holds, a
// value is either taken as a sane one for its edge or counts as missing, and a value taken is
// written back as a text that reads as the very same number.
#include "settings/placementrules.h"
#include "settings/settingtext.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const PlacementRules::Key &key : PlacementRules::Keys) {
        const std::optional<float> value = PlacementRules::valueFromText(key.edge, text);
        if (!value)
            continue;
        if (!std::isfinite(*value) || std::abs(*value) > PlacementRules::FarthestTwips)
            std::abort();
        const bool size =
            key.edge == PlacementRules::Edge::Width || key.edge == PlacementRules::Edge::Height;
        if (size && *value <= 0)
            std::abort();
        const QString written = SettingText::fromSingle(*value);
        if (written.contains(QLatin1Char('e'), Qt::CaseInsensitive) ||
            PlacementRules::valueFromText(key.edge, written) != value)
            std::abort();
    }
    return 0;
}
