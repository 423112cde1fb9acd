// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/drill/answer.h"
#include "practice/history/historytrouble.h"

#include <QObject>
#include <QTimer>
#include <optional>

class QSqlError;

/// Writes the learner's answers into the history file, on a thread of its own so that no
/// write, and no wait for another program's lock, holds up the window. Answers wait in order
/// until they are committed; a write that fails (the file locked, the disk full) is tried
/// again every so often until it succeeds. Makes the file, or brings an older one up to date,
/// before its first write.
class HistoryWriter : public QObject
{
    Q_OBJECT

public:
    struct Timing
    {
        int busyMs = 100;   ///< how long one write waits for another program's lock
        int retryMs = 1000; ///< how long after a failed write the next try comes
    };

    HistoryWriter(const QString &path, const QString &connection, Timing timing);
    ~HistoryWriter() override;

    /// To be called on the writer's thread (queued): opens the file, making it or bringing it
    /// up to date, so that trouble shows before the first answer.
    void start();
    /// To be called on the writer's thread (queued): answers to write after those waiting.
    void add(const QList<Answer> &answers);
    /// One last try, waiting at most `busyMs` for a lock, then the file is closed. Returns how
    /// many answers are still not written.
    qsizetype finish(int busyMs);

signals:
    /// So many of the answers added since the start are now in the file.
    void kept(qsizetype total);
    /// A write failed; `stopped` when the trouble will not pass and no more tries will come.
    void failed(HistoryTrouble::Kind kind, const QString &detail, bool stopped);

private:
    void tryNow();
    bool open();
    bool upgrade();
    bool write();
    void fail(const QSqlError &error);
    void close();

    QString m_path;
    QString m_connection;
    Timing m_timing;
    QList<Answer> m_waiting;
    qsizetype m_kept = 0;
    bool m_open = false;
    bool m_stopped = false;
    QTimer m_retry;
};
