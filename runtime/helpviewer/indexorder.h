// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QStringList>

class QHelpIndexWidget;

/// The keyword index in the order of the help's language: Qt Help sorts it by character codes,
/// which puts French "bémol" after "boîtes" and German "Üben" after "Zugriffstasten".
namespace IndexOrder {

/// The keywords in the order of `language`'s collation (case and accents second).
QStringList sorted(QStringList keywords, const QLocale &language);

/// The row of `sorted` to make current for what is typed in the filter box: the keyword it
/// spells out, else the first that begins with it, else the first; -1 when nothing is typed
/// or there is nothing to show.
int bestMatch(const QStringList &sorted, const QString &typed);

/// The language of a help file: each translation's lies in a folder named by its language,
/// the English one above them.
QLocale languageOfHelpFile(const QString &file);

/// Filters the index widget by `typed`, as QHelpIndexWidget::filterIndices does, and puts
/// what it shows in `language`'s order, the best match current.
void filter(QHelpIndexWidget *index, const QString &typed, const QLocale &language);

} // namespace IndexOrder
