// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/drill/leitner.h"
#include "practice/drill/practicechoices.h"
#include "practice/drill/question.h"

#include <QList>
#include <QtGlobal>
#include <array>
#include <span>

/// The way from a few notes to the whole grand staff, level by level, as teachers take it:
/// first the landmarks (middle C on both staves, the treble's G and the bass's F), then the
/// other Cs and the notes beside them, every line and space, one and then two ledger lines,
/// sharps, flats, and three and four ledger lines. Each level asks its own notes and those of
/// every level before it; it is mastered once every one of its notes is in MasteredBox or
/// above.
namespace Path {

/// A note a level adds: a white key on a staff.
struct Written
{
    StaffLayout::Clef clef;
    int midi;
};

/// One level: the notes it adds to those before it, and what the learner is told it asks.
struct Level
{
    /// The white keys it adds; none where it adds both staves within `ledgerLines`, in the
    /// spellings `accidentals` gives.
    std::span<const Written> notes;
    int ledgerLines = 0;
    PracticeChoices::Accidentals accidentals = PracticeChoices::Accidentals::None;
    /// What it asks, in PracticeTexts' words: "%1" and "%2" are the keys `named`, written.
    const char *text = nullptr;
    std::array<int, 2> named{};
};

namespace Notes {
using StaffLayout::Clef;
inline constexpr Written Landmarks[] = {
    {Clef::Treble, 60}, {Clef::Treble, 67}, {Clef::Bass, 53}, {Clef::Bass, 60}};
inline constexpr Written OtherCs[] = {{Clef::Treble, 72}, {Clef::Bass, 48}};
inline constexpr Written BesideLandmarks[] = {
    {Clef::Treble, 59}, {Clef::Treble, 62}, {Clef::Treble, 65}, {Clef::Treble, 69},
    {Clef::Bass, 52},   {Clef::Bass, 55},   {Clef::Bass, 59},   {Clef::Bass, 62}};
inline constexpr Written BesideOtherCs[] = {
    {Clef::Treble, 71}, {Clef::Treble, 74}, {Clef::Bass, 47}, {Clef::Bass, 50}};
} // namespace Notes

// A table is easier read as one.
// clang-format off
/// The levels, the first first: every fact of each is here.
inline constexpr std::array<Level, 11> Table{{
    {Notes::Landmarks,       0, PracticeChoices::Accidentals::None,
     QT_TRANSLATE_NOOP("PracticeTexts", "middle C, the treble's %1 and the bass's %2"), {67, 53}},
    {Notes::OtherCs,         0, PracticeChoices::Accidentals::None,
     QT_TRANSLATE_NOOP("PracticeTexts", "the Cs an octave either side, %1 and %2"), {72, 48}},
    {Notes::BesideLandmarks, 0, PracticeChoices::Accidentals::None,
     QT_TRANSLATE_NOOP("PracticeTexts", "the notes beside middle C, %1 and %2"), {67, 53}},
    {Notes::BesideOtherCs,   0, PracticeChoices::Accidentals::None,
     QT_TRANSLATE_NOOP("PracticeTexts", "the notes beside %1 and %2"), {72, 48}},
    {{}, 0, PracticeChoices::Accidentals::None,
     QT_TRANSLATE_NOOP("PracticeTexts", "every line and space of both staves")},
    {{}, 1, PracticeChoices::Accidentals::None,
     QT_TRANSLATE_NOOP("PracticeTexts", "one ledger line above and below")},
    {{}, 2, PracticeChoices::Accidentals::None,
     QT_TRANSLATE_NOOP("PracticeTexts", "two ledger lines")},
    {{}, 2, PracticeChoices::Accidentals::Sharps,
     QT_TRANSLATE_NOOP("PracticeTexts", "sharps")},
    {{}, 2, PracticeChoices::Accidentals::Both,
     QT_TRANSLATE_NOOP("PracticeTexts", "flats")},
    {{}, 3, PracticeChoices::Accidentals::Both,
     QT_TRANSLATE_NOOP("PracticeTexts", "three ledger lines")},
    {{}, 4, PracticeChoices::Accidentals::Both,
     QT_TRANSLATE_NOOP("PracticeTexts", "four ledger lines: the whole grand staff")},
}};
// clang-format on

constexpr int Levels = int(Table.size());
/// A level's row; the first's outside 1..Levels.
constexpr const Level &level(int level)
{
    return Table[size_t(level >= 1 && level <= Levels ? level - 1 : 0)];
}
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
