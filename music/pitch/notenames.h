// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>

/// Note names as learners of each language write and say them: English letters (C D E … B),
/// German letters (… A H, with Cis/Des and B for B flat), and fixed do (Do Ré Mi … in French;
/// Do Re Mi … in Italian and Spanish; Dó Ré Mi … in Portuguese), where Do is always C. Pure
/// functions of a naming system; which one is in use is the caller's to say.
namespace NoteNames {

enum class System { English, German, French, Italian, Spanish, Portuguese };
inline constexpr std::array Systems{System::English, System::German,  System::French,
                                    System::Italian, System::Spanish, System::Portuguese};

/// How octaves are numbered.
enum class Octaves {
    /// As the system's learners are taught: middle C is C4 in English and German (German
    /// lessons also call it the one-line c, c¹), and Do3 in the fixed-do languages.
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
