// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/accesskeys.h"

#include <QHash>

namespace AccessKeys {

// Finds the letter marked by "&" in a text, and uses it to report the first pair in a list that
// shares one. A "&" at the very end marks nothing.
QChar of(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == u'&') {
            if (text.at(i + 1) != u'&')
                return text.at(i + 1).toLower();
            // Steps over the second half of "&&", a literal ampersand, so "A && &B" gives b.
            ++i;
        }
    }
    return {};
}

QString clash(const QString &where, const QStringList &texts)
{
    QHash<QChar, QString> taken;
    for (const QString &text : texts) {
        const QChar key = of(text);
        if (key.isNull())
            continue;
        if (taken.contains(key))
            return QStringLiteral("%1: \"%2\" and \"%3\" share the access key %4")
                .arg(where, taken.value(key), text, key);
        taken.insert(key, text);
    }
    return {};
}

} // namespace AccessKeys
