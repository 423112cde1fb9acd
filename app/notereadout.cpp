#include "notereadout.h"

#include "controlcalls.h"
#include "statusbar.h"
#include "variantconvert.h"

#include <QLabel>
#include <array>

using VariantConvert::toInteger;
using VariantConvert::toLong;

qint32 NoteReadout::octaveOf(qint32 note)
{
    // In 64 bits, so that the floor of the most negative note cannot overflow.
    qint64 quotient = note / 12;
    if (note % 12 != 0 && note < 0)
        --quotient;
    return static_cast<qint32>(quotient - 1);
}

qint32 NoteReadout::pitchClassOf(qint32 note)
{
    return note % 12;
}

QString NoteReadout::noteName(qint32 pitchClass)
{
    static const std::array<QString, 12> names = {
        QStringLiteral("C"),     QStringLiteral("C#/Db"), QStringLiteral("D"),
        QStringLiteral("D#/Eb"), QStringLiteral("E"),     QStringLiteral("F"),
        QStringLiteral("F#/Gb"), QStringLiteral("G"),     QStringLiteral("G#/Ab"),
        QStringLiteral("A"),     QStringLiteral("A#/Bb"), QStringLiteral("B"),
    };
    if (pitchClass < 0 || pitchClass >= static_cast<qint32>(names.size()))
        return {};
    return names[static_cast<size_t>(pitchClass)];
}

QString NoteReadout::octaveCaption(qint32 octave)
{
    return QStringLiteral("(Octave ") + QString::number(octave) + QLatin1Char(')');
}

QString NoteReadout::notePanelText(const QString &name, qint32 octave)
{
    return QStringLiteral("Note: ") + name + QStringLiteral(" (Octave ") + QString::number(octave) +
           QLatin1Char(')');
}

QString NoteReadout::midiPanelText(qint32 note)
{
    return QStringLiteral("Midi Note: ") + QString::number(note);
}

void NoteReadout::tick(const Targets &t)
{
    const auto currentNote = [&t] { return toLong(KeyboardCalls::currentNote(t.keyboard)); };

    const qint32 octave = octaveOf(currentNote());
    const QString name = noteName(pitchClassOf(currentNote()));
    t.noteLabel.setText(name);
    t.octaveLabel.setText(octaveCaption(octave));
    t.statusBar.panel(1).setText(notePanelText(name, octave));
    StatusPanel &midiPanel = t.statusBar.panel(2);
    midiPanel.setText(midiPanelText(currentNote()));
    StaffCalls::showNote(t.trebleStaff, toInteger(currentNote()));
    StaffCalls::showNote(t.bassStaff, toInteger(currentNote()));
}
