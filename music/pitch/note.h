// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/pitch.h"

#include <QMetaType>

/// A key going down or up, from any input (the mouse, a finger, a computer key, a MIDI key),
/// on its way to the sound. A key going down carries how hard it was played.
struct Note
{
    enum Kind : quint8 { On, Off };

    /// The softest and the hardest a key can be played, as MIDI velocities.
    static constexpr int SoftestVelocity = 1;
    static constexpr int HardestVelocity = 127;

    Kind kind = On;
    int number = Pitch::MiddleC; ///< a MIDI note
    int velocity = 0;            ///< SoftestVelocity to HardestVelocity for On; 0 for Off

    static constexpr Note on(int number, int velocity) { return {On, number, velocity}; }
    static constexpr Note off(int number) { return {Off, number, 0}; }

    bool operator==(const Note &) const = default;
};

Q_DECLARE_METATYPE(Note)
