#pragma once

#include <QString>

/// How the keyboard names a note to assistive technology: the note with its octave and its
/// MIDI number, both spellings for a black key ("C4, MIDI 60", "C#4/Db4, MIDI 61"). Empty for a
/// number that is no MIDI note.
QString noteLabel(int note);
