// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/keynamesoption.h"

#include "controls/controlnaming.h"
#include "settings/storedsettings.h"

// Keeps one flag in the settings store: applyAtStartup reads it to name the keys, while store only
// writes it and touches no keyboard.
bool KeyNamesOption::stored()
{
    return StoredSettings::value(StoredSettings::KeyNames).toBool();
}

void KeyNamesOption::applyAtStartup(QWidget *keyboard)
{
    ControlNaming::nameEveryKey(keyboard, stored());
}

void KeyNamesOption::store(bool everyKey)
{
    StoredSettings::setValue(StoredSettings::KeyNames, everyKey);
}
