#pragma once

#include <QString>

/// Facts about the program that several windows read.
namespace ApplicationInfo {
/// The program's name: window and message-box captions, and the name its settings go under.
QString title();
constexpr qint16 Major = 1;
constexpr qint16 Minor = 0;
constexpr qint16 Revision = 0;
} // namespace ApplicationInfo
