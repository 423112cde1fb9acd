// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

/// The forms' sans-serif ("MS Sans Serif" where it exists, else the nearest: a metric-alike
/// of the Windows sans-serif faces, then the system's sans-serif).
QFont formFont(double pointSize = 8.25, bool bold = false);
