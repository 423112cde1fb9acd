#pragma once

#include <QString>

/// Facts about the program that several windows read.
namespace ApplicationInfo {
/// The program's name: window and message-box captions, and the name its settings go under.
QString title();
/// The full path of the help file SOLVARIO.HLP, fixed when the program is built: the build
/// tree's file for the program in the build tree, the installed file for the installed one.
/// Empty when no help is associated.
QString helpFile();
constexpr qint16 Major = 1;
constexpr qint16 Minor = 0;
constexpr qint16 Revision = 0;
} // namespace ApplicationInfo
