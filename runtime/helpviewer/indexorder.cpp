// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/helpviewer/indexorder.h"

#include "appinfo/languages.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QHelpIndexWidget>
#include <algorithm>

QStringList IndexOrder::sorted(QStringList keywords, const QLocale &language)
{
    QCollator collator(language);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Digits compare as numbers: "Step 2" comes before "Step 10".
    collator.setNumericMode(true);
    // Keywords equal but for case keep one order whatever the collator thinks.
    std::stable_sort(keywords.begin(), keywords.end(),
                     [&collator](const QString &a, const QString &b) {
                         // "Form" and "form" compare as 0 here, so character codes decide and
                         // "Form" comes first.
                         const int order = collator.compare(a, b);
                         return order != 0 ? order < 0 : a < b;
                     });
    return keywords;
}

// An exact match wins even after an earlier prefix match. In "Endnote", "Notes", "Notice", typing
// "note" gives row 1, the first that begins with it; "dno" begins none and gives row 0.
int IndexOrder::bestMatch(const QStringList &sorted, const QString &typed)
{
    if (typed.isEmpty() || sorted.isEmpty())
        return -1;
    int begins = -1;
    for (int row = 0; row < sorted.size(); ++row) {
        if (sorted[row].compare(typed, Qt::CaseInsensitive) == 0)
            return row;
        if (begins < 0 && sorted[row].startsWith(typed, Qt::CaseInsensitive))
            begins = row;
    }
    return std::max(begins, 0);
}

QLocale IndexOrder::languageOfHelpFile(const QString &file)
{
    const QString folder = QFileInfo(file).dir().dirName();
    for (const char *language : Languages::Translated)
        if (folder == QLatin1String(language))
            return QLocale(folder);
    return QLocale(QLocale::English);
}

void IndexOrder::filter(QHelpIndexWidget *index, const QString &typed, const QLocale &language)
{
    // This refills the model in Qt Help's order, so sorting has to follow each filtering. The
    // current row comes last, since setStringList() resets the model and with it the selection.
    index->filterIndices(typed);
    auto *model = qobject_cast<QStringListModel *>(index->model());
    if (model == nullptr)
        return;
    const QStringList keywords = sorted(model->stringList(), language);
    model->setStringList(keywords);
    const int row = bestMatch(keywords, typed);
    if (row >= 0)
        index->setCurrentIndex(model->index(row, 0));
}
