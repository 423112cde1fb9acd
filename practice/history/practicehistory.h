// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/drill/answer.h"
#include "practice/history/historyschema.h"
#include "practice/history/historytrouble.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

class HistoryWriter;
class QThread;

/// The learner's practice history: every answer, one row each, in an SQLite database of its
/// own (versioned by PRAGMA user_version, written ahead in WAL mode). An older version is
/// brought up to date in place, keeping every row.
///
/// The file is read as the history opens, at once or on the history's own thread (a history of
/// years takes a good part of a second to check and read); each answer is then committed, as
/// it is given, by a writer on that thread, so the window never waits for the disk or for another
/// program's lock. A write that fails (the file locked, the disk full) is tried again until it
/// succeeds, and until then writeProblem() says how many answers are not kept yet, and why.
/// Only answers in the file count as kept (keptCount()).
///
/// A file it cannot use (unreadable, of a newer version, read-only, a folder, a link to no
/// file, locked as it opens) is never overwritten or deleted, and left as it is; the session
/// then goes on with its answers in memory only, and problem() says why. A damaged file is set
/// aside under a new name, and a new history begins at once.
class PracticeHistory : public QObject, public AnswerLog
{
    Q_OBJECT

public:
    static constexpr int SchemaVersion = HistorySchema::Version;

    struct Timing
    {
        int readBusyMs = 200;    ///< how long reading, as it opens, waits for a lock
        int writeBusyMs = 100;   ///< how long one write waits for a lock, off the window's thread
        int retryMs = 1000;      ///< how long after a failed write the next try comes
        int closingBusyMs = 500; ///< how long the last try, as the history closes, waits
    };

    /// Whether the file is read before the constructor returns, or on the history's thread
    /// while the window goes on.
    enum class Reading { Now, InBackground };

    /// practice.sqlite in the user's data folder.
    static QString defaultPath();

    /// Opens the history at `path`, making it (and its folder) if there is none yet, and reads
    /// every answer in it. Read in the background, the history is empty, and keeps no answer,
    /// until read() is emitted: nothing else of it means anything before isRead().
    explicit PracticeHistory(const QString &path);
    PracticeHistory(const QString &path, Timing timing, Reading reading = Reading::Now);
    /// Tries once more to write what waits, then closes; what is still not written is logged.
    ~PracticeHistory() override;
    PracticeHistory(const PracticeHistory &) = delete;
    PracticeHistory &operator=(const PracticeHistory &) = delete;

    QString path() const { return m_path; }
    /// Whether the file was read (or found unusable): answers(), problem() and isKept() hold.
    bool isRead() const { return m_read; }
    /// Whether answers go to the file (some may wait for a trouble to pass).
    bool isKept() const { return m_read && m_writer != nullptr && !m_stopped; }
    /// For the learner, as the history opens: why this session's answers will not be kept, or
    /// that a damaged file was set aside; empty when there is nothing to say.
    QString problem() const { return m_problem; }
    /// Where a damaged file was set aside, if it was.
    QString setAsidePath() const { return m_setAside; }

    /// For the learner, while writing: why answers are not kept yet, or will not be; empty
    /// while every answer given is in the file.
    QString writeProblem() const;
    std::optional<HistoryTrouble::Kind> writeTrouble() const { return m_writeTrouble; }
    /// This session's answers not in the file (yet).
    qsizetype waiting() const { return m_answers.size() - keptCount(); }

    /// Every answer: those read from the file, then this session's.
    const QList<Answer> &answers() const override { return m_answers; }
    /// Adds an answer; the writer commits it to the file.
    void record(const Answer &answer) override;
    qsizetype keptCount() const override { return m_loaded + m_written; }

signals:
    /// The file was read in the background: isRead() is now true.
    void read();
    /// An answer was written, or could not be: keptCount(), waiting() or writeProblem() changed.
    void writingChanged();

private:
    // What reading the file found. Made on whichever thread reads, touching nothing else of
    // the history's, and handed over whole.
    struct Opening
    {
        QString path;
        QString connection;
        int busyMs = 0;
        int version = 0;
        QList<Answer> answers;
        std::optional<HistoryTrouble::Kind> trouble;
        QString problem;
        QString setAside;

        // Checks the file, reads its answers, and sets a damaged one aside.
        void read();
        bool check();
        void load();
        void setAsideDamaged();
        void fail(HistoryTrouble::Kind kind, const QString &detail = {});
        void failWith(const class QSqlError &error);
    };

    static void closeConnection(const QString &connection);
    void adopt(Opening opening);
    void startThread();
    void stopThread();
    void written(qsizetype total);
    void writeFailed(HistoryTrouble::Kind kind, const QString &detail, bool stopped);

    QString m_path;
    Timing m_timing;
    QString m_connection;
    bool m_read = false;
    QString m_problem;
    QString m_setAside;
    QList<Answer> m_answers;
    qsizetype m_loaded = 0;  // answers read from the file
    qsizetype m_written = 0; // answers of this session written since
    QThread *m_thread = nullptr;
    HistoryWriter *m_writer = nullptr;
    std::optional<HistoryTrouble::Kind> m_writeTrouble;
    QString m_writeDetail;
    bool m_stopped = false;
};
