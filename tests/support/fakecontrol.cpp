// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fakecontrol.h"

// Stands in for a hosted control: dispatch() logs the call, then looks for a set failure, then for
// a set answer, and otherwise returns an empty value. Settings stay in force until replaced.
FakeControl::FakeControl(QString name, std::shared_ptr<CallLog> log)
    : m_name(std::move(name)), m_log(std::move(log))
{
}

void FakeControl::answer(qint32 dispid, const QVariant &value)
{
    answer(dispid, [value] { return value; });
}

void FakeControl::answer(qint32 dispid, std::function<QVariant()> compute)
{
    // An identifier sits in one table at a time; a failure left here would win over the new
    // answer.
    m_failures.remove(dispid);
    m_answers.insert(dispid, std::move(compute));
}

void FakeControl::fail(qint32 dispid, const RuntimeError &error)
{
    m_answers.remove(dispid);
    m_failures.insert(dispid, error);
}

QVariant FakeControl::dispatch(qint32 dispid, Call call, const QVariantList &args)
{
    m_log->append({m_name, dispid, call, args});
    if (auto failure = m_failures.constFind(dispid); failure != m_failures.cend())
        throw *failure;
    if (auto answer = m_answers.constFind(dispid); answer != m_answers.cend())
        return (*answer)();
    return {};
}

QList<RecordedCall> FakeControl::callsTo(qint32 dispid) const
{
    // The log may be shared by several fakes, so the name is compared too.
    QList<RecordedCall> calls;
    for (const RecordedCall &call : *m_log)
        if (call.control == m_name && call.dispid == dispid)
            calls.append(call);
    return calls;
}
