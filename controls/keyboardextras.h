// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class KeyboardControl;
class MidiInput;
class PianoSound;

/// The sound and the MIDI input of a real keyboard, handed to whoever uses them: the window
/// that shows what they miss, the settings that choose their sources and soundfont, the
/// practice piano. Null where a keyboard has none (a test's stand-in).
struct Instruments
{
    PianoSound *sound = nullptr;
    MidiInput *midi = nullptr;
};

/// Gives the real keyboard its sound and MIDI input, and returns them. Both load in the
/// background once the keyboard is first drawn, so that the window never waits for them; both
/// go when it goes.
Instruments attachSoundAndMidi(KeyboardControl *keyboard);
