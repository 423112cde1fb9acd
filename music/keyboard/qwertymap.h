// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>
#include <span>

/// How the computer keyboard plays the piano: two rows laid out like piano keys, found by
/// their place on the keyboard so that every layout plays the same rows. Named by a US
/// keyboard's letters, the bottom row (Z S X D C V G B H N J M) plays C3 to B3 and the row
/// above it (Q 2 W 3 E R 5 T 6 Y 7 U I 9 O 0 P) plays C4 to E5; in each row the letters are the
/// white keys and the keys just above them the black keys. Page Down and Page Up move both rows
/// by an octave.
namespace QwertyMap {

/// One key of the computer keyboard and the note it plays with the rows in their first place.
struct Binding
{
    quint32 scanCode; ///< the key's XKB keycode (its evdev code + 8), as X11 and Wayland report it
    Qt::Key key;      ///< the key's letter on a US layout, where no scan code is known
    int note;
};

/// Every binding, bottom row first, each row from its lowest note up.
std::span<const Binding> bindings();

/// The note a key plays with the rows in their first place, or -1 for a key that plays
/// nothing. A non-zero scan code decides by the key's place; without one (0), the letter does.
int noteFor(quint32 scanCode, int key);

/// The lowest and highest note the rows play in their first place.
constexpr int LowestNote = 48;
constexpr int HighestNote = 76;

/// How far the rows move, in octaves, each way: far enough that every piano key can be
/// reached, not so far that a row plays nothing at all.
constexpr int MinOctaveShift = -3;
constexpr int MaxOctaveShift = 3;

} // namespace QwertyMap
