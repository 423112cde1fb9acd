// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

/// Note names as learners of each language write and say them: English letters (C D E … B),
/// German letters (… A H, with Cis/Des and B for B flat), Dutch letters (… A B, with Cis/Des
/// and Bes), and fixed do (Do Ré Mi … in French; Do Re Mi … in Italian and Spanish; Dó Ré Mi …
/// in Portuguese; До Ре Ми … in Russian; ド レ ミ … in Japanese), where Do is always C. Pure
/// functions of a naming system; which one is in use is the caller's to say.
namespace NoteNames {

/// The naming systems, in the order of Table.
enum class System {
    English,
    German,
    French,
    Italian,
    Spanish,
    Portuguese,
    Dutch,
    Russian,
    Japanese,
};

/// Everything that tells one naming system from the others. A new system is a row of Table
/// (and a name in System), its words in the translations and a line in the help.
struct Row
{
    System system;
    /// What the settings keep for it: once released, never changed, or the choice is lost.
    const char *setting;
    /// Its line in Settings' list, "%1" its first names (frmSettings' words).
    const char *label;
    std::array<const char *, 7> letters; ///< C D E F G A B, in UTF-8
    const char *sharp;                   ///< after a letter, as written
    const char *flat;
    /// A letter's flat where it is not the letter and `flat` (German Es, As, B); else none.
    std::array<const char *, 7> ownFlats;
    const char *spokenSharp; ///< after a letter, as said: " sharp", " dièse"
    const char *spokenFlat;
    const char *spokenOr; ///< between a black key's two spellings
    int middleCOctave;    ///< as the system's learners are taught
    /// Named by syllables from Do (fixed do), told apart by their first three; else by letters,
    /// told apart by their last.
    bool fixedDo;
    /// The languages (codes apart by blanks) whose lessons use it, for the automatic choice.
    const char *languages;
    /// The system whose letters write a chord symbol's root: its own where its learners write
    /// "Sol7", "Fis7"; letters where they name notes by syllables but write chords in letters.
    System chordRoots;
    /// Its symbols of the seventh chords after the root: dominant, major, minor,
    /// half-diminished and diminished.
    std::array<const char *, 5> sevenths;
    /// Writes a minor triad's root in lower case, as its minor keys are ("c-Moll").
    bool minorInLowerCase;
};

/// The seventh chords' symbols as most lessons write them: G7, Cmaj7, Am7, Bm7b5, Bdim7.
inline constexpr std::array<const char *, 5> Sevenths{"7", "maj7", "m7", "m7b5", "dim7"};

// A table is easier read as one.
// clang-format off
inline constexpr std::array<Row, 9> Table{{
    {System::English, "english", QT_TRANSLATE_NOOP("frmSettings", "English: %1"),
     {"C", "D", "E", "F", "G", "A", "B"}, "#", "b", {},
     " sharp", " flat", " or ", 4, false, "en", System::English, Sevenths, false},
    // German names its accidentals by syllables; three flats are words of their own.
    {System::German, "german", QT_TRANSLATE_NOOP("frmSettings", "German: %1"),
     {"C", "D", "E", "F", "G", "A", "H"}, "is", "es", {nullptr, nullptr, "Es", nullptr, nullptr, "As", "B"},
     "is", "es", " oder ", 4, false, "de da nb nn no sv fi cs sk pl hu sl", System::German, Sevenths, true},
    {System::French, "french", QT_TRANSLATE_NOOP("frmSettings", "French: %1"),
     {"Do", "Ré", "Mi", "Fa", "Sol", "La", "Si"}, "#", "b", {},
     " dièse", " bémol", " ou ", 3, true, "fr", System::French, Sevenths, false},
    {System::Italian, "italian", QT_TRANSLATE_NOOP("frmSettings", "Italian: %1"),
     {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"}, "#", "b", {},
     " diesis", " bemolle", " o ", 3, true, "it", System::Italian, Sevenths, false},
    {System::Spanish, "spanish", QT_TRANSLATE_NOOP("frmSettings", "Spanish: %1"),
     {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"}, "#", "b", {},
     " sostenido", " bemol", " o ", 3, true, "es ca gl", System::Spanish, Sevenths, false},
    {System::Portuguese, "portuguese", QT_TRANSLATE_NOOP("frmSettings", "Portuguese: %1"),
     {"Dó", "Ré", "Mi", "Fá", "Sol", "Lá", "Si"}, "#", "b", {},
     " sustenido", " bemol", " ou ", 3, true, "pt", System::Portuguese, Sevenths, false},
    // Dutch takes German's syllables but keeps B for B natural: its flat is Bes.
    {System::Dutch, "dutch", QT_TRANSLATE_NOOP("frmSettings", "Dutch: %1"),
     {"C", "D", "E", "F", "G", "A", "B"}, "is", "es", {nullptr, nullptr, "Es", nullptr, nullptr, "As", nullptr},
     "is", "es", " of ", 4, false, "nl", System::Dutch, Sevenths, false},
    // Russian schools number octaves from the first (первая), middle C's: До1; below it the
    // small (малая) octave, 0, the great (большая), -1, and so down to the subcontra octave, -3.
    // Its chord symbols take the letters Russian theory names notes by, German's: G7, Hm7b5 and
    // B7 for B flat, where an English B would read as B flat.
    {System::Russian, "russian", QT_TRANSLATE_NOOP("frmSettings", "Russian: %1"),
     {"До", "Ре", "Ми", "Фа", "Соль", "Ля", "Си"}, "#", "b", {},
     "-диез", "-бемоль", " или ", 1, true, "ru", System::German, Sevenths, false},
    // Japanese lessons name notes ド レ ミ but write chord symbols in English letters: G7,
    // Bm7(b5).
    {System::Japanese, "japanese", QT_TRANSLATE_NOOP("frmSettings", "Japanese: %1"),
     {"ド", "レ", "ミ", "ファ", "ソ", "ラ", "シ"}, "#", "b", {},
     "シャープ", "フラット", " または ", 4, true, "ja", System::English, {"7", "maj7", "m7", "m7(b5)", "dim7"}, false},
}};
// clang-format on

/// A system's row.
constexpr const Row &row(System system)
{
    return Table[size_t(system)];
}

/// Every system, in the order of Table.
inline constexpr std::array<System, Table.size()> Systems = [] {
    std::array<System, Table.size()> systems{};
    for (size_t i = 0; i < Table.size(); ++i)
        systems[i] = Table[i].system;
    return systems;
}();
// Each row stands at its system's place.
constexpr bool rowsInPlace()
{
    for (size_t i = 0; i < Table.size(); ++i) {
        if (size_t(Table[i].system) != i)
            return false;
    }
    return true;
}
static_assert(rowsInPlace());
// A chord symbol's root is written in a system that writes its own.
constexpr bool chordRootsOwn()
{
    for (const Row &r : Table) {
        if (Table[size_t(r.chordRoots)].chordRoots != r.chordRoots)
            return false;
    }
    return true;
}
static_assert(chordRootsOwn());

/// How octaves are numbered.
enum class Octaves {
    /// As the system's learners are taught: middle C is C4 in English, German and Dutch
    /// (German lessons also call it the one-line c, c¹), Do3 in the Romance fixed-do languages,
    /// До1 in Russian (the first octave) and ド4 in Japanese.
    AsTaught,
    /// Scientific pitch notation in every system: middle C is 4.
    Scientific,
};

struct Naming
{
    System system = System::English;
    Octaves octaves = Octaves::AsTaught;
    bool operator==(const Naming &) const = default;
};

/// How a note is written: a white key as itself, a black key as the sharp of the white key
/// below or the flat of the white key above.
enum class Accidental { Natural, Sharp, Flat };

/// A key's name for a pitch class 0..11, a black key with both spellings: "C#/Db",
/// "Cis/Des", "Do#/Réb"; empty outside 0..11.
QString keyName(int pitchClass, System system);

/// The octave a note is shown in: floor(note / 12) - 1 for middle C = 4, one less where
/// middle C is 3. Any 64-bit note gives its octave.
qint64 octave(qint64 note, const Naming &naming);
/// The octave number of middle C.
int middleCOctave(const Naming &naming);

/// A note as written with one accidental, without its octave: "C#", "Db", "Cis", "Des", "B"
/// (German B flat), "H", "Do#", "Réb". A white key asked for as a sharp or a flat, or a black
/// key asked for as a natural, is written with its sharp (black) or as itself (white).
QString written(int note, Accidental accidental, System system);
/// A letter (C = 0 … B = 6) with a sign, as written, whichever key it names: "Fis", "Eis",
/// "Ces", "B" (German B flat), "Mi#", "Dob".
QString writtenLetter(int letter, Accidental accidental, System system);
/// The same with its octave: "C#4", "Do#3".
QString writtenWithOctave(int note, Accidental accidental, const Naming &naming);

/// What a speech synthesizer reads well: one spelling ("C sharp 4", "Do dièse 3", "Cis 4"),
/// or a key with both spellings of a black key ("C sharp 4 or D flat 4", "Do dièse 3 ou Ré
/// bémol 3"), in the words of the system's language.
QString spoken(int note, Accidental accidental, const Naming &naming);
QString spokenKey(int note, const Naming &naming);

/// A key as a listener hears it named: a white key as written with its octave ("C4", "Do3",
/// "H4"), a black key with both spellings said ("C sharp 4 or D flat 4").
QString spokenName(int note, const Naming &naming);
/// The same with its MIDI number: "G sharp 4 or A flat 4, MIDI 68", "Do3, MIDI 60".
QString spokenNote(int note, const Naming &naming);

/// The names of the seven white keys, from C: "C" … "B", "C" … "H", "Do" … "Si".
QStringList letters(System system);

/// The system a language's learners use, from a list of languages in order of preference as
/// Qt reads them from the environment ("fr-FR", "de", "en-US"); English where none fits.
System forLanguages(const QStringList &languages);

} // namespace NoteNames
