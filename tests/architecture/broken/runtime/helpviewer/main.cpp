// SPDX-License-Identifier: GPL-3.0-or-later
// Allowed: every folder may use the leaf with the program's facts.
#include "appinfo/applicationinfo.h"
