// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/harmony.h"
#include "practice/drill/intervals.h"
#include "practice/drill/item.h"
#include "practice/drill/leitner.h"
#include "practice/drill/practicechoices.h"
#include "practice/drill/question.h"

#include <QList>
#include <QtGlobal>
#include <array>
#include <span>

/// The way from a few notes to the whole grand staff, and on to intervals and chords, level by
/// level, as teachers take it: first the landmarks (middle C on both staves, the treble's G and
/// the bass's F), then the other Cs and the notes beside them, every line and space, one and
/// then two ledger lines, sharps, flats, and three and four ledger lines; then the intervals,
/// harmonic before melodic, the second to the fifth before the sixth to the octave; then the
/// triads, in root position and in their inversions, and the seventh chords.
///
/// Each level asks what it adds and all that the levels before it of the same subject (notes,
/// intervals, triads, seventh chords) ask; a level of intervals or chords builds them on every
/// note of the note levels, the whole grand staff. A level is mastered once every one of its
/// items (a note as written, an interval by its kind, a chord by its quality and inversion) is
/// in MasteredBox or above.
namespace Path {

/// A note a level adds: a white key on a staff.
struct Written
{
    StaffLayout::Clef clef;
    int midi;
};

/// One level: what it adds to those before it, and what the learner is told it asks.
struct Level
{
    /// Of a level of notes, the white keys it adds; none where it adds both staves within
    /// `ledgerLines`, in the spellings `accidentals` gives.
    std::span<const Written> notes{};
    int ledgerLines = 0;
    PracticeChoices::Accidentals accidentals = PracticeChoices::Accidentals::None;
    /// What it asks, in PracticeTexts' words: "%1" and "%2" are the keys `named`, written.
    const char *text = nullptr;
    std::array<int, 2> named{};
    /// What it asks: notes, intervals, triads or seventh chords.
    PracticeChoices::Subject subject = PracticeChoices::Subject::Notes;
    /// Of a level of intervals, those it adds: in each of `ways` (harmonic, melodic up or
    /// down), each size from `semitones[0]` to `semitones[1]`.
    std::span<const Intervals::Ways> ways{};
    std::array<int, 2> semitones{};
    /// Of a level of chords, those it adds: each of `qualities` in the positions from
    /// `inversions[0]` to `inversions[1]` it has (0 is the root position).
    std::span<const Harmony::Quality> qualities{};
    std::array<int, 2> inversions{};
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

namespace Ways {
inline constexpr Intervals::Ways Harmonic[] = {Intervals::Ways::Harmonic};
inline constexpr Intervals::Ways Melodic[] = {Intervals::Ways::MelodicUp,
                                              Intervals::Ways::MelodicDown};
} // namespace Ways

namespace Qualities {
using Harmony::Quality;
inline constexpr Quality MajorAndMinor[] = {Quality::Major, Quality::Minor};
inline constexpr Quality DiminishedAndAugmented[] = {Quality::Diminished, Quality::Augmented};
/// The augmented triad's inversions sound as root positions of augmented triads: none asked.
inline constexpr Quality Invertible[] = {Quality::Major, Quality::Minor, Quality::Diminished};
inline constexpr Quality Sevenths[] = {Quality::DominantSeventh, Quality::MajorSeventh,
                                       Quality::MinorSeventh, Quality::HalfDiminishedSeventh,
                                       Quality::DiminishedSeventh};
/// Nor are the diminished seventh's, for the same reason.
inline constexpr Quality InvertibleSevenths[] = {Quality::DominantSeventh, Quality::MajorSeventh,
                                                 Quality::MinorSeventh,
                                                 Quality::HalfDiminishedSeventh};
} // namespace Qualities

// A table is easier read as one.
// clang-format off
using Subject = PracticeChoices::Subject;
/// The levels, the first first: every fact of each is here.
inline constexpr std::array<Level, 20> Table{{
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
    // Intervals and chords, on every note of the levels above.
    {.text = QT_TRANSLATE_NOOP("PracticeTexts", "harmonic intervals from the second to the fifth"),
     .subject = Subject::Intervals, .ways = Ways::Harmonic, .semitones = {1, 7}},
    {.text = QT_TRANSLATE_NOOP("PracticeTexts",
                               "melodic intervals, up and down, from the second to the fifth"),
     .subject = Subject::Intervals, .ways = Ways::Melodic,  .semitones = {1, 7}},
    {.text = QT_TRANSLATE_NOOP("PracticeTexts", "harmonic intervals from the sixth to the octave"),
     .subject = Subject::Intervals, .ways = Ways::Harmonic, .semitones = {8, 12}},
    {.text = QT_TRANSLATE_NOOP("PracticeTexts",
                               "melodic intervals, up and down, from the sixth to the octave"),
     .subject = Subject::Intervals, .ways = Ways::Melodic,  .semitones = {8, 12}},
    {.text = QT_TRANSLATE_NOOP("PracticeTexts", "major and minor triads in root position"),
     .subject = Subject::Triads,   .qualities = Qualities::MajorAndMinor, .inversions = {0, 0}},
    {.text = QT_TRANSLATE_NOOP("PracticeTexts", "diminished and augmented triads"),
     .subject = Subject::Triads,   .qualities = Qualities::DiminishedAndAugmented,
     .inversions = {0, 0}},
    {.text = QT_TRANSLATE_NOOP("PracticeTexts", "triads in their inversions"),
     .subject = Subject::Triads,   .qualities = Qualities::Invertible,    .inversions = {1, 2}},
    {.text = QT_TRANSLATE_NOOP("PracticeTexts", "seventh chords in root position"),
     .subject = Subject::Sevenths, .qualities = Qualities::Sevenths,      .inversions = {0, 0}},
    {.text = QT_TRANSLATE_NOOP("PracticeTexts", "seventh chords in their inversions"),
     .subject = Subject::Sevenths, .qualities = Qualities::InvertibleSevenths,
     .inversions = {1, 3}},
}};
// clang-format on

constexpr int Levels = int(Table.size());
/// A level's row; the first's outside 1..Levels.
constexpr const Level &level(int level)
{
    return Table[size_t(level >= 1 && level <= Levels ? level - 1 : 0)];
}
constexpr int MasteredBox = 3; ///< two quick right answers take a new item there

/// The notes the level asks, or builds its intervals or chords on, each staff's low to high,
/// treble first: every note of the levels of notes up to it. None below 1; beyond the last
/// level, the last's.
QList<Question> notes(int level);
/// What the level asks on `notes` (its notes(), or those read in a key): the notes
/// themselves, or the level's intervals or chords on them, within the ledger lines the notes
/// reach. None outside 1..Levels.
QList<Question> on(int level, const QList<Question> &notes);
/// What the level asks: on(level, notes(level)), beyond the last level the last's.
QList<Question> questions(int level);
/// What the level asks that the one before it does not.
QList<Question> added(int level);
/// The items the level asks, whose boxes say whether it is mastered, in the order of its row
/// and of the rows before it.
QList<Item> items(int level);

struct Mastery
{
    int mastered = 0; ///< items in MasteredBox or above
    int total = 0;
    bool done() const { return total > 0 && mastered == total; }
    bool operator==(const Mastery &) const = default;
};
/// How many of the level's items the boxes say are mastered.
Mastery mastery(int level, const Leitner &leitner);

} // namespace Path
