// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "appinfo/buildinfo.h"

/// Facts about the program that several windows read. The name and the version are the
/// project's own, as the build describes it.
namespace ApplicationInfo {
/// The program's name: window and message-box captions, and the name its settings go under.
QString title();

/// The program's desktop identity, which names its icon too: "org.solvario.Solvario".
QString iconName();

/// The full path of the help file SOLVARIO.HLP in the system's language (Languages::ofSystem),
/// or in English where there is none in that language: where the program's installation puts
/// it, relative to the program's own folder, or the build tree's for a program run from there.
/// Never empty: a help file that is missing is the viewer's to report.
QString helpFile();
/// The same, for a program in `programDir` and a language ("en", "de", …).
QString helpFileBeside(const QString &programDir, const QString &language = QStringLiteral("en"));

/// The folder of the program's translations (solvario_de.qm, …), installed or in the build
/// tree, found as the help file is.
QString translationsDir();
QString translationsDirBeside(const QString &programDir);

constexpr qint16 Major = SOLVARIO_VERSION_MAJOR;
constexpr qint16 Minor = SOLVARIO_VERSION_MINOR;
constexpr qint16 Revision = SOLVARIO_VERSION_PATCH;

/// "1.0.0": each number as plain decimal text.
QString versionText();
} // namespace ApplicationInfo
