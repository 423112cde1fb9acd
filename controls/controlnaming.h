// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/notenames.h"

class QWidget;

/// Hands the naming system in use to a hosted keyboard or staff: the names on the keys and
/// what assistive technology hears. A control of another kind (a test's own) is left as it is.
namespace ControlNaming {

void apply(QWidget *control, const NoteNames::Naming &naming);
/// Names every key of a hosted keyboard, or only its C keys.
void nameEveryKey(QWidget *control, bool everyKey);

} // namespace ControlNaming
