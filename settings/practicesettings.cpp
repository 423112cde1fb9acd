#include "settings/practicesettings.h"

#include "settings/storedsettings.h"

namespace {

const StoredSettings::Entry &entryOf(PracticeSetting which)
{
    switch (which) {
    case PracticeSetting::Staves:
        return StoredSettings::PracticeStaves;
    case PracticeSetting::LedgerLines:
        return StoredSettings::PracticeLedgerLines;
    case PracticeSetting::Accidentals:
        return StoredSettings::PracticeAccidentals;
    case PracticeSetting::RoundLength:
        break;
    }
    return StoredSettings::PracticeRoundLength;
}

} // namespace

int StoredPracticeSettings::value(PracticeSetting which) const
{
    return StoredSettings::value(entryOf(which)).toInt();
}

void StoredPracticeSettings::setValue(PracticeSetting which, int value)
{
    StoredSettings::setValue(entryOf(which), value);
}
