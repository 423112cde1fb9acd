// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/notereadout.h"

#include "controls/controlcalls.h"
#include "runtime/forms/variantconvert.h"
#include "runtime/statusbar/statusbar.h"

#include <QLabel>

using VariantConvert::toInteger;
using VariantConvert::toLong;

// C++ division truncates toward zero, so note 61 gives 1 but note -1 gives -1, not 11;
// ReadoutTexts::noteName answers such a negative class with an empty name.
qint32 NoteReadout::pitchClassOf(qint32 note)
{
    return note % 12;
}

void NoteReadout::tick(const Targets &t)
{
    // Since each call asks the keyboard again, a note that changes in mid-tick may reach only the
    // later displays; the next tick brings them back into agreement.
    const auto currentNote = [&t] { return toLong(KeyboardCalls::currentNote(t.keyboard)); };

    const qint32 octave = t.texts.octaveOf(currentNote());
    const qint32 pitchClass = pitchClassOf(currentNote());
    t.noteLabel.setText(t.texts.noteName(pitchClass));
    t.octaveLabel.setText(t.texts.octaveCaption(octave));
    t.statusBar.panel(1).setText(t.texts.notePanelText(pitchClass, octave));
    StatusPanel &midiPanel = t.statusBar.panel(2);
    midiPanel.setText(t.texts.midiPanelText(currentNote()));
    StaffCalls::showNote(t.trebleStaff, toInteger(currentNote()));
    StaffCalls::showNote(t.bassStaff, toInteger(currentNote()));
}
