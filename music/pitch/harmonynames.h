// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/harmony.h"
#include "music/pitch/notenames.h"

#include <QString>

/// Intervals and chords named as learners are taught them, in the language in use (the texts
/// are tr() texts of the context "HarmonyNames", translated in translations/*.ts) with the root
/// written in a naming system (NoteNames::written()). The one place these names are made.
namespace HarmonyNames {

/// An interval by its semitones: "Unison", "Minor second" … "Major seventh", "Octave", the
/// tritone as "Tritone". Beyond the octave, the interval within it and the octaves added:
/// "Major third plus an octave", "Perfect fifth plus 2 octaves", "3 octaves".
QString interval(int semitones);

/// A chord: a triad in words ("C major", "Db minor", "B diminished", "C augmented"; German
/// "C-Dur", "des-Moll"), a seventh chord by its symbol ("G7", "Cmaj7", "Am7", "Bm7b5",
/// "Bdim7"), an inversion added after a comma ("C major, first inversion"). What the naming's
/// row says goes: the German naming writes a minor triad's root in lower case, as German keys
/// are ("c-Moll", "fis-Moll"); a seventh chord's root is in the letters its learners write
/// chord symbols with ("G7" in the Japanese naming, "Sol7" in the French) and its symbol the
/// naming's ("Bm7(b5)" in the Japanese).
QString chord(const Harmony::Chord &chord, NoteNames::System system);

/// The line for what is held: an interval's or a chord's name, "%n notes" for notes that make
/// no chord recognised, and nothing for fewer than two.
QString held(const Harmony::Held &held, NoteNames::System system);

} // namespace HarmonyNames
