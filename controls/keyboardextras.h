#pragma once

class KeyboardControl;

/// Gives the real keyboard its sound and MIDI input. Both load in the background once the
/// keyboard is first drawn, so that the window never waits for them; both go when it goes.
void attachSoundAndMidi(KeyboardControl *keyboard);
