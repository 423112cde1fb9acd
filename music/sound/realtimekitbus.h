// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/sound/realtimegrant.h"

/// RealtimeKit on the system bus, through Qt D-Bus. A question it does not answer within a
/// second counts as refused, so that the sound's thread never waits long for it.
class RealtimeKitBus : public RealtimeBus
{
public:
    std::optional<int> maxPriority(QString &error) override;
    std::optional<qint64> timeLimit(QString &error) override;
    bool makeThreadRealtime(quint64 thread, int priority, QString &error) override;

private:
    std::optional<qlonglong> property(const char *name, QString &error);
};
