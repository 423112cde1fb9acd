// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window, in the program, reaching into the module and above it.
#include "controls/practicepiano.h"
#include "practice/practicemodule.h"
#include "practice/view/practicewidget.h"
