// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class PianoSound;

/// The soundfont the piano plays, as the user chose it in Settings: kept per user (section
/// "Sound", key "soundfont", a path; empty for Debian's standard one). SOLVARIO_SOUNDFONT, where
/// it is set, wins over the choice.
namespace SoundfontOption {

/// The soundfont chosen; empty: the standard one.
QString stored();
/// The soundfont SOLVARIO_SOUNDFONT sets, which plays whatever is chosen; empty where none is.
QString fromEnvironment();
/// The soundfont a choice plays: the standard one for none.
QString playedFor(const QString &chosen);

/// Gives the sound the stored choice before it starts, unless the environment sets one. A
/// null sound (a keyboard without one) is left alone.
void attach(PianoSound *sound);
/// Plays the choice at once, loaded in the background while the piano goes on sounding, and
/// stores it. Where the environment sets the soundfont, it is stored only.
void applyAndStore(PianoSound *sound, const QString &chosen);

} // namespace SoundfontOption
