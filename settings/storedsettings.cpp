// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/storedsettings.h"

#include "appinfo/applicationinfo.h"
#include "runtime/settingsstore/settingsstore.h"
#include "settings/settingtext.h"

#include <cmath>

namespace StoredSettings {

namespace {

// Turns the text of a table entry into a typed value and back, on top of GetSetting and
// SaveSetting. A read passes the text to fromText, which picks the rule for the entry's kind; an
// invalid QVariant is the common sign that the text counts as missing, and value then reads the
// default text the same way. A write goes through toText, which checks no limits, so callers must
// pass values the entry allows.
int choiceIndex(const Entry &entry, const QString &text)
{
    const QString trimmed = text.trimmed();
    for (size_t i = 0; i < entry.choices.size(); ++i) {
        if (trimmed.compare(QLatin1String(entry.choices[i]), Qt::CaseInsensitive) == 0)
            return int(i);
    }
    // Not 0, which is the first choice.
    return -1;
}

QVariant twipsFrom(const Entry &entry, const QString &text)
{
    const std::optional<float> value = SettingText::toSingle(text);
    if (!value || *value < entry.low || *value > entry.high)
        return {};
    // The check above lets the lower limit itself through, which suits a position; a width of "0"
    // is turned away here.
    if (entry.kind == Kind::Length && *value <= entry.low)
        return {};
    return *value;
}

QVariant wholeFrom(const Entry &entry, const QString &text)
{
    // A listed number must match one of the texts as well as the limits: a round length of "30"
    // lies between 10 and 50 but is not listed, so it counts as missing.
    if (!entry.choices.empty() && choiceIndex(entry, text) < 0)
        return {};
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < entry.low || value > entry.high)
        return {};
    return value;
}

// No more numbers than a piano has keys.
constexpr qsizetype MostWholes = 88;

QVariant wholesFrom(const Entry &entry, const QString &text)
{
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    if (words.size() > MostWholes)
        return {};
    QList<int> values;
    for (const QString &word : words) {
        bool ok = false;
        const int value = word.toInt(&ok);
        // One bad word rejects the whole list, so "60 x" does not come back as a shorter list.
        if (!ok || value < entry.low || value > entry.high)
            return {};
        values << value;
    }
    // An empty text arrives here with no words and gives an empty list, which is a valid value and
    // not a missing one.
    return QVariant::fromValue(values);
}

} // namespace

QVariant fromText(const Entry &entry, const QString &text)
{
    switch (entry.kind) {
    case Kind::Twips:
    case Kind::Length:
        return twipsFrom(entry, text);
    case Kind::NonZero:
        // Gives a bool for any text, so value never falls back to the default text for this kind
        // or the next; what is no number is off here and on there.
        return SettingText::middleCAtStartup(text);
    case Kind::RoundedOn:
        return SettingText::middleCAtDialog(text);
    case Kind::Choice:
        if (const int index = choiceIndex(entry, text); index >= 0)
            return index;
        return {};
    case Kind::Whole:
        return wholeFrom(entry, text);
    case Kind::Text:
        return text;
    case Kind::Wholes:
        return wholesFrom(entry, text);
    }
    return {};
}

QString toText(const Entry &entry, const QVariant &value)
{
    switch (entry.kind) {
    case Kind::Twips:
    case Kind::Length:
        return SettingText::fromSingle(value.toFloat());
    case Kind::NonZero:
    case Kind::RoundedOn:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case Kind::Choice:
        // The index is not checked, so it must lie within the entry's choices.
        return QString::fromLatin1(entry.choices[size_t(value.toInt())]);
    case Kind::Whole:
        return QString::number(value.toInt());
    case Kind::Text:
        return value.toString();
    case Kind::Wholes: {
        QStringList words;
        for (const int each : value.value<QList<int>>())
            words << QString::number(each);
        return words.join(u' ');
    }
    }
    return {};
}

QString text(const Entry &entry)
{
    return GetSetting(ApplicationInfo::title(), entry.groupName(), entry.keyName(),
                      QString::fromLatin1(entry.defaultText));
}

QVariant value(const Entry &entry)
{
    const QVariant stored = fromText(entry, text(entry));
    // The default text must itself be readable by the entry's kind and limits, or the result is
    // invalid: a stored round length of "30" is refused, then "20" is read and gives 20.
    return stored.isValid() ? stored : fromText(entry, QString::fromLatin1(entry.defaultText));
}

bool setValue(const Entry &entry, const QVariant &value)
{
    return SaveSetting(ApplicationInfo::title(), entry.groupName(), entry.keyName(),
                       toText(entry, value));
}

} // namespace StoredSettings
