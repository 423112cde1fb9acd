/*
 * Looks up the MIDI note for a computer key in one fixed table, which is also handed out whole.
 */
#include "qwertymap.h"

#include <algorithm>
#include <array>

namespace QwertyMap {
namespace {

// Two chromatic runs that meet without a gap: Z to M play 48 to 59, Q to P 60 to 76.
constexpr std::array<Binding, 29> Bindings{{
    {Qt::Key_Z, 48}, {Qt::Key_S, 49}, {Qt::Key_X, 50}, {Qt::Key_D, 51}, {Qt::Key_C, 52},
    {Qt::Key_V, 53}, {Qt::Key_G, 54}, {Qt::Key_B, 55}, {Qt::Key_H, 56}, {Qt::Key_N, 57},
    {Qt::Key_J, 58}, {Qt::Key_M, 59},

    {Qt::Key_Q, 60}, {Qt::Key_2, 61}, {Qt::Key_W, 62}, {Qt::Key_3, 63}, {Qt::Key_E, 64},
    {Qt::Key_R, 65}, {Qt::Key_5, 66}, {Qt::Key_T, 67}, {Qt::Key_6, 68}, {Qt::Key_Y, 69},
    {Qt::Key_7, 70}, {Qt::Key_U, 71}, {Qt::Key_I, 72}, {Qt::Key_9, 73}, {Qt::Key_O, 74},
    {Qt::Key_0, 75}, {Qt::Key_P, 76},
}};

} // namespace

std::span<const Binding> bindings()
{
    return Bindings;
}

int noteForKey(int key)
{
    const auto found = std::find_if(Bindings.begin(), Bindings.end(),
                                    [key](const Binding &b) { return b.key == key; });
    // An unbound key gives -1, which KeyboardControl::keyPressEvent() takes as a key to pass on to
    // QWidget.
    return found == Bindings.end() ? -1 : found->note;
}

} // namespace QwertyMap
