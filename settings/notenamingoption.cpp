// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/notenamingoption.h"

#include "settings/storedsettings.h"

#include <QLocale>

// The stored names are a list index into StoredSettings::NoteNamesTexts; the octaves an index
// into OctavesTexts.
static_assert(StoredSettings::NoteNamesTexts.size() == NoteNames::Systems.size() + 1);

// Gives the 1-based place of a system, the reverse of systemAt; store writes this number and
// stored reads it back. An empty optional equals no system, so it runs through the loop to 0, the
// place of "automatic".
int NoteNamingOption::listIndex(std::optional<NoteNames::System> system)
{
    for (size_t i = 0; i < NoteNames::Systems.size(); ++i) {
        if (system == NoteNames::Systems[i])
            return int(i) + 1;
    }
    return 0;
}

std::optional<NoteNames::System> NoteNamingOption::systemAt(int listIndex)
{
    // Place 0 and places past the end give no system, so the subtraction below stays in range: 1
    // is Systems[0].
    if (listIndex < 1 || size_t(listIndex) > NoteNames::Systems.size())
        return std::nullopt;
    return NoteNames::Systems[size_t(listIndex - 1)];
}

QStringList NoteNamingOption::systemLanguages()
{
    return QLocale::system().uiLanguages();
}

NoteNames::Naming NoteNamingOption::naming(const Choice &choice, const QStringList &languages)
{
    // The languages are looked up even when a system is chosen, because the argument of value_or
    // is evaluated first; the result is then dropped.
    return {choice.system.value_or(NoteNames::forLanguages(languages)), choice.octaves};
}

NoteNamingOption::Choice NoteNamingOption::stored()
{
    Choice choice;
    choice.system = systemAt(StoredSettings::value(StoredSettings::NoteNaming).toInt());
    // 1 is the place of "scientific" in OctavesTexts; otherwise the default of Choice, as taught,
    // stands.
    if (StoredSettings::value(StoredSettings::OctaveNumbering).toInt() == 1)
        choice.octaves = NoteNames::Octaves::Scientific;
    return choice;
}

void NoteNamingOption::store(const Choice &choice)
{
    StoredSettings::setValue(StoredSettings::NoteNaming, listIndex(choice.system));
    StoredSettings::setValue(StoredSettings::OctaveNumbering,
                             choice.octaves == NoteNames::Octaves::Scientific ? 1 : 0);
}
