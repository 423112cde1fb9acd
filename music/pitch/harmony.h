// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/notenames.h"

#include <QList>
#include <array>

/// What a set of notes sounding together is: an interval (two notes) or a chord (a triad or a
/// seventh chord, in root position or an inversion), found from the notes' MIDI numbers alone.
/// Pure; the words for them are HarmonyNames'.
namespace Harmony {

/// The chords recognised, by their stacked thirds above the root.
enum class Quality {
    Major,
    Minor,
    Diminished,
    Augmented,
    DominantSeventh,
    MajorSeventh,
    MinorSeventh,
    HalfDiminishedSeventh,
    DiminishedSeventh,
};
inline constexpr std::array Qualities{Quality::Major,
                                      Quality::Minor,
                                      Quality::Diminished,
                                      Quality::Augmented,
                                      Quality::DominantSeventh,
                                      Quality::MajorSeventh,
                                      Quality::MinorSeventh,
                                      Quality::HalfDiminishedSeventh,
                                      Quality::DiminishedSeventh};

/// The chord's notes above its root, in semitones: 3 for a triad, 4 for a seventh chord.
QList<int> semitonesAboveRoot(Quality quality);
bool isSeventh(Quality quality);
/// How many inversions the chord has: 2 for a triad, 3 for a seventh chord.
inline int inversions(Quality quality)
{
    return isSeventh(quality) ? 3 : 2;
}

struct Chord
{
    Quality quality = Quality::Major;
    int root = 0; ///< its pitch class, 0 (C) to 11 (B)
    /// How the root is written: Natural for a white key, else Sharp or Flat (see spelling()).
    NoteNames::Accidental rootSpelling = NoteNames::Accidental::Natural;
    /// Which of its notes is the lowest: 0 the root (root position), 1 the third (first
    /// inversion), 2 the fifth (second), 3 the seventh (third).
    int inversion = 0;
    bool operator==(const Chord &) const = default;
};

/// How a chord on a black key is spelt as a teacher writes it: each of its notes on its own
/// letter (root, third, fifth, seventh), with the root as a sharp and as a flat; the spelling
/// with fewer accidentals wins (a double sharp or flat counts two), and a tie goes to the sharp,
/// as the staves write a black key. So Db major (Db F Ab) rather than C# major (C# E# G#), but
/// C# minor (C# E G#), F# major, and Bb7. A white key's root is written as itself.
NoteNames::Accidental spelling(Quality quality, int root);

/// What is held, from the notes held (MIDI numbers, in any order, each once).
struct Held
{
    enum class Kind {
        Nothing,  ///< fewer than two notes
        Interval, ///< two notes: `semitones` apart
        Chord,    ///< three or more notes making `chord` (doubled notes allowed)
        Unnamed,  ///< three or more notes making no chord recognised: `notes` of them
    };
    Kind kind = Kind::Nothing;
    int notes = 0;
    int semitones = 0; ///< for an interval, from the lower note up
    Chord chord;       ///< for a chord
    bool operator==(const Held &) const = default;
};

/// Two notes are an interval, however far apart. Three or more are a chord when their pitch
/// classes are one of the Qualities; its root is found from the pitch classes and its inversion
/// from the lowest note. The augmented triad and the diminished seventh divide the octave
/// evenly, so any of their notes could be the root: the lowest one is taken (root position).
Held recognise(const QList<int> &notes);

} // namespace Harmony
