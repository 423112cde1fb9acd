// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/harmony.h"
#include "practice/drill/question.h"

#include <QList>
#include <optional>

/// Chords as the drill asks them: a triad or a seventh chord in close position on one staff,
/// its lowest note one of the notes chosen, in root position or an inversion, each note on its
/// own letter in thirds from the root, the root spelt as Harmony::spelling() spells it. The
/// augmented triad and the diminished seventh, whose inversions sound as root positions of other
/// chords, are asked in root position only.
namespace Chords {

/// Every chord of the kind chosen (triads, or seventh chords) built up from each of `notes`
/// whose notes the staves show within `ledgerLines`, none needing a double sharp or flat.
QList<Question> on(const QList<Question> &notes, bool sevenths, int ledgerLines);

/// What a chord question is: its quality and inversion. A question of fewer than three notes
/// is none.
struct Kind
{
    Harmony::Quality quality = Harmony::Quality::Major;
    int inversion = 0;
    bool operator==(const Kind &) const = default;
};
std::optional<Kind> kindOf(const Question &question);

} // namespace Chords
