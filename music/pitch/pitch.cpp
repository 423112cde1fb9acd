// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/pitch/pitch.h"

#include "music/pitch/notenames.h"

#include <array>

namespace Pitch {
// NoteNames::keyName() returns these for English, so they keep the sharp/flat form it builds for
// the other systems.
QString name(int pitchClass)
{
    // Literals: a copy of one shares its static text and allocates nothing.
    static const std::array<QString, 12> Names = {
        QStringLiteral("C"),     QStringLiteral("C#/Db"), QStringLiteral("D"),
        QStringLiteral("D#/Eb"), QStringLiteral("E"),     QStringLiteral("F"),
        QStringLiteral("F#/Gb"), QStringLiteral("G"),     QStringLiteral("G#/Ab"),
        QStringLiteral("A"),     QStringLiteral("A#/Bb"), QStringLiteral("B")};
    // Must come before the cast below, which would turn -1 into a huge index.
    if (pitchClass < 0 || pitchClass >= 12)
        return {};
    return Names[static_cast<size_t>(pitchClass)];
}

QString spokenName(int note)
{
    // The empty braces are a default Naming: English, octaves as taught, so 60 is "C4".
    return NoteNames::spokenName(note, {});
}

QString spokenNote(int note)
{
    return NoteNames::spokenNote(note, {});
}

} // namespace Pitch
