// SPDX-License-Identifier: GPL-3.0-or-later
// The Help commands reaching beside them into the settings.
#include "settings/windowplacement.h"
