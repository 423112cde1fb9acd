// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QPalette;

/// The drill's colours. Each reads on the palette's window colour, light or dark: the green of
/// a note found, the red of a key played wrongly, and a scale from red through amber to green
/// for the pictures of progress.
namespace PracticeColours {

bool isDark(const QPalette &palette);
QColor right(const QPalette &palette);
QColor wrong(const QPalette &palette);
/// The key to find, marked on the piano, whose keys are ivory and ebony in any theme.
QColor hint();
/// From red at 0 (never right, or slow) to green at 1 (always right, or quick).
QColor scale(double t, const QPalette &palette);
/// A place with nothing to show yet: faint ink.
QColor none(const QPalette &palette);

} // namespace PracticeColours
