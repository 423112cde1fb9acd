// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFunctionPointer>
#include <QStringList>

/// Where the program's run-time modules are looked for: beside the executable (a build or a
/// relocated copy), then the folder they are installed to.
QStringList defaultModuleDirs();

/// Opens the module called name (without prefix or suffix) from the first of dirs that has it
/// and returns its symbol, or nullptr with the reason in error. The module stays loaded for
/// the life of the process: its libraries may keep threads of their own.
QFunctionPointer resolveModuleSymbol(const QStringList &dirs, const QString &name,
                                     const char *symbol, QString &error);
