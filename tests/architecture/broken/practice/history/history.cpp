// SPDX-License-Identifier: GPL-3.0-or-later
// A history that knows the view.
#include "practice/drill/answer.h"
#include "practice/view/drillpage.h"
