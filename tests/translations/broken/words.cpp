// Texts for the translation check to find faults with; never built.
#include <QCoreApplication>

QString words()
{
    return QCoreApplication::translate("Words", "&File") +
           QCoreApplication::translate("Words", "Octave %1") +
           QCoreApplication::translate("Words", "Not yet translated") +
           QCoreApplication::translate("Words", "New in the sources") +
           QCoreApplication::translate("Words", "%n note(s) on %1", nullptr, 2) +
           QCoreApplication::translate("Words", "%n key(s)", nullptr, 2) +
           QCoreApplication::translate("Words", "Fine");
}
