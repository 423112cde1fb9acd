// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/sound/realtimegrant.h"

#include <QCoreApplication>
#include <algorithm>
#include <sys/resource.h>

namespace {

// Asks RealtimeKit for a real-time priority on behalf of one thread. RealtimeGrant::ask() learns
// the highest priority and the CPU time limit from the bus, lowers the process's RLIMIT_RTTIME
// where needed, and only then has the thread raised; a step that fails ends the sequence with
// priority 0 and a text giving the reason. The limit lies behind an interface, and its
// implementation here goes to the kernel on each call and keeps no copy.
QString tr(const char *text)
{
    return QCoreApplication::translate("RealtimeGrant", text);
}

class ProcessLimit : public RealtimeLimit
{
public:
    std::optional<qint64> soft() const override { return of(read().rlim_cur); }
    std::optional<qint64> hard() const override { return of(read().rlim_max); }
    bool set(qint64 microseconds) override
    {
        // The hard limit comes down too, and a process without privileges cannot raise it again.
        const rlimit limit{rlim_t(microseconds), rlim_t(microseconds)};
        return setrlimit(RLIMIT_RTTIME, &limit) == 0;
    }

private:
    static rlimit read()
    {
        // Stays unlimited if getrlimit() fails, so that ask() then tries to set a limit.
        rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
        getrlimit(RLIMIT_RTTIME, &limit);
        return limit;
    }
    static std::optional<qint64> of(rlim_t value)
    {
        return value == RLIM_INFINITY ? std::nullopt : std::optional<qint64>(qint64(value));
    }
};

bool within(const std::optional<qint64> &value, qint64 limit)
{
    // No limit at all is never within one: with 200000 required, 150000 passes and nullopt does
    // not.
    return value && *value <= limit;
}

} // namespace

RealtimeLimit &RealtimeLimit::process()
{
    static ProcessLimit limit;
    return limit;
}

RealtimeLimit &RealtimeBus::limit()
{
    return RealtimeLimit::process();
}

RealtimeGrant RealtimeGrant::ask(RealtimeBus &bus, quint64 thread, int wanted,
                                 const QString &kernelRefusal)
{
    RealtimeLimit &limit = bus.limit();
    const auto refused = [&](const QString &why) {
        return RealtimeGrant{false, 0,
                             tr("at normal priority (the kernel refused real-time priority: %1; "
                                "RealtimeKit: %2)")
                                 .arg(kernelRefusal, why)};
    };
    QString error;
    const std::optional<int> most = bus.maxPriority(error);
    if (!most)
        return refused(error);
    // With 60 wanted and 20 the most granted, 20 is asked for.
    const int priority = std::min(wanted, *most);
    if (priority < 1)
        return refused(tr("it grants no real-time priority"));
    const std::optional<qint64> time = bus.timeLimit(error);
    if (!time)
        return refused(error);
    // RealtimeKit serves only a process that cannot hog the machine: one whose real-time
    // threads are stopped after that much CPU time without sleeping.
    if (!(within(limit.soft(), *time) && within(limit.hard(), *time)) && !limit.set(*time))
        return refused(tr("the time limit it requires (%1 µs) could not be set").arg(*time));
    if (!bus.makeThreadRealtime(thread, priority, error))
        return refused(error);
    return {true, priority, tr("at real-time priority %1 from RealtimeKit").arg(priority)};
}
