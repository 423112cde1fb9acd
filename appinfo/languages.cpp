// SPDX-License-Identifier: GPL-3.0-or-later
#include "appinfo/languages.h"

#include <QLocale>

QString Languages::chosen(const QStringList &uiLanguages)
{
    for (const QString &asked : uiLanguages) {
        const QString code = asked.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (code == QLatin1String("en"))
            return code;
        for (const char *language : Translated) {
            if (code == QLatin1String(language))
                return code;
        }
    }
    return QStringLiteral("en");
}

QString Languages::ofSystem()
{
    return chosen(QLocale::system().uiLanguages());
}
