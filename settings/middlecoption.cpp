// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/middlecoption.h"

#include "controls/controlcalls.h"
#include "settings/storedsettings.h"

// Marks or unmarks middle C, at start-up from the stored flag and later from the user's choice,
// which is then stored.
void MiddleCOption::applyAtStartup(HostedControl &keyboard)
{
    if (StoredSettings::value(StoredSettings::MiddleCAtStartup).toBool())
        KeyboardCalls::showMiddleC(keyboard);
    else
        KeyboardCalls::hideMiddleC(keyboard);
}

bool MiddleCOption::checkedAtDialogLoad()
{
    // A separate entry from start-up's: with nothing stored, this one gives true and that one
    // false.
    return StoredSettings::value(StoredSettings::MiddleCAtDialog).toBool();
}

void MiddleCOption::applyAndStore(HostedControl &keyboard, bool marked)
{
    if (marked)
        KeyboardCalls::showMiddleC(keyboard);
    else
        KeyboardCalls::hideMiddleC(keyboard);
    StoredSettings::setValue(StoredSettings::MiddleCAtStartup, marked);
}
