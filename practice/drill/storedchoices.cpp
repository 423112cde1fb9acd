#include "practice/drill/storedchoices.h"

namespace StoredChoices {

PracticeChoices read(const PracticeSettings &settings)
{
    PracticeChoices choices;
    choices.staves = PracticeChoices::Staves(settings.value(PracticeSetting::Staves));
    choices.ledgerLines = settings.value(PracticeSetting::LedgerLines);
    choices.accidentals =
        PracticeChoices::Accidentals(settings.value(PracticeSetting::Accidentals));
    choices.roundLength = settings.value(PracticeSetting::RoundLength);
    return choices;
}

void write(const PracticeChoices &choices, PracticeSettings &settings)
{
    settings.setValue(PracticeSetting::Staves, int(choices.staves));
    settings.setValue(PracticeSetting::LedgerLines, choices.ledgerLines);
    settings.setValue(PracticeSetting::Accidentals, int(choices.accidentals));
    settings.setValue(PracticeSetting::RoundLength, choices.roundLength);
}

} // namespace StoredChoices
