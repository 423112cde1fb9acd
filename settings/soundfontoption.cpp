// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/soundfontoption.h"

#include "music/sound/pianosound.h"
#include "settings/storedsettings.h"

// Settles which soundfont plays: the environment's first, then the stored choice, then the
// standard one. While the environment sets one, neither attach nor applyAndStore touches the
// sound.
QString SoundfontOption::stored()
{
    return StoredSettings::value(StoredSettings::Soundfont).toString().trimmed();
}

QString SoundfontOption::fromEnvironment()
{
    return SoundSetup::environmentSoundfont();
}

QString SoundfontOption::playedFor(const QString &chosen)
{
    return chosen.isEmpty() ? SoundSetup::standardSoundfont() : chosen;
}

void SoundfontOption::attach(PianoSound *sound)
{
    if (!sound || !fromEnvironment().isEmpty())
        return;
    // With nothing stored the sound keeps the soundfont it already has.
    if (const QString chosen = stored(); !chosen.isEmpty())
        sound->setSoundfont(chosen);
}

void SoundfontOption::applyAndStore(PianoSound *sound, const QString &chosen)
{
    StoredSettings::setValue(StoredSettings::Soundfont, chosen);
    // Comparing first avoids loading the same soundfont again, as when the choice is cleared while
    // the standard one plays.
    if (sound && fromEnvironment().isEmpty() && playedFor(chosen) != sound->soundfont())
        sound->setSoundfont(playedFor(chosen));
}
