// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/history/historykeeper.h"

#include "practice/history/historytrouble.h"

HistoryKeeper::HistoryKeeper(Open open, QObject *parent) : QObject(parent), m_open(std::move(open))
{
}

// What still waits is tried once more as the history closes, and logged if it cannot be.
HistoryKeeper::~HistoryKeeper() = default;

std::shared_ptr<PracticeHistory> HistoryKeeper::take()
{
    if (!m_history) {
        m_history = m_open();
        connect(m_history.get(), &PracticeHistory::writingChanged, this,
                &HistoryKeeper::writingChanged);
    }
    m_taken = true;
    return m_history;
}

void HistoryKeeper::giveBack()
{
    m_taken = false;
    closeIfDone();
}

qsizetype HistoryKeeper::count() const
{
    // Only what is still being tried: answers a history will never write (its file unusable
    // from the start, or damaged since) were said in the practice window as it happened.
    return m_history && m_history->isKept() ? m_history->waiting() : 0;
}

QString HistoryKeeper::notice() const
{
    if (count() == 0 || !m_history->writeTrouble())
        return {};
    return HistoryTrouble::waitingNotice(*m_history->writeTrouble(), count());
}

void HistoryKeeper::setChanged(std::function<void()> changed)
{
    m_changed = std::move(changed);
}

void HistoryKeeper::writingChanged()
{
    if (m_changed)
        m_changed();
    // Deferred: the history is in the middle of saying so.
    if (!m_taken && count() == 0)
        QMetaObject::invokeMethod(this, &HistoryKeeper::closeIfDone, Qt::QueuedConnection);
}

void HistoryKeeper::closeIfDone()
{
    if (m_taken || !m_history || count() > 0)
        return;
    disconnect(m_history.get(), nullptr, this, nullptr);
    m_history.reset();
    if (m_changed)
        m_changed();
}
