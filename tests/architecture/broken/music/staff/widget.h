// SPDX-License-Identifier: GPL-3.0-or-later
// A music widget that speaks the forms runtime.
#include "music/pitch/pitch.h"
#include "runtime/forms/variantconvert.h"
