#pragma once

#include "practice/drill/question.h"

#include <QList>

/// What the learner chose to practise: which staves, how far onto ledger lines, which black
/// keys and how they are written, and how many notes a round has. The defaults suit a
/// beginner.
struct PracticeChoices
{
    enum class Staves { Treble, Bass, Both };
    enum class Accidentals { None, Sharps, Flats, Both };

    static constexpr int MaxLedgerLines = 4;
    static constexpr int RoundLengths[] = {10, 20, 50};

    Staves staves = Staves::Both;
    int ledgerLines = 2;
    Accidentals accidentals = Accidentals::None;
    int roundLength = 20;

    bool operator==(const PracticeChoices &) const = default;

    /// Every question the choices ask, low to high on each staff, treble first: each key a staff
    /// writes without an octave sign and within the ledger lines, in each spelling chosen.
    QList<Question> questions() const;
};
