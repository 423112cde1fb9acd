// SPDX-License-Identifier: GPL-3.0-or-later
#include "appinfo/languages.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// "zh_CN" for Chinese in simplified characters (zh, zh-CN, zh-SG, zh-Hans, zh-Hans-HK), nothing
// for Chinese in traditional ones (zh-TW, zh-HK, zh-MO, zh-Hant-…).
QString chinese(const QString &asked)
{
    // Whole parts are compared, in lower case: "zh_TW.UTF-8" gives zh, tw, utf, 8.
    const QStringList parts = asked.toLower().split(QRegularExpression(QStringLiteral("[-_.@]")));
    // The script outranks the region, so this test comes first: "zh-Hans-HK" also holds "hk",
    // which would reject it below.
    if (parts.contains(QLatin1String("hans")))
        return QStringLiteral("zh_CN");
    for (const char *traditional : {"hant", "tw", "hk", "mo"}) {
        if (parts.contains(QLatin1String(traditional)))
            return {};
    }
    return QStringLiteral("zh_CN");
}

} // namespace

QString Languages::chosen(const QStringList &uiLanguages)
{
    for (const QString &asked : uiLanguages) {
        const QString code = asked.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        // Translated has no "en"; without this test, {"en-US", "de"} would give "de".
        if (code == QLatin1String("en"))
            return code;
        if (code == QLatin1String("zh")) {
            const QString spoken = chinese(asked);
            if (!spoken.isEmpty())
                return spoken;
            continue;
        }
        // The table's "zh_CN" never matches here, since code is cut before any underscore; Chinese
        // is settled above.
        for (const char *language : Translated) {
            if (code == QLatin1String(language))
                return code;
        }
    }
    // Also reached when the list is empty.
    return QStringLiteral("en");
}

QString Languages::ofSystem()
{
    return chosen(QLocale::system().uiLanguages());
}
