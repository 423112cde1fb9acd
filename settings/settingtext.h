// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

/// How stored setting texts turn into values and back. Decimal texts use the C locale both
/// ways, so a file reads the same under every user locale. Pure functions, no state.
namespace SettingText {

/// The number a text holds: optional blanks around an optional sign, digits with an optional
/// fraction and exponent, nothing else. Not finite, or beyond a double, is no number.
std::optional<double> toNumber(const QString &text);

/// The single-precision number a text holds, rounded to the nearest single; none when it is
/// no number or beyond the single range.
std::optional<float> toSingle(const QString &text);

/// The shortest decimal text that reads back as exactly this number: "13170", "22.5", "-15".
/// Never an exponent.
QString fromSingle(float value);

/// The nearest whole number, an exact half going to the even neighbour (0.5 to 0, 1.5 to 2).
double roundHalfEven(double value);

/// The middle-C option as the main window's start-up reads it (default "0"): on when the text
/// is a number other than zero.
bool middleCAtStartup(const QString &stored);

/// The middle-C option as the settings dialog reads it (default "1"): the number rounded to a
/// whole number, halves to even, checked when not zero. A number beyond the 16-bit range
/// counts as its sign; a text that is no number counts as missing, so checked.
bool middleCAtDialog(const QString &stored);

} // namespace SettingText
