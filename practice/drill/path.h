// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/drill/leitner.h"
#include "practice/drill/question.h"

#include <QList>

/// The way from a few notes to the whole grand staff, level by level, as teachers take it:
/// first the landmarks (middle C on both staves, the treble's G and the bass's F), then the
/// other Cs and the notes beside them, every line and space, one and then two ledger lines,
/// sharps, flats, and three and four ledger lines. Each level asks its own notes and those of
/// every level before it; it is mastered once every one of its notes is in MasteredBox or
/// above.
namespace Path {

constexpr int Levels = 11;
constexpr int MasteredBox = 3; ///< two quick right answers take a new note there

/// The notes the level asks, each staff's low to high, treble first; none outside 1..Levels.
QList<Question> questions(int level);
/// The notes the level adds to the one before it.
QList<Question> added(int level);

struct Mastery
{
    int mastered = 0; ///< notes in MasteredBox or above
    int total = 0;
    bool done() const { return total > 0 && mastered == total; }
    bool operator==(const Mastery &) const = default;
};
/// How many of the level's notes the boxes say are mastered.
Mastery mastery(int level, const Leitner &leitner);

} // namespace Path
