// SPDX-License-Identifier: GPL-3.0-or-later
// A settings dialog that reaches into the main window.
#include "app/frmMain.h"
#include "settings/middlecoption.h"
