// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/notenames.h"
#include "music/pitch/pitch.h"
#include "practice/practicemodes.h"

#include <QString>
#include <QVariant>
#include <array>
#include <span>

/// Everything Solvario keeps between runs, in one table: each key with its group (the store's
/// section), how its text reads, its default and what it may hold. Every read and every write
/// of a stored setting goes through here, under the program's title; nothing else names a
/// section or a key.
///
/// A stored text that does not read as its kind says, or lies outside what the entry allows,
/// counts as missing: the default applies.
namespace StoredSettings {

/// How an entry's text reads, and the value it gives.
enum class Kind {
    Twips,     ///< a window's position: a single-precision number of twips (float)
    Length,    ///< a window's width or height: the same, above zero (float)
    NonZero,   ///< on when the text is a number other than zero (bool)
    RoundedOn, ///< on when the number, rounded half to even, is not zero (bool)
    Choice,    ///< one of the texts listed, any case, blanks around ignored: its index (int)
    Whole,     ///< a whole number from `low` to `high`; one of the texts listed, if any (int)
    Text,      ///< any text, as it is (QString); its owner reads it
    Wholes,    ///< whole numbers from `low` to `high` apart by blanks, none at all too (QList<int>)
};

struct Entry
{
    const char *group;
    const char *key;
    Kind kind;
    const char *defaultText; ///< what the reader passes to the store as its default
    double low = 0;          ///< the least value (Whole, Twips); a Length lies above it
    double high = 0;         ///< the greatest value (Whole, Twips, Length)
    std::span<const char *const> choices = {};

    QString groupName() const { return QString::fromLatin1(group); }
    QString keyName() const { return QString::fromLatin1(key); }
};

// The texts an entry may hold, where it lists them.
inline constexpr std::array<const char *, 2> SpellingTexts{"sharps", "flats"};
inline constexpr std::array<const char *, 3> StavesTexts{"treble", "bass", "both"};
inline constexpr std::array<const char *, 4> AccidentalsTexts{"none", "sharps", "flats", "both"};
inline constexpr std::array<const char *, 3> RoundLengthTexts{"10", "20", "50"};
inline constexpr std::array<const char *, 8> NotesTexts{
    "path", "range", "picked", "landmarks", "middle_c", "lines", "spaces", "ledger_lines"};
inline constexpr std::array<const char *, 3> NotesAtOnceTexts{"1", "4", "8"};
inline constexpr std::array<const char *, 4> SubjectTexts{"notes", "intervals", "triads",
                                                          "sevenths"};
inline constexpr std::array<const char *, 4> IntervalsTexts{"harmonic", "melodic_up",
                                                            "melodic_down", "all"};
inline constexpr auto ModeTexts = PracticeModes::SettingTexts;
inline constexpr std::array<const char *, 8> GoalTexts{"none",   "10/min", "20/min", "30/min",
                                                       "40/min", "80%",    "90%",    "100%"};

/// The levels of the practice path (Path::Levels); the path only grows, so a level stored by
/// an earlier version is still the same level.
inline constexpr double PracticeLevels = 20;
/// The most sharps or flats of a key signature.
inline constexpr double MostSharpsOrFlats = 5;
/// The keys of the piano, as MIDI notes.
inline constexpr double LowestKey = Pitch::PianoLowest;
inline constexpr double HighestKey = Pitch::PianoHighest;
// "automatic" first, then the naming systems in the order of NoteNames::Table.
inline constexpr std::array<const char *, NoteNames::Table.size() + 1> NoteNamesTexts = [] {
    std::array<const char *, NoteNames::Table.size() + 1> texts{"automatic"};
    for (size_t i = 0; i < NoteNames::Table.size(); ++i)
        texts[i + 1] = NoteNames::Table[i].setting;
    return texts;
}();
inline constexpr std::array<const char *, 2> OctavesTexts{"taught", "scientific"};

/// No screen is a million twips (about 17 metres at 96 dpi) from the origin.
inline constexpr double FarthestTwips = 1'000'000;

// A table is easier read as one.
// clang-format off
//                      group       key             kind             default   low             high           choices
// The main window's outer frame, in twips, saved when it closes.
inline constexpr Entry MainLeft  {"Settings", "MainLeft",     Kind::Twips,     "0",     -FarthestTwips, FarthestTwips};
inline constexpr Entry MainTop   {"Settings", "MainTop",      Kind::Twips,     "0",     -FarthestTwips, FarthestTwips};
inline constexpr Entry MainWidth {"Settings", "MainWidth",    Kind::Length,    "13170", 0,              FarthestTwips};
inline constexpr Entry MainHeight{"Settings", "MainHeight",   Kind::Length,    "6975",  0,              FarthestTwips};
// Whether the keyboard marks middle C, "1" or "0". The main window's start-up and the settings
// dialog read it each in its own way, with defaults of their own.
inline constexpr Entry MiddleCAtStartup{"Startup", "middle_c", Kind::NonZero,  "0"};
inline constexpr Entry MiddleCAtDialog {"Startup", "middle_c", Kind::RoundedOn, "1"};
// How notes are named everywhere: the naming system (automatic follows the system's language)
// and how octaves are numbered.
inline constexpr Entry NoteNaming     {"Notes", "names",   Kind::Choice,    "automatic", 0, 0, NoteNamesTexts};
inline constexpr Entry OctaveNumbering{"Notes", "octaves", Kind::Choice,    "taught",    0, 0, OctavesTexts};
// How the main window's staves write black keys.
inline constexpr Entry BlackKeys {"Staff",    "black_keys",   Kind::Choice,    "sharps", 0, 0, SpellingTexts};
// The practice choices.
inline constexpr Entry PracticeStaves     {"Practice", "staves",       Kind::Choice, "both", 0,  0,  StavesTexts};
inline constexpr Entry PracticeLedgerLines{"Practice", "ledger_lines", Kind::Whole,  "2",    0,  4};
inline constexpr Entry PracticeAccidentals{"Practice", "accidentals",  Kind::Choice, "none", 0,  0,  AccidentalsTexts};
inline constexpr Entry PracticeRoundLength{"Practice", "round_length", Kind::Whole,  "20",   10, 50, RoundLengthTexts};
// Which notes: the path's level (and the highest reached), a range on each staff (its lowest
// and highest key; 0 as far as the ledger lines reach), keys picked on each staff, or a set.
inline constexpr Entry PracticeNotes       {"Practice", "notes",         Kind::Choice, "path", 0, 0, NotesTexts};
inline constexpr Entry PracticeLevel       {"Practice", "level",         Kind::Whole,  "1",    1, PracticeLevels};
inline constexpr Entry PracticeLevelReached{"Practice", "level_reached", Kind::Whole,  "1",    1, PracticeLevels};
inline constexpr Entry PracticeTrebleFrom  {"Practice", "treble_from",   Kind::Whole,  "0",    0, HighestKey};
inline constexpr Entry PracticeTrebleTo    {"Practice", "treble_to",     Kind::Whole,  "0",    0, HighestKey};
inline constexpr Entry PracticeBassFrom    {"Practice", "bass_from",     Kind::Whole,  "0",    0, HighestKey};
inline constexpr Entry PracticeBassTo      {"Practice", "bass_to",       Kind::Whole,  "0",    0, HighestKey};
inline constexpr Entry PracticeTrebleKeys  {"Practice", "treble_keys",   Kind::Wholes, "",     LowestKey, HighestKey};
inline constexpr Entry PracticeBassKeys    {"Practice", "bass_keys",     Kind::Wholes, "",     LowestKey, HighestKey};
// The goal of a round: so many notes a minute, or right at the first key.
inline constexpr Entry PracticeGoal        {"Practice", "goal",          Kind::Choice, "none", 0, 0, GoalTexts};
// How a note is asked, and the key it is read in: sharps above zero, flats below.
inline constexpr Entry PracticeMode        {"Practice", "mode",          Kind::Choice, "find_the_key", 0, 0, ModeTexts};
inline constexpr Entry PracticeKeySignature{"Practice", "key_signature", Kind::Whole,  "0",    -MostSharpsOrFlats, MostSharpsOrFlats};
inline constexpr Entry PracticeNotesAtOnce {"Practice", "notes_at_once", Kind::Whole,  "1",    1, 8, NotesAtOnceTexts};
// What is asked on the notes chosen, each note or the intervals on them, and which intervals.
inline constexpr Entry PracticeSubject     {"Practice", "subject",       Kind::Choice, "notes", 0, 0, SubjectTexts};
inline constexpr Entry PracticeIntervals   {"Practice", "intervals",     Kind::Choice, "all",   0, 0, IntervalsTexts};
// The MIDI sources the user joined beyond the keyboards, and the keyboards left out, by client
// and port name (settings/midisourcestext.h).
inline constexpr Entry MidiJoined {"MIDI",     "joined",       Kind::Text,      ""};
inline constexpr Entry MidiLeftOut{"MIDI",     "left_out",     Kind::Text,      ""};
// The soundfont the piano plays, as a path; empty: Debian's standard one. SOLVARIO_SOUNDFONT
// wins over it.
inline constexpr Entry Soundfont  {"Sound",    "soundfont",    Kind::Text,      ""};
// Whether every key carries its name, "1" or "0"; only the C keys do otherwise.
inline constexpr Entry KeyNames   {"Keyboard", "key_names",    Kind::NonZero,   "0"};

/// Every entry, in the order above.
inline constexpr std::array All{&MainLeft, &MainTop, &MainWidth, &MainHeight,
                                &MiddleCAtStartup, &MiddleCAtDialog, &NoteNaming,
                                &OctaveNumbering, &BlackKeys,
                                &PracticeStaves, &PracticeLedgerLines, &PracticeAccidentals,
                                &PracticeRoundLength, &PracticeNotes, &PracticeLevel,
                                &PracticeLevelReached, &PracticeTrebleFrom, &PracticeTrebleTo,
                                &PracticeBassFrom, &PracticeBassTo, &PracticeTrebleKeys,
                                &PracticeBassKeys, &PracticeGoal, &PracticeMode,
                                &PracticeKeySignature, &PracticeNotesAtOnce, &PracticeSubject,
                                &PracticeIntervals, &MidiJoined, &MidiLeftOut,
                                &Soundfont, &KeyNames};
// clang-format on

/// The value a text gives the entry: float, bool, int or text as its kind says; invalid (an empty
/// QVariant) when the text counts as missing.
QVariant fromText(const Entry &entry, const QString &text);
/// The text that stores a value: the inverse of fromText for every value it gives.
QString toText(const Entry &entry, const QVariant &value);

/// The entry's stored value, or its default's.
QVariant value(const Entry &entry);
/// The entry's stored text, unchanged; its default text when nothing is stored.
QString text(const Entry &entry);
/// Stores a value. False when the store could not keep it (the store logs why).
bool setValue(const Entry &entry, const QVariant &value);

} // namespace StoredSettings
