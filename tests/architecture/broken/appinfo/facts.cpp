// SPDX-License-Identifier: GPL-3.0-or-later
// The leaf that knows a layer above it.
#include "runtime/settingsstore/settingsstore.h"
