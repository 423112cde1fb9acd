#pragma once

#include "practice/drill/answer.h"
#include "practice/history/historytrouble.h"

#include <QList>
#include <QString>
#include <optional>

/// The learner's practice history: every answer, one row each, in an SQLite database of its
/// own (versioned by PRAGMA user_version, written ahead in WAL mode). Each answer is committed
/// as it is given, so a program killed at any moment keeps every answer given before.
///
/// A file it cannot use (locked by another program, unreadable, damaged, not a database, of a
/// newer version, read-only, a folder) is never overwritten or deleted: a damaged one is set
/// aside under a new name for a fresh history next time, any other is left as it is. The
/// session then goes on with its answers kept in memory only, and problem() says why, once.
class PracticeHistory : public AnswerLog
{
public:
    static constexpr int SchemaVersion = 1;
    static constexpr int DefaultBusyTimeoutMs = 3000;

    /// practice.sqlite in the user's data folder.
    static QString defaultPath();

    /// Opens the history at `path`, making it (and its folder) if there is none yet, and reads
    /// every answer in it. Another program's lock is waited for up to `busyTimeoutMs`.
    explicit PracticeHistory(const QString &path, int busyTimeoutMs = DefaultBusyTimeoutMs);
    ~PracticeHistory() override;
    PracticeHistory(const PracticeHistory &) = delete;
    PracticeHistory &operator=(const PracticeHistory &) = delete;

    QString path() const { return m_path; }
    /// Whether answers go to the file.
    bool isKept() const { return m_problem.isEmpty(); }
    /// For the learner: why this session's answers will not be kept; empty while they are.
    QString problem() const { return m_problem; }
    /// Where a damaged file was set aside, if it was.
    QString setAsidePath() const { return m_setAside; }

    /// Every answer: those read from the file, then this session's.
    const QList<Answer> &answers() const override { return m_answers; }
    /// Adds an answer and, while the history is kept, commits it to the file.
    void record(const Answer &answer) override;

private:
    bool check();
    bool openForWriting();
    bool create();
    void load();
    void fail(HistoryTrouble::Kind kind, const QString &detail = {});
    void failWith(const class QSqlError &error);
    void closeConnection();
    void setAside();

    QString m_path;
    int m_busyTimeoutMs;
    QString m_connection;
    QString m_problem;
    std::optional<HistoryTrouble::Kind> m_trouble;
    QString m_setAside;
    QList<Answer> m_answers;
};
