// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/drill/answer.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QTimeZone>
#include <map>
#include <optional>

/// What the learner's answers say of them: for each key and each place on a staff, how
/// often its note was right at the first key and how fast it was found; and, day by day, how
/// many notes were found a minute. Computed from the answers themselves, never kept apart.
namespace Progress {

struct NoteStats
{
    int asked = 0;         ///< notes shown (first keys played)
    int right = 0;         ///< of those, right at the first key
    QList<qint64> foundMs; ///< the time to find each note found

    std::optional<double> rightShare() const;
    std::optional<qint64> medianMs() const;
};

/// A written place: a staff and a position on it (half spaces above its bottom line).
struct Place
{
    StaffLayout::Clef clef = StaffLayout::Clef::Treble;
    int position = 0;
    bool operator==(const Place &) const = default;
};
inline size_t qHash(const Place &place, size_t seed = 0)
{
    return qHashMulti(seed, int(place.clef), place.position);
}

struct Day
{
    QDate date;
    int found = 0;
    qint64 ms = 0; ///< the time the notes found took
    double perMinute() const { return ms > 0 ? found * 60000.0 / ms : 0; }
    bool operator==(const Day &) const = default;
};

struct Summary
{
    QHash<int, NoteStats> byKey;     ///< by MIDI note, however written
    QHash<Place, NoteStats> byPlace; ///< by where the note was written
    QList<Day> days;                 ///< the days with notes found, oldest first
};

/// The answers given at or after `since` (ms since 1970), days counted in `zone`.
Summary of(const QList<Answer> &answers, qint64 since, const QTimeZone &zone);

/// How a note's knowing is measured: how often it was right at the first key, or how fast it
/// was found (within QuickMs is as good as it gets, SlowMs or more as bad).
enum class Measure { RightAtFirstKey, TimeToFind };
inline constexpr qint64 QuickMs = 1000;
inline constexpr qint64 SlowMs = 5000;

/// How well a note is known, from 0 (never right, or slow) to 1 (always right, or quick);
/// none before it has been asked (or found, for the time).
std::optional<double> goodness(const NoteStats &stats, Measure measure);

/// The keys among `keys` that are known least well, weakest first and at most `count` of
/// them: only keys with something to measure, and not those known perfectly. A tie goes to the
/// lower key.
QList<int> weakest(const QHash<int, NoteStats> &byKey, const QSet<int> &keys, Measure measure,
                   int count);

/// A key played for a note that was not it, and how often.
struct Confusion
{
    Question asked;
    int played = 0;
    int times = 0;
    bool operator==(const Confusion &) const = default;
};
/// The wrong keys played most often for a note as written, at most `count` of them: most often
/// first, and of those the most recent first.
QList<Confusion> confusions(const QList<Answer> &answers, int count);

/// The families intervals are counted in, by their number: seconds (minor and major) first,
/// then thirds, fourths, the tritone, fifths, sixths, sevenths, octaves.
enum class IntervalFamily { Second, Third, Fourth, Tritone, Fifth, Sixth, Seventh, Octave };
IntervalFamily familyOf(int semitones);
/// How often each family's intervals were right at the first key (or name), by family, of the
/// answers to intervals; families never asked are left out.
std::map<IntervalFamily, NoteStats> byIntervalFamily(const QList<Answer> &answers);

/// The same for chords, by their quality (Harmony::Quality), whatever their inversion.
std::map<int, NoteStats> byChordQuality(const QList<Answer> &answers);

/// The answers given in a mode: each mode's progress is its own.
QList<Answer> inMode(const QList<Answer> &answers, Answer::Mode mode);

/// The answers to the questions given, at or after `since`.
QList<Answer> within(const QList<Answer> &answers, const QList<Question> &questions, qint64 since);

} // namespace Progress
