// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/keyboard/qwertymap.h"

#include <algorithm>
#include <array>

namespace QwertyMap {
namespace {

// Holds the table of computer keys and their notes, one entry per semitone from 48 to 76, and
// searches it in order for noteFor().
constexpr std::array<Binding, 29> Bindings{{
    {52, Qt::Key_Z, 48}, {39, Qt::Key_S, 49}, {53, Qt::Key_X, 50}, {40, Qt::Key_D, 51},
    {54, Qt::Key_C, 52}, {55, Qt::Key_V, 53}, {42, Qt::Key_G, 54}, {56, Qt::Key_B, 55},
    {43, Qt::Key_H, 56}, {57, Qt::Key_N, 57}, {44, Qt::Key_J, 58}, {58, Qt::Key_M, 59},

    {24, Qt::Key_Q, 60}, {11, Qt::Key_2, 61}, {25, Qt::Key_W, 62}, {12, Qt::Key_3, 63},
    {26, Qt::Key_E, 64}, {27, Qt::Key_R, 65}, {14, Qt::Key_5, 66}, {28, Qt::Key_T, 67},
    {15, Qt::Key_6, 68}, {29, Qt::Key_Y, 69}, {16, Qt::Key_7, 70}, {30, Qt::Key_U, 71},
    {31, Qt::Key_I, 72}, {18, Qt::Key_9, 73}, {32, Qt::Key_O, 74}, {19, Qt::Key_0, 75},
    {33, Qt::Key_P, 76},
}};

} // namespace

std::span<const Binding> bindings()
{
    return Bindings;
}

int noteFor(quint32 scanCode, int key)
{
    const auto found = std::find_if(Bindings.begin(), Bindings.end(), [&](const Binding &b) {
        // A non-zero scan code is decisive: if no entry has it, the answer is -1 even when the
        // letter would match. On a French layout the key at 24 types A, yet it plays 60 like the
        // US Q.
        return scanCode != 0 ? b.scanCode == scanCode : b.key == key;
    });
    return found == Bindings.end() ? -1 : found->note;
}

} // namespace QwertyMap
