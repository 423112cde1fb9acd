// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The arithmetic of MIDI note numbers that every display shares: pitch class, octave, the
/// white key a note is written on, and the names a note is read out by. Pure functions.
///
/// MIDI 60 is middle C, C4; octaves begin at the Cs, so MIDI 0 is C-1. Any 32-bit note is
/// accepted: pitch classes and octaves follow the floor, so -1 is B-2.
namespace Pitch {

constexpr int MiddleC = 60;
constexpr int Lowest = 0;    ///< the lowest MIDI note
constexpr int Highest = 127; ///< the highest MIDI note
constexpr int NoteCount = Highest - Lowest + 1;
/// The keys of the piano, A0 to C8: every display and the drill take these 88.
constexpr int PianoLowest = 21;
constexpr int PianoHighest = 108;

constexpr bool isMidi(qint64 note)
{
    return note >= Lowest && note <= Highest;
}

/// floor(note / 12): the octave counted from MIDI 0's.
constexpr qint64 octaveIndex(qint64 note)
{
    return note / 12 - (note % 12 < 0 ? 1 : 0);
}

/// The octave of scientific pitch notation: C4 is 60, so floor(note / 12) - 1.
constexpr qint64 octave(qint64 note)
{
    return octaveIndex(note) - 1;
}

/// 0 for C up to 11 for B, for any note.
constexpr int pitchClass(qint64 note)
{
    return static_cast<int>(note - 12 * octaveIndex(note));
}

constexpr bool isBlack(qint64 note)
{
    constexpr bool Black[12] = {false, true,  false, true,  false, false,
                                true,  false, true,  false, true,  false};
    return Black[pitchClass(note)];
}

/// The white key a note is written on within its octave: C = 0 … B = 6. A black key counts as
/// the white key below it (it is written as that key's sharp).
constexpr int letter(qint64 note)
{
    constexpr int Letter[12] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
    return Letter[pitchClass(note)];
}

/// White-key steps counted from C0: C4 is 28, and each octave adds 7.
constexpr qint64 diatonicStep(qint64 note)
{
    return 7 * octave(note) + letter(note);
}

/// The white key at a diatonic step counted from C0: the inverse of diatonicStep() for white
/// keys.
constexpr int whiteKey(qint64 step)
{
    constexpr int WhitePitchClass[7] = {0, 2, 4, 5, 7, 9, 11};
    const qint64 octaveIndex = step / 7 - (step % 7 < 0 ? 1 : 0); // floor, octaves from C0
    const qint64 letter = step - 7 * octaveIndex;
    return static_cast<int>(12 * (octaveIndex + 1) + WhitePitchClass[letter]);
}

/// The name a note is shown by for a pitch class 0..11: "C", "C#/Db", …; empty otherwise.
QString name(int pitchClass);

/// The words a speech synthesizer reads well, in English letters: "C4", "G sharp 4 or A flat
/// 4". NoteNames::spokenName() says it in any naming system.
QString spokenName(int note);

/// The spoken name with its MIDI number: "G sharp 4 or A flat 4, MIDI 68".
QString spokenNote(int note);

} // namespace Pitch
