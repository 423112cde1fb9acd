// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>

/// The languages the program speaks: English, its own, and those it has translations for.
namespace Languages {

/// The translated languages, by their ISO 639-1 code.
inline constexpr std::array<const char *, 4> Translated{"de", "es", "fr", "it"};

/// The language spoken to someone who asks for these, in order of preference ("de-AT",
/// "fr_CA", "en-US", as Qt reads them from LANGUAGE, LC_ALL, LC_MESSAGES and LANG): the first
/// one asked for that the program speaks, English where none is. Gives "en", "de", …
QString chosen(const QStringList &uiLanguages);

/// The language chosen for the system's languages.
QString ofSystem();

} // namespace Languages
