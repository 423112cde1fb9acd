// SPDX-License-Identifier: GPL-3.0-or-later
// Every stored setting comes from a file anyone can edit. Whatever it holds, each entry of the
// table either takes it as a value the entry allows or counts it as missing, and a value taken
// is written back as a text that reads as the very same value.
#include "settings/storedsettings.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using StoredSettings::Kind;

namespace {

bool allowed(const StoredSettings::Entry &entry, const QVariant &value)
{
    switch (entry.kind) {
    case Kind::Twips:
    case Kind::Length: {
        const float twips = value.toFloat();
        return std::isfinite(twips) && twips >= entry.low && twips <= entry.high &&
               (entry.kind == Kind::Twips || twips > entry.low);
    }
    case Kind::NonZero:
    case Kind::RoundedOn:
        return value.typeId() == QMetaType::Bool;
    case Kind::Choice:
        return value.toInt() >= 0 && size_t(value.toInt()) < entry.choices.size();
    case Kind::Whole:
        return value.toInt() >= entry.low && value.toInt() <= entry.high;
    case Kind::Text:
        return value.typeId() == QMetaType::QString;
    case Kind::Wholes: {
        const QList<int> values = value.value<QList<int>>();
        return values.size() <= 88 && std::all_of(values.cbegin(), values.cend(), [&](int each) {
                   return each >= entry.low && each <= entry.high;
               });
    }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const StoredSettings::Entry *entry : StoredSettings::All) {
        const QVariant value = StoredSettings::fromText(*entry, text);
        if (!value.isValid())
            continue;
        if (!allowed(*entry, value))
            std::abort();
        const QString written = StoredSettings::toText(*entry, value);
        if (written.contains(QLatin1Char('e'), Qt::CaseInsensitive) &&
            (entry->kind == Kind::Twips || entry->kind == Kind::Length))
            std::abort();
        if (StoredSettings::fromText(*entry, written) != value)
            std::abort();
    }
    return 0;
}
