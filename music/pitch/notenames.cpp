// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/pitch/notenames.h"

#include "music/pitch/pitch.h"

namespace NoteNames {
namespace {

struct Words
{
    std::array<const char *, 7> letters; // C D E F G A B, in UTF-8
    const char *sharp;                   // after a letter, as written
    const char *flat;
    const char *spokenSharp; // after a letter, as said: " sharp", " dièse"
    const char *spokenFlat;
    const char *spokenOr; // between a black key's two spellings
    int middleCOctave;    // as the system's learners are taught
};

// German names its accidentals by syllables, which is why it is written out whole below.
const Words &words(System system)
{
    static const Words English{
        {"C", "D", "E", "F", "G", "A", "B"}, "#", "b", " sharp", " flat", " or ", 4};
    static const Words German{
        {"C", "D", "E", "F", "G", "A", "H"}, "is", "es", "is", "es", " oder ", 4};
    static const Words French{
        {"Do", "Ré", "Mi", "Fa", "Sol", "La", "Si"}, "#", "b", " dièse", " bémol", " ou ", 3};
    static const Words Italian{
        {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"}, "#", "b", " diesis", " bemolle", " o ", 3};
    static const Words Spanish{
        {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"}, "#", "b", " sostenido", " bemol", " o ", 3};
    static const Words Portuguese{
        {"Dó", "Ré", "Mi", "Fá", "Sol", "Lá", "Si"}, "#", "b", " sustenido", " bemol", " ou ", 3};
    switch (system) {
    case System::German:
        return German;
    case System::French:
        return French;
    case System::Italian:
        return Italian;
    case System::Spanish:
        return Spanish;
    case System::Portuguese:
        return Portuguese;
    case System::English:
        break;
    }
    return English;
}

// The German sharps and flats that are not the letter with "is" or "es" added.
QString germanSpelling(int letter, Accidental accidental)
{
    if (accidental == Accidental::Flat) {
        switch (letter) {
        case 2:
            return QStringLiteral("Es");
        case 5:
            return QStringLiteral("As");
        case 6:
            return QStringLiteral("B");
        }
    }
    return {};
}

// The white key a spelling is written on, and its accidental as actually used. A black key's
// flat is on the white key above it, always within its octave.
std::pair<int, Accidental> spelling(int note, Accidental accidental)
{
    if (!Pitch::isBlack(note))
        return {Pitch::letter(note), Accidental::Natural};
    if (accidental == Accidental::Flat)
        return {(Pitch::letter(note) + 1) % 7, Accidental::Flat};
    return {Pitch::letter(note), Accidental::Sharp};
}

QString spelt(int note, Accidental accidental, System system, bool spokenForm)
{
    const Words &w = words(system);
    const auto [letter, used] = spelling(note, accidental);
    if (system == System::German) {
        if (const QString irregular = germanSpelling(letter, used); !irregular.isEmpty())
            return irregular;
    }
    QString text = QString::fromUtf8(w.letters[size_t(letter)]);
    if (used == Accidental::Sharp)
        text += QString::fromUtf8(spokenForm ? w.spokenSharp : w.sharp);
    else if (used == Accidental::Flat)
        text += QString::fromUtf8(spokenForm ? w.spokenFlat : w.flat);
    return text;
}

} // namespace

QString keyName(int pitchClass, System system)
{
    if (pitchClass < 0 || pitchClass >= 12)
        return {};
    if (system == System::English)
        return Pitch::name(pitchClass);
    if (!Pitch::isBlack(pitchClass))
        return spelt(pitchClass, Accidental::Natural, system, false);
    return spelt(pitchClass, Accidental::Sharp, system, false) + u'/' +
           spelt(pitchClass, Accidental::Flat, system, false);
}

int middleCOctave(const Naming &naming)
{
    return naming.octaves == Octaves::Scientific ? 4 : words(naming.system).middleCOctave;
}

qint64 octave(qint64 note, const Naming &naming)
{
    return Pitch::octave(note) - (4 - middleCOctave(naming));
}

QString written(int note, Accidental accidental, System system)
{
    return spelt(note, accidental, system, false);
}

QString writtenWithOctave(int note, Accidental accidental, const Naming &naming)
{
    return written(note, accidental, naming.system) + QString::number(octave(note, naming));
}

QString spoken(int note, Accidental accidental, const Naming &naming)
{
    return spelt(note, accidental, naming.system, true) + u' ' +
           QString::number(octave(note, naming));
}

QString spokenKey(int note, const Naming &naming)
{
    if (!Pitch::isBlack(note))
        return spoken(note, Accidental::Natural, naming);
    return spoken(note, Accidental::Sharp, naming) +
           QString::fromUtf8(words(naming.system).spokenOr) +
           spoken(note, Accidental::Flat, naming);
}

QString spokenName(int note, const Naming &naming)
{
    if (!Pitch::isBlack(note))
        return writtenWithOctave(note, Accidental::Natural, naming);
    return spokenKey(note, naming);
}

QString spokenNote(int note, const Naming &naming)
{
    return spokenName(note, naming) + QStringLiteral(", MIDI ") + QString::number(note);
}

QStringList letters(System system)
{
    QStringList names;
    for (const char *letter : words(system).letters)
        names << QString::fromUtf8(letter);
    return names;
}

System forLanguages(const QStringList &languages)
{
    struct Match
    {
        const char *language;
        System system;
    };
    // Where the letters with H and B, or fixed do, are what lessons use.
    static constexpr Match Matches[] = {
        {"en", System::English},    {"de", System::German},  {"da", System::German},
        {"nb", System::German},     {"nn", System::German},  {"no", System::German},
        {"sv", System::German},     {"fi", System::German},  {"cs", System::German},
        {"sk", System::German},     {"pl", System::German},  {"hu", System::German},
        {"sl", System::German},     {"fr", System::French},  {"it", System::Italian},
        {"es", System::Spanish},    {"ca", System::Spanish}, {"gl", System::Spanish},
        {"pt", System::Portuguese},
    };
    for (const QString &language : languages) {
        const QString code = language.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        for (const Match &match : Matches) {
            if (code == QLatin1String(match.language))
                return match.system;
        }
    }
    return System::English;
}

} // namespace NoteNames
