// SPDX-License-Identifier: GPL-3.0-or-later
// Allowed: the module's entry point wires its parts.
#include "practice/history/practicehistory.h"
#include "practice/view/practicewidget.h"
