// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/sound/realtimegrant.h"

#include <QStringList>

/// What RealtimeKit answers, and what it and the process's limit were asked ("max priority",
/// "time limit", "set limit N", "make THREAD at PRIORITY"). An answer left empty is refused
/// with `refusal`.
struct RealtimeKitLog
{
    std::optional<int> maxPriority = 20;
    std::optional<qint64> timeLimit = 200000;
    bool makes = true;
    QString refusal = QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown");
    std::optional<qint64> soft, hard; // the process's limits now; none: unlimited
    bool limitSets = true;
    QStringList calls;
};

class FakeRealtimeKit : public RealtimeBus, public RealtimeLimit
{
public:
    explicit FakeRealtimeKit(RealtimeKitLog &log) : m_log(log) {}

    RealtimeLimit &limit() override { return *this; }
    std::optional<int> maxPriority(QString &error) override
    {
        m_log.calls << QStringLiteral("max priority");
        if (!m_log.maxPriority)
            error = m_log.refusal;
        return m_log.maxPriority;
    }
    std::optional<qint64> timeLimit(QString &error) override
    {
        m_log.calls << QStringLiteral("time limit");
        if (!m_log.timeLimit)
            error = m_log.refusal;
        return m_log.timeLimit;
    }
    bool makeThreadRealtime(quint64 thread, int priority, QString &error) override
    {
        m_log.calls << QStringLiteral("make %1 at %2").arg(thread).arg(priority);
        if (!m_log.makes)
            error = m_log.refusal;
        return m_log.makes;
    }
    std::optional<qint64> soft() const override { return m_log.soft; }
    std::optional<qint64> hard() const override { return m_log.hard; }
    bool set(qint64 microseconds) override
    {
        m_log.calls << QStringLiteral("set limit %1").arg(microseconds);
        if (m_log.limitSets)
            m_log.soft = m_log.hard = microseconds;
        return m_log.limitSets;
    }

private:
    RealtimeKitLog &m_log;
};
