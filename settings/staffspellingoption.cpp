// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/staffspellingoption.h"

#include "controls/staffspelling.h"
#include "settings/storedsettings.h"

using StaffLayout::Spelling;

namespace {

// The stored choice is an index into StoredSettings::SpellingTexts.
Spelling fromIndex(int index)
{
    // Any index but 1 reads as sharps. This and toIndex must keep to the order of SpellingTexts,
    // where "flats" is 1.
    return index == 1 ? Spelling::Flat : Spelling::Sharp;
}

int toIndex(Spelling spelling)
{
    return spelling == Spelling::Flat ? 1 : 0;
}

} // namespace

void StaffSpellingOption::attach(QObject *owner, const QList<QWidget *> &staves)
{
    using StoredSettings::BlackKeys;
    // One object serves all the staves, so they share a single choice.
    auto *spelling = new StaffSpelling(fromIndex(StoredSettings::value(BlackKeys).toInt()), owner);
    for (QWidget *staff : staves)
        spelling->attach(staff);
    // Stores through toIndex, since a Choice entry takes an index: Flat goes in as 1 and is kept
    // as "flats".
    QObject::connect(spelling, &StaffSpelling::chosen, owner,
                     [](Spelling chosen) { StoredSettings::setValue(BlackKeys, toIndex(chosen)); });
}
