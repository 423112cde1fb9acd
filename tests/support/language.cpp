// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/language.h"

#include "appinfo/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

Language::Language(const QString &code)
{
    m_loaded = m_words.load(QStringLiteral("solvario_") + code,
                            QStringLiteral(SOLVARIO_TRANSLATIONS_BUILD_DIR));
    QCoreApplication::installTranslator(&m_words);
    if (code == QLatin1String("en"))
        return; // English's file holds only its plural forms; Qt's words are English
    // As the program finds them: Qt's Portuguese is qtbase_pt_BR, its Chinese qtbase_zh_CN.
    if (m_qt.load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}

Language::~Language()
{
    // For English neither was installed, and removeTranslator then just returns false.
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_words);
}

QStringList Language::all()
{
    QStringList codes{QStringLiteral("en")};
    for (const char *code : Languages::Translated)
        codes << QLatin1String(code);
    return codes;
}
