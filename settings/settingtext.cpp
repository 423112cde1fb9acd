// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingtext.h"

#include <charconv>
#include <cmath>

namespace {

// The text in the plain form from_chars takes: trimmed, without a leading plus sign.
std::optional<QByteArray> plainNumberText(const QString &text)
{
    QByteArray bytes = text.trimmed().toLatin1();
    if (bytes.startsWith('+') && !bytes.startsWith("+-"))
        bytes.remove(0, 1);
    // from_chars would also take "inf", "nan" and hexadecimal digits after "0x"; none of them
    // is a decimal number.
    if (bytes.isEmpty())
        return std::nullopt;
    for (char c : std::as_const(bytes)) {
        const bool decimal = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E';
        if (!decimal)
            return std::nullopt;
    }
    return bytes;
}

template <typename Number> std::optional<Number> parse(const QString &text)
{
    const std::optional<QByteArray> bytes = plainNumberText(text);
    if (!bytes)
        return std::nullopt;
    const char *first = bytes->constData();
    const char *last = first + bytes->size();
    Number value{};
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> SettingText::toNumber(const QString &text)
{
    return parse<double>(text);
}

std::optional<float> SettingText::toSingle(const QString &text)
{
    return parse<float>(text);
}

QString SettingText::fromSingle(float value)
{
    // The widest fixed form of a finite single is under 60 characters.
    char buffer[80];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

double SettingText::roundHalfEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        return below + 1.0;
    return below;
}

bool SettingText::middleCAtStartup(const QString &stored)
{
    const std::optional<double> number = toNumber(stored);
    return number && *number != 0.0;
}

bool SettingText::middleCAtDialog(const QString &stored)
{
    const std::optional<double> number = toNumber(stored);
    if (!number)
        return true;
    // Beyond the 16-bit range the rounded number is not zero either: it counts as its sign.
    return roundHalfEven(*number) != 0.0;
}
