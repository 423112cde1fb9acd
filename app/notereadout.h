// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/readouttexts.h"
#include "controls/hostedcontrol.h"

#include <QString>
#include <QStringList>

class QLabel;
class StatusBar;

/// The note readout: the keyboard's current note turned into every display of the main window.
namespace NoteReadout {

/// The remainder of n / 12 with the quotient truncated toward zero: it has the sign of n.
qint32 pitchClassOf(qint32 note);

/// What one tick reads and writes, and the words it writes them in.
struct Targets
{
    HostedControl &keyboard;
    QLabel &noteLabel;
    QLabel &octaveLabel;
    StatusBar &statusBar;
    HostedControl &trebleStaff;
    HostedControl &bassStaff;
    const ReadoutTexts &texts;
};

/// One tick. Reads the current note afresh for each use; an error ends the tick at the step
/// that raised it, and what was written before stays.
void tick(const Targets &targets);

} // namespace NoteReadout
