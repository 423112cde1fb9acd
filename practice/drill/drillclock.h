// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

/// The drill's time: when an answer is given, and how long a note and a round take. The
/// system's clocks, or a test's that moves only when told.
class DrillClock
{
public:
    virtual ~DrillClock() = default;
    /// Milliseconds since 1970 (UTC): the moment an answer is given, or a round begins.
    virtual qint64 now() const = 0;
    /// Milliseconds on a steady clock, counted from anywhere: how long something took.
    virtual qint64 steady() const = 0;

    /// The system's: its calendar time and its monotonic clock.
    static const DrillClock &system();
};
