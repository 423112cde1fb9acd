#include "music/pitch/pitch.h"

#include <array>

namespace Pitch {
namespace {

constexpr std::array<const char *, 7> Letters = {"C", "D", "E", "F", "G", "A", "B"};

QString letterName(int note)
{
    return QLatin1String(Letters[static_cast<size_t>(letter(note))]);
}

// A white key's name, or a black key's two spellings joined by a pattern: %1 the letter below
// with its sharp, %2 the letter above with its flat (always in the same octave), %3 the octave.
QString spelt(int note, const QString &blackPattern)
{
    const QString octaveText = QString::number(octave(note));
    if (!isBlack(note))
        return letterName(note) + octaveText;
    return blackPattern.arg(letterName(note), letterName(note + 1), octaveText);
}

} // namespace

QString name(int pitchClass)
{
    // Literals: a copy of one shares its static text and allocates nothing.
    static const std::array<QString, 12> Names = {
        QStringLiteral("C"),     QStringLiteral("C#/Db"), QStringLiteral("D"),
        QStringLiteral("D#/Eb"), QStringLiteral("E"),     QStringLiteral("F"),
        QStringLiteral("F#/Gb"), QStringLiteral("G"),     QStringLiteral("G#/Ab"),
        QStringLiteral("A"),     QStringLiteral("A#/Bb"), QStringLiteral("B")};
    if (pitchClass < 0 || pitchClass >= 12)
        return {};
    return Names[static_cast<size_t>(pitchClass)];
}

QString spokenName(int note)
{
    return spelt(note, QStringLiteral("%1 sharp %3 or %2 flat %3"));
}

QString spokenNote(int note)
{
    return QStringLiteral("%1, MIDI %2").arg(spokenName(note)).arg(note);
}

} // namespace Pitch
