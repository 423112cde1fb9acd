#include "help/applicationinfo.h"

// Alone in its file: the installed program links its own copy of this function, built with
// the installed path, and so never takes this one from the library.
QString ApplicationInfo::helpFile()
{
    return QStringLiteral(SOLVARIO_HELP_FILE);
}
