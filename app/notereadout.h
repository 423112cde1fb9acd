#pragma once

#include "controls/hostedcontrol.h"

#include <QString>
#include <QStringList>

class QLabel;
class StatusBar;

/// The note readout: the keyboard's current note turned into every display of the main window.
namespace NoteReadout {

/// floor(n / 12) - 1: note 60 is in octave 4, note -1 in octave -2.
qint32 octaveOf(qint32 note);
/// The remainder of n / 12 with the quotient truncated toward zero: it has the sign of n.
qint32 pitchClassOf(qint32 note);
/// "C", "C#/Db", … for 0..11; the empty text for anything else.
QString noteName(qint32 pitchClass);

QString octaveCaption(qint32 octave);                      // "(Octave 4)"
QString notePanelText(const QString &name, qint32 octave); // "Note: C (Octave 4)"
QString midiPanelText(qint32 note);                        // "Midi Note: 60"

/// Every text the first and the second status panel show for a MIDI note (0 to 127), for the
/// panels to reserve the room of the widest.
QStringList notePanelTexts();
QStringList midiPanelTexts();

/// What one tick reads and writes.
struct Targets
{
    HostedControl &keyboard;
    QLabel &noteLabel;
    QLabel &octaveLabel;
    StatusBar &statusBar;
    HostedControl &trebleStaff;
    HostedControl &bassStaff;
};

/// One tick. Reads the current note afresh for each use; an error ends the tick at the step
/// that raised it, and what was written before stays.
void tick(const Targets &targets);

} // namespace NoteReadout
