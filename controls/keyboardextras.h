// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class KeyboardControl;
class MidiInput;
class PianoSound;
class QWidget;

/// Gives the real keyboard its sound and MIDI input. Both load in the background once the
/// keyboard is first drawn, so that the window never waits for them; both go when it goes.
void attachSoundAndMidi(KeyboardControl *keyboard);

/// The sound and the MIDI input of a keyboard given them by attachSoundAndMidi(); null for any
/// other widget (a test's stand-in).
PianoSound *soundOf(const QWidget *keyboard);
MidiInput *midiInputOf(const QWidget *keyboard);
