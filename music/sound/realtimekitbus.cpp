// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/sound/realtimekitbus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace {

// Carries the questions of RealtimeBus to RealtimeKit as blocking calls on the system bus. The two
// limits are read as D-Bus properties through property(), while the thread is raised by a method
// call; both ways go through call(), which fills in the error text for a missing bus or an error
// reply.
constexpr auto Service = "org.freedesktop.RealtimeKit1";
constexpr auto Path = "/org/freedesktop/RealtimeKit1";
constexpr int AnswerMs = 1000;

QDBusMessage call(const QDBusMessage &message, QString &error)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        error = QStringLiteral("no system bus");
        // An empty message has the type InvalidMessage, so the callers' test for ReplyMessage
        // fails as it does for an error.
        return {};
    }
    const QDBusMessage reply = bus.call(message, QDBus::Block, AnswerMs);
    // Some errors carry no text; their D-Bus name is then the reason.
    if (reply.type() == QDBusMessage::ErrorMessage)
        error = reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
    return reply;
}

} // namespace

std::optional<qlonglong> RealtimeKitBus::property(const char *name, QString &error)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        QLatin1String(Service), QLatin1String(Path),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QLatin1String(Service) << QLatin1String(name);
    const QDBusMessage reply = call(get, error);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    bool ok = false;
    // Get returns its value wrapped in a D-Bus variant, which has to be unwrapped before the
    // number can be read.
    const qlonglong value =
        qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toLongLong(&ok);
    if (!ok) {
        error = QStringLiteral("%1 is not a number").arg(QLatin1String(name));
        return std::nullopt;
    }
    return value;
}

std::optional<int> RealtimeKitBus::maxPriority(QString &error)
{
    const std::optional<qlonglong> value = property("MaxRealtimePriority", error);
    return value ? std::optional<int>(int(*value)) : std::nullopt;
}

std::optional<qint64> RealtimeKitBus::timeLimit(QString &error)
{
    return property("RTTimeUSecMax", error);
}

bool RealtimeKitBus::makeThreadRealtime(quint64 thread, int priority, QString &error)
{
    QDBusMessage make = QDBusMessage::createMethodCall(QLatin1String(Service), QLatin1String(Path),
                                                       QLatin1String(Service),
                                                       QStringLiteral("MakeThreadRealtime"));
    // The types fix the call's D-Bus signature: an unsigned 64-bit thread id, then an unsigned
    // 32-bit priority.
    make << QVariant::fromValue(qulonglong(thread)) << QVariant::fromValue(uint(priority));
    return call(make, error).type() == QDBusMessage::ReplyMessage;
}
