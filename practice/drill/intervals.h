// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/drill/question.h"

#include <QList>
#include <optional>

/// Intervals as the drill asks them: two notes on one staff, from a second to an octave, each
/// on its own letter as a teacher writes it (a major third above E is G sharp, not A flat), the
/// two sounding together (harmonic) or one after the other, up or down (melodic).
namespace Intervals {

inline constexpr int Smallest = 1; ///< a minor second
inline constexpr int Largest = 12; ///< an octave

/// Which intervals are asked: those heard together, one after the other upwards or downwards,
/// or all three.
enum class Ways { Harmonic, MelodicUp, MelodicDown, All };

/// How many letters an interval of `semitones` spans above its first, in the spellings a
/// teacher gives it: a third two, a fifth four; the tritone either an augmented fourth (3) or a
/// diminished fifth (4), the fourth first.
QList<int> letterSteps(int semitones);

/// The note `semitones` above `from` (below it for a negative count), `steps` letters away, on
/// `from`'s staff at `place`; none where its letter would need a double sharp or flat, which
/// the staves do not write.
std::optional<WrittenNote> spelled(const WrittenNote &from, int semitones, int steps, int place);

/// Every interval on `notes` as their first note, in the ways chosen, whose second note the
/// staves show within `ledgerLines`: harmonic and upwards the first is the lower note,
/// downwards the upper one.
QList<Question> on(const QList<Question> &notes, Ways ways, int ledgerLines);

/// What an interval question is: its size in semitones, whether it is melodic, and whether it
/// goes down. A question of one note is none.
struct Kind
{
    int semitones = 0;
    bool melodic = false;
    bool down = false;
    bool operator==(const Kind &) const = default;
};
std::optional<Kind> kindOf(const Question &question);

} // namespace Intervals
