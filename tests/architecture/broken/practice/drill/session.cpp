// SPDX-License-Identifier: GPL-3.0-or-later
// A drill that names its history and its database.
#include "practice/drill/answer.h"
#include "practice/history/practicehistory.h"
#include <QSqlDatabase>
