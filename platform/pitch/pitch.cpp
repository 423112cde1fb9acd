/*
 * Turns note numbers into text to show or to speak, building each name from the letter and octave
 * of the note. A black key gets two names, the sharp of the white key below it and the flat of the
 * one above.
 */
#include "pitch.h"

#include <array>

namespace Pitch {
namespace {

constexpr std::array<const char *, 12> Names = {"C",     "C#/Db", "D",     "D#/Eb", "E",     "F",
                                                "F#/Gb", "G",     "G#/Ab", "A",     "A#/Bb", "B"};
constexpr std::array<const char *, 7> Letters = {"C", "D", "E", "F", "G", "A", "B"};

QString octaveText(int note)
{
    return QString::number(octave(note));
}

} // namespace

QString name(int pitchClass)
{
    if (pitchClass < 0 || pitchClass >= 12)
        return {};
    return QString::fromLatin1(Names[static_cast<size_t>(pitchClass)]);
}

QString writtenName(int note)
{
    const QString below = QLatin1String(Letters[static_cast<size_t>(letter(note))]);
    if (!isBlack(note))
        return below + octaveText(note);
    // The flat is spelt on the white key above, which is always in the same octave.
    const QString above = QLatin1String(Letters[static_cast<size_t>(letter(note + 1))]);
    // Between C and D in octave 4 this gives C#4/Db4; %3 is filled in both places.
    return QStringLiteral("%1#%3/%2b%3").arg(below, above, octaveText(note));
}

QString spokenName(int note)
{
    const QString below = QLatin1String(Letters[static_cast<size_t>(letter(note))]);
    if (!isBlack(note))
        return below + octaveText(note);
    const QString above = QLatin1String(Letters[static_cast<size_t>(letter(note + 1))]);
    return QStringLiteral("%1 sharp %3 or %2 flat %3").arg(below, above, octaveText(note));
}

QString spokenNote(int note)
{
    // The second arg can't hit the first one's text, since a spoken name holds no percent sign.
    return QStringLiteral("%1, MIDI %2").arg(spokenName(note)).arg(note);
}

} // namespace Pitch
