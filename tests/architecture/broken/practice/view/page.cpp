// SPDX-License-Identifier: GPL-3.0-or-later
// Allowed: the view uses the drill and the history.
#include "practice/drill/drillsession.h"
#include "practice/history/practicehistory.h"
