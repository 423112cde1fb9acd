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
           QCoreApplication::translate("Words", "%n notes, counted without a number") +
           QCoreApplication::translate("Words", "%n sharp(s), three forms", nullptr, 2) +
           QCoreApplication::translate("Words", "%n flat(s) in key %1, a form empty", nullptr, 2) +
           QCoreApplication::translate("Words", "%n flat(s) in key %1, a place lost", nullptr, 2) +
           QCoreApplication::translate("Words", "%n of %1 right, fine", nullptr, 2);
}
