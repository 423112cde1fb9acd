// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/translations/scriptfont.h"

#include <QFont>
#include <QGuiApplication>

// Picks one font family by language code and registers it as Qt's substitute for the fonts in use.
QString ScriptFont::familyFor(const QString &language)
{
    // The match is exact: "ja_JP" or "zh_TW" gets no family.
    if (language == QLatin1String("ja"))
        return QStringLiteral("IPAexGothic");
    if (language == QLatin1String("zh_CN"))
        return QStringLiteral("WenQuanYi Micro Hei");
    return {};
}

void ScriptFont::install(const QString &language, const QStringList &families)
{
    const QString family = familyFor(language);
    // A program with only a QCoreApplication also stops here, before the application font is read.
    if (family.isEmpty() || qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
        return;
    QStringList asked = families;
    asked << QGuiApplication::font().families() << QStringLiteral("sans-serif")
          << QStringLiteral("Sans Serif");
    asked.removeDuplicates();
    for (const QString &name : std::as_const(asked))
        QFont::insertSubstitution(name, family);
}
