// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/modules/moduleloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

// Finds a function in a library by trying folders in order, the executable's own first by default,
// and gathers the reason for each failure on the way.
QStringList defaultModuleDirs()
{
    return {QCoreApplication::applicationDirPath(), QStringLiteral(SOLVARIO_MODULE_DIR)};
}

QFunctionPointer resolveModuleSymbol(const QStringList &dirs, const QString &name,
                                     const char *symbol, QString &error)
{
    QStringList reasons;
    for (const QString &dir : dirs) {
        // Destroying a QLibrary does not unload what it loaded, so the pointer returned outlives
        // this object.
        QLibrary library(QDir(dir).filePath(name));
        if (!library.load()) {
            reasons << library.errorString();
            continue;
        }
        if (QFunctionPointer function = library.resolve(symbol))
            return function;
        // A library that loads but lacks the symbol does not end the search.
        reasons << library.errorString();
    }
    error = reasons.isEmpty() ? QStringLiteral("no folder to look in") : reasons.join(u"; ");
    return nullptr;
}
