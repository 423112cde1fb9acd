#include "notelabel.h"

#include <QStringList>

QString noteLabel(int note)
{
    if (note < 0 || note > 127)
        return {};
    static const char *const Names[12] = {"C",     "C#/Db", "D",     "D#/Eb", "E",     "F",
                                          "F#/Gb", "G",     "G#/Ab", "A",     "A#/Bb", "B"};
    // MIDI 60 is C4, so octaves start at multiples of 12 and MIDI 0 is in octave -1.
    const int octave = note / 12 - 1;
    const QStringList spellings = QString::fromLatin1(Names[note % 12]).split(u'/');
    QStringList named;
    for (const QString &spelling : spellings)
        named.append(spelling + QString::number(octave));
    return QStringLiteral("%1, MIDI %2").arg(named.join(u'/')).arg(note);
}
