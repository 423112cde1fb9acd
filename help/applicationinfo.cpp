#include "applicationinfo.h"

QString ApplicationInfo::title()
{
    return QStringLiteral("Solvario");
}
