// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/translations/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>

Q_LOGGING_CATEGORY(lcLanguage, "solvario.language")

namespace {

bool load(const QString &file, const QString &dir)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, dir) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

void Translations::install(const QString &language, const QString &catalog, const QString &dir,
                           const QStringList &qtCatalogs)
{
    if (QCoreApplication::instance() == nullptr)
        return;
    const QString ours = catalog + u'_' + language + QStringLiteral(".qm");
    if (language == QLatin1String("en")) {
        // English's own file holds only the forms of the texts that count something.
        if (!load(ours, dir))
            qCWarning(lcLanguage).noquote() << "No translation" << QDir(dir).filePath(ours)
                                            << "- counts read \"1 note(s)\"";
        return;
    }
    if (!load(ours, dir))
        qCWarning(lcLanguage).noquote()
            << "No translation" << QDir(dir).filePath(ours) << "- the words stay English";
    const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &qtCatalog : qtCatalogs) {
        const QString theirs = qtCatalog + u'_' + language + QStringLiteral(".qm");
        if (!load(theirs, qtDir))
            qCInfo(lcLanguage).noquote() << "No translation" << QDir(qtDir).filePath(theirs)
                                         << "- Qt's own words stay English";
    }
}
