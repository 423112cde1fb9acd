// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QSet>

/// Where notes belong on a staff, worked out the long way round, for the tests of the staff's
/// layout to hold it to.
namespace WalkedKeyboard {

inline constexpr int A0 = 21;
inline constexpr int C8 = 108;

// Diatonic steps worked out by walking the white keys up from A0 (step 5), so that the
// expectations do not repeat the arithmetic under test.
inline QHash<int, int> stepsByWalkingTheKeyboard()
{
    static const QSet<int> blackPitchClasses = {1, 3, 6, 8, 10};
    QHash<int, int> steps;
    int step = 5;
    for (int midi = A0; midi <= C8; ++midi) {
        if (midi > A0 && !blackPitchClasses.contains(midi % 12))
            ++step;
        steps.insert(midi, step);
    }
    return steps;
}

// The ledger lines a note that many half spaces above the bottom line needs, counted one by one:
// negative below the staff.
inline int countLedgerLines(int position)
{
    int count = 0;
    for (int line = -2; line >= position; line -= 2)
        --count;
    for (int line = 10; line <= position; line += 2)
        ++count;
    return count;
}

} // namespace WalkedKeyboard
