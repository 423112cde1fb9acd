// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/drillclock.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace {

class SystemClock : public DrillClock
{
public:
    // elapsed() is only valid on a started timer, so steady() counts from construction.
    SystemClock() { m_started.start(); }
    qint64 now() const override { return QDateTime::currentMSecsSinceEpoch(); }
    qint64 steady() const override { return m_started.elapsed(); }

private:
    QElapsedTimer m_started;
};

} // namespace

const DrillClock &DrillClock::system()
{
    // Built on the first call and kept until exit, so sessions can hold its address.
    static const SystemClock clock;
    return clock;
}
