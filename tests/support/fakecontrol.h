// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/hostedcontrol.h"
#include "runtime/forms/runtimeerror.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

/// One call that reached a fake control, as it arrived.
struct RecordedCall
{
    QString control;
    qint32 dispid;
    HostedControl::Call call;
    QVariantList args;

    bool operator==(const RecordedCall &) const = default;
};

/// Calls in the order they reached any of the fakes that share it.
using CallLog = QList<RecordedCall>;

/// A hosted control that answers whatever a test tells it to: a fixed value (including the
/// empty value, a text or an out-of-range number), a value computed per call, or an error.
/// Identifiers it has not been told about are answered with an empty value, like a method
/// with no result. Every call is recorded first, so a call that raises is in the log too.
class FakeControl : public HostedControl
{
public:
    explicit FakeControl(QString name, std::shared_ptr<CallLog> log = std::make_shared<CallLog>());

    void answer(qint32 dispid, const QVariant &value);
    void answer(qint32 dispid, std::function<QVariant()> compute);
    void fail(qint32 dispid, const RuntimeError &error);

    QVariant dispatch(qint32 dispid, Call call, const QVariantList &args) override;

    const QString &name() const { return m_name; }
    const std::shared_ptr<CallLog> &log() const { return m_log; }
    /// The calls this fake received, with the given identifier.
    QList<RecordedCall> callsTo(qint32 dispid) const;

private:
    QString m_name;
    std::shared_ptr<CallLog> m_log;
    QHash<qint32, std::function<QVariant()>> m_answers;
    QHash<qint32, RuntimeError> m_failures;
};
