// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/practicesettings.h"

#include "settings/storedsettings.h"

namespace {

// Gives each practice setting its entry in the settings table, so that the accessors of the class
// need no section or key of their own. The single accessors serve Choice and Whole entries, the
// list ones the Wholes entries TrebleKeys and BassKeys.
const StoredSettings::Entry &entryOf(PracticeSetting which)
{
    using namespace StoredSettings;
    switch (which) {
    case PracticeSetting::Staves:
        return PracticeStaves;
    case PracticeSetting::LedgerLines:
        return PracticeLedgerLines;
    case PracticeSetting::Accidentals:
        return PracticeAccidentals;
    case PracticeSetting::Notes:
        return PracticeNotes;
    case PracticeSetting::Level:
        return PracticeLevel;
    case PracticeSetting::LevelReached:
        return PracticeLevelReached;
    case PracticeSetting::TrebleFrom:
        return PracticeTrebleFrom;
    case PracticeSetting::TrebleTo:
        return PracticeTrebleTo;
    case PracticeSetting::BassFrom:
        return PracticeBassFrom;
    case PracticeSetting::BassTo:
        return PracticeBassTo;
    case PracticeSetting::TrebleKeys:
        return PracticeTrebleKeys;
    case PracticeSetting::BassKeys:
        return PracticeBassKeys;
    case PracticeSetting::Goal:
        return PracticeGoal;
    case PracticeSetting::Mode:
        return PracticeMode;
    case PracticeSetting::KeySignature:
        return PracticeKeySignature;
    case PracticeSetting::NotesAtOnce:
        return PracticeNotesAtOnce;
    case PracticeSetting::Subject:
        return PracticeSubject;
    case PracticeSetting::Intervals:
        return PracticeIntervals;
    // Leaves the switch for the return below it, so the function ends in a valid reference even
    // for a value that matches no case.
    case PracticeSetting::RoundLength:
        break;
    }
    return PracticeRoundLength;
}

} // namespace

int StoredPracticeSettings::value(PracticeSetting which) const
{
    // A Choice gives its index and a Whole the number itself: Staves at its default "both" reads
    // as 2, RoundLength at its default "20" as 20, not as its place in the list.
    return StoredSettings::value(entryOf(which)).toInt();
}

void StoredPracticeSettings::setValue(PracticeSetting which, int value)
{
    // For a Choice the value must be an index into its texts, because toText looks the text up by
    // it.
    StoredSettings::setValue(entryOf(which), value);
}

QList<int> StoredPracticeSettings::values(PracticeSetting which) const
{
    return StoredSettings::value(entryOf(which)).value<QList<int>>();
}

void StoredPracticeSettings::setValues(PracticeSetting which, const QList<int> &values)
{
    // Wrapped as QList<int>, the type toText takes out again for a Wholes entry; an empty list is
    // stored as an empty text.
    StoredSettings::setValue(entryOf(which), QVariant::fromValue(values));
}
