// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// The words of a program in the user's language, for every window and every module it loads:
/// the translators go to the application, so a module's tr() finds them too.
namespace Translations {

/// Loads `language`'s translation of `catalog` (solvario_de.qm) from `dir`, then Qt's own for
/// each of `qtCatalogs` (qtbase_de.qm, …) from Qt's translations folder. English loads only
/// its own catalog's plural forms (solvario_en.qm: "1 note", "2 notes"), none of Qt's.
/// A translation that is missing is logged once and the words stay English. Needs the
/// application to exist; the translators live as long as it does.
void install(const QString &language, const QString &catalog, const QString &dir,
             const QStringList &qtCatalogs = {QStringLiteral("qtbase")});

/// Sentences, or parts that read as sentences, one after the other, as the language writes
/// them: a space between them, or none (Japanese, Chinese). Empty parts are left out.
QString sentences(const QStringList &parts);

} // namespace Translations
