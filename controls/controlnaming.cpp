// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/controlnaming.h"

#include "music/keyboard/keyboardcontrol.h"
#include "music/staff/staffcontrol.h"

// Finds the real control behind a plain widget with qobject_cast and passes the setting on. A null
// pointer fails the casts just as another kind of widget does, so neither needs a check by the
// caller.
void ControlNaming::apply(QWidget *control, const NoteNames::Naming &naming)
{
    if (auto *keyboard = qobject_cast<KeyboardControl *>(control))
        keyboard->setNaming(naming);
    else if (auto *staff = qobject_cast<StaffControl *>(control))
        staff->setNaming(naming);
}

void ControlNaming::nameEveryKey(QWidget *control, bool everyKey)
{
    if (auto *keyboard = qobject_cast<KeyboardControl *>(control))
        keyboard->setEveryKeyNamed(everyKey);
}
