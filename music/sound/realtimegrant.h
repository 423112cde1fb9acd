// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class RealtimeLimit;

/// RealtimeKit (org.freedesktop.RealtimeKit1), as the grant needs it: the real one speaks
/// D-Bus (RealtimeKitBus), tests give their own. Each question may fail, with the reason.
class RealtimeBus
{
public:
    virtual ~RealtimeBus() = default;
    /// The limit RealtimeKit looks at: the process's own (tests give their own).
    virtual RealtimeLimit &limit();
    /// The highest real-time priority it grants (MaxRealtimePriority).
    virtual std::optional<int> maxPriority(QString &error) = 0;
    /// The CPU time, in microseconds, that a real-time thread of a process it serves may take
    /// without sleeping (RTTimeUSecMax): the process's RLIMIT_RTTIME may be no more.
    virtual std::optional<qint64> timeLimit(QString &error) = 0;
    /// Makes the thread (its kernel id) real-time at that priority (MakeThreadRealtime).
    virtual bool makeThreadRealtime(quint64 thread, int priority, QString &error) = 0;
};

/// The process's limit on the CPU time a real-time thread may take without sleeping.
class RealtimeLimit
{
public:
    virtual ~RealtimeLimit() = default;
    /// The soft and hard limits, in microseconds; nullopt for none (RLIM_INFINITY).
    virtual std::optional<qint64> soft() const = 0;
    virtual std::optional<qint64> hard() const = 0;
    /// Sets both; false when the system refuses.
    virtual bool set(qint64 microseconds) = 0;

    /// The process's own (getrlimit and setrlimit of RLIMIT_RTTIME).
    static RealtimeLimit &process();
};

/// What a thread got.
struct RealtimeGrant
{
    bool realtime = false;
    int priority = 0;
    QString how; ///< said in the log: "at" what priority, who granted it or why nobody did

    /// Where the kernel refused a thread real-time priority: asks RealtimeKit, as PulseAudio
    /// and PipeWire clients do. The process's RLIMIT_RTTIME is first lowered to what
    /// RealtimeKit requires (it refuses a process without such a limit); the priority asked is
    /// at most what it grants.
    static RealtimeGrant ask(RealtimeBus &bus, quint64 thread, int wanted,
                             const QString &kernelRefusal);
};
