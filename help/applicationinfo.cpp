/*
 * Returns a literal built at compile time, without allocating memory.
 */
#include "help/applicationinfo.h"

QString ApplicationInfo::title()
{
    return QStringLiteral("Solvario");
}
