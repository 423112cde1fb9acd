// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/drill/drillclock.h"

/// A drill's clock that moves only when the test moves it.
class FakeDrillClock : public DrillClock
{
public:
    qint64 now() const override { return Epoch + m_ms; }
    qint64 steady() const override { return m_ms; }
    void advance(qint64 ms) { m_ms += ms; }

    static constexpr qint64 Epoch = 1717200000000;

private:
    qint64 m_ms = 0;
};
