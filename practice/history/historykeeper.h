// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/history/practicehistory.h"
#include "practice/practicemodule.h"

#include <QObject>
#include <functional>
#include <memory>

/// The learner's history beyond the practice window. The window's drill takes the history from
/// here as it opens, and gives it back as it closes: a history with nothing left to write is
/// closed then; one whose answers still wait to be written (a lock held, a full disk) is kept,
/// writing as soon as it can, and closed once they are in the file. Practice opened again in
/// the meantime takes the same history back, its waiting answers with it. Until then the main
/// window says how many wait (PracticeWaiting), and asks before the program ends without them.
class HistoryKeeper : public QObject, public PracticeWaiting
{
    Q_OBJECT

public:
    using Open = std::function<std::unique_ptr<PracticeHistory>()>;

    /// `open` makes a new history, when none is kept.
    explicit HistoryKeeper(Open open, QObject *parent = nullptr);
    ~HistoryKeeper() override;

    /// The history for a drill that opens: the one kept, or a new one.
    std::shared_ptr<PracticeHistory> take();
    /// The drill that took the history has closed.
    void giveBack();

    /// Whether a history is open (taken, or kept for its waiting answers).
    bool holds() const { return m_history != nullptr; }

    qsizetype count() const override;
    QString notice() const override;
    void setChanged(std::function<void()> changed) override;

private:
    void writingChanged();
    void closeIfDone();

    Open m_open;
    std::shared_ptr<PracticeHistory> m_history;
    bool m_taken = false;
    std::function<void()> m_changed;
};
