// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/midiinputoption.h"

#include "music/midi/midiinput.h"
#include "settings/midisourcestext.h"
#include "settings/storedsettings.h"

// Hands the two stored source lists to the input as one choice, then writes both back each time
// the input reports a change. Connecting after setChoice means a signal sent while loading stores
// nothing.
void MidiInputOption::attach(MidiInput *midi)
{
    if (!midi)
        return;
    using namespace StoredSettings;
    midi->setChoice({MidiSourcesText::read(value(MidiJoined).toString()),
                     MidiSourcesText::read(value(MidiLeftOut).toString())});
    QObject::connect(midi, &MidiInput::choiceChanged, midi, [](const MidiChoice &choice) {
        setValue(MidiJoined, MidiSourcesText::write(choice.chosen()));
        setValue(MidiLeftOut, MidiSourcesText::write(choice.leftOut()));
    });
}
