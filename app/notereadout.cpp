#include "app/notereadout.h"

#include "controls/controlcalls.h"
#include "music/pitch/pitch.h"
#include "runtime/forms/variantconvert.h"
#include "runtime/statusbar/statusbar.h"

#include <QLabel>

using VariantConvert::toInteger;
using VariantConvert::toLong;

qint32 NoteReadout::octaveOf(qint32 note)
{
    // Worked in 64 bits, so the floor of the most negative note cannot overflow.
    return static_cast<qint32>(Pitch::octave(note));
}

qint32 NoteReadout::pitchClassOf(qint32 note)
{
    return note % 12;
}

QString NoteReadout::noteName(qint32 pitchClass)
{
    return Pitch::name(pitchClass);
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

QStringList NoteReadout::notePanelTexts()
{
    QStringList texts;
    for (qint32 octave = octaveOf(0); octave <= octaveOf(127); ++octave)
        for (qint32 pitchClass = 0; pitchClass < 12; ++pitchClass)
            texts << notePanelText(noteName(pitchClass), octave);
    return texts;
}

QStringList NoteReadout::midiPanelTexts()
{
    QStringList texts;
    for (qint32 note = 0; note <= 127; ++note)
        texts << midiPanelText(note);
    return texts;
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
