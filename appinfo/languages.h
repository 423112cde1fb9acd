// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>

/// The languages the program speaks: English, its own, and those it has translations for.
namespace Languages {

/// The translated languages, by their ISO 639-1 code; Chinese is written in its simplified
/// characters, "zh_CN" (the name its translations and its help go by).
inline constexpr std::array<const char *, 10> Translated{"de", "es", "fr", "it", "ja",
                                                         "nl", "pl", "pt", "ru", "zh_CN"};

/// The language spoken to someone who asks for these, in order of preference ("de-AT",
/// "fr_CA", "en-US", "zh-Hans-CN", as Qt reads them from LANGUAGE, LC_ALL, LC_MESSAGES and
/// LANG): the first one asked for that the program speaks, English where none is. Gives "en",
/// "de", …, "zh_CN". Chinese asked for in its traditional characters (zh-TW, zh-HK, zh-Hant) is
/// not spoken: the next language asked for is.
QString chosen(const QStringList &uiLanguages);

/// The language chosen for the system's languages.
QString ofSystem();

} // namespace Languages
