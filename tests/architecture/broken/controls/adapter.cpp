// SPDX-License-Identifier: GPL-3.0-or-later
// Allowed: the one place that knows both sides.
#include "music/keyboard/keyboardcontrol.h"
#include "runtime/forms/runtimeerror.h"
