#pragma once

#include <Qt>
#include <span>

/// How the computer keyboard plays the piano: two rows laid out like piano keys. The bottom
/// row (Z S X D C V G B H N J M) plays C3 to B3 and the row above it (Q 2 W 3 E R 5 T 6 Y 7 U
/// I 9 O 0 P) plays C4 to E5; in each row the letters are the white keys and the keys just
/// above them (S D G H J, 2 3 5 6 7 9 0) the black keys.
namespace QwertyMap {

/// One key of the computer keyboard and the note it plays.
struct Binding
{
    Qt::Key key;
    int note;
};

/// Every binding, bottom row first, each row from its lowest note up.
std::span<const Binding> bindings();

/// The note a key plays, or -1 for a key that plays nothing.
int noteForKey(int key);

} // namespace QwertyMap
