// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/translations/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

Q_LOGGING_CATEGORY(lcLanguage, "solvario.language")

namespace {

bool install(QTranslator *translator, bool loaded)
{
    if (loaded && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

bool load(const QString &file, const QString &dir)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    return install(translator, translator->load(file, dir));
}

// Qt names some of its catalogs by language and country: Portuguese is qtbase_pt_BR, Chinese
// qtbase_zh_CN. The locale's own names are tried in turn (pt_BR, pt; zh_Hans_CN, zh_CN, …).
bool loadQt(const QString &catalog, const QString &language, const QString &dir)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    return install(translator,
                   translator->load(QLocale(language), catalog, QStringLiteral("_"), dir));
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
        if (!loadQt(qtCatalog, language, qtDir))
            qCInfo(lcLanguage).noquote() << "No translation" << QDir(qtDir).filePath(theirs)
                                         << "- Qt's own words stay English";
    }
}

QString Translations::sentences(const QStringList &parts)
{
    QString text;
    for (const QString &part : parts) {
        if (part.isEmpty())
            continue;
        //: Two sentences, one after the other: a space between them, or none where the
        //: language puts none (Japanese, Chinese).
        text = text.isEmpty() ? part
                              : QCoreApplication::translate("Translations", "%1 %2", "sentences")
                                    .arg(text, part);
    }
    return text;
}
