// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/pitch/notenames.h"

#include "music/pitch/pitch.h"

#include <QCoreApplication>
#include <algorithm>

namespace NoteNames {
namespace {

// The white key a spelling is written on, and its accidental as actually used. A black key's
// flat is on the white key above it, always within its octave.
std::pair<int, Accidental> spelling(int note, Accidental accidental)
{
    if (!Pitch::isBlack(note))
        return {Pitch::letter(note), Accidental::Natural};
    // The remainder never wraps here: the highest black key is A sharp, letter 5, whose flat sits
    // on B, letter 6. Note 61 has letter 0, so its flat is written on letter 1, D.
    if (accidental == Accidental::Flat)
        return {(Pitch::letter(note) + 1) % 7, Accidental::Flat};
    return {Pitch::letter(note), Accidental::Sharp};
}

// Indexes the row without a check, so the letter must be 0 to 6: spelling() gives no other, and
// writtenLetter() clamps its own.
QString spellLetter(int letter, Accidental used, System system, bool spokenForm)
{
    const Row &w = row(system);
    // A flat with a word of its own replaces letter and sign together, written or spoken. In
    // German, letter 6 gives "B" where joining the parts would give "Hes"; a null entry falls
    // through to the joining.
    if (used == Accidental::Flat && w.ownFlats[size_t(letter)])
        return QString::fromUtf8(w.ownFlats[size_t(letter)]);
    QString text = QString::fromUtf8(w.letters[size_t(letter)]);
    if (used == Accidental::Sharp)
        text += QString::fromUtf8(spokenForm ? w.spokenSharp : w.sharp);
    else if (used == Accidental::Flat)
        text += QString::fromUtf8(spokenForm ? w.spokenFlat : w.flat);
    return text;
}

QString spelt(int note, Accidental accidental, System system, bool spokenForm)
{
    const auto [letter, used] = spelling(note, accidental);
    return spellLetter(letter, used, system, spokenForm);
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
    // Pitch class 10 in German becomes "Ais/B": the sharp is built on A, the flat is H's own word.
    return spelt(pitchClass, Accidental::Sharp, system, false) + u'/' +
           spelt(pitchClass, Accidental::Flat, system, false);
}

int middleCOctave(const Naming &naming)
{
    return naming.octaves == Octaves::Scientific ? 4 : row(naming.system).middleCOctave;
}

qint64 octave(qint64 note, const Naming &naming)
{
    // Shifts the scientific octave by how far the system's middle C lies below 4. Note 60 in
    // Russian as taught: 4 - (4 - 1) = 1; note 59 gives 0.
    return Pitch::octave(note) - (4 - middleCOctave(naming));
}

QString written(int note, Accidental accidental, System system)
{
    return spelt(note, accidental, system, false);
}

// No key is looked up, so a sign on a white key's letter stays: letter 2 with a sharp is "Eis" in
// German, where written() would turn note 65 into "F".
QString writtenLetter(int letter, Accidental accidental, System system)
{
    return spellLetter(std::clamp(letter, 0, 6), accidental, system, false);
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
           QString::fromUtf8(row(naming.system).spokenOr) + spoken(note, Accidental::Flat, naming);
}

QString spokenName(int note, const Naming &naming)
{
    if (!Pitch::isBlack(note))
        return writtenWithOctave(note, Accidental::Natural, naming);
    return spokenKey(note, naming);
}

QString spokenNote(int note, const Naming &naming)
{
    // Both texts go in through one arg() call, so a translation may put the number first.
    return QCoreApplication::translate("NoteNames", "%1, MIDI %2", "a note named, then its number")
        .arg(spokenName(note, naming), QString::number(note));
}

QStringList letters(System system)
{
    QStringList names;
    for (const char *letter : row(system).letters)
        names << QString::fromUtf8(letter);
    return names;
}

System forLanguages(const QStringList &languages)
{
    // The caller's order of preference outranks the order of Table: "de" before "fr" gives German.
    for (const QString &language : languages) {
        // Keeps only the language, whichever separator is used: "fr-FR" gives "fr", "pt_BR" gives
        // "pt".
        const QString code = language.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        for (const Row &system : Table) {
            const QStringList codes = QString::fromLatin1(system.languages).split(u' ');
            // Codes are compared whole, after splitting, so a fragment such as "s" does not match
            // "es".
            if (!code.isEmpty() && codes.contains(code))
                return system.system;
        }
    }
    return System::English;
}

} // namespace NoteNames
