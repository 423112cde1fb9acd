// SPDX-License-Identifier: GPL-3.0-or-later
// Texts for the translation check to find faults with; never built.
#include <QCoreApplication>

QString words()
{
    return QCoreApplication::translate("Words", "&File") +
           QCoreApplication::translate("Words", "Octave %1") +
           QCoreApplication::translate("Words", "Not yet translated") +
           QCoreApplication::translate("Words", "New in the sources") +
           QCoreApplication::translate("Words", "Fine") +
           QCoreApplication::translate("Words", "%n keys", nullptr, 2) +
           QCoreApplication::translate("Words", "%1 plus %n octaves", nullptr, 2) +
           QCoreApplication::translate("Words", "Fine %n times", nullptr, 2);
}
