// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/history/historywriter.h"

#include "practice/history/historyschema.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QVariant>

namespace {

// Keeps one queue, m_waiting, and moves it into the answers table a whole batch at a time. Start,
// new answers, the retry timer and the closing call all lead to tryNow(), which opens the file if
// need be, writes the queue in one transaction, and on failure closes the connection and arms the
// timer. The steps report their trouble through fail(), whose verdict in m_stopped ends all
// further tries. PracticeHistory queues the calls onto the writer's thread and takes the results
// back by signals.
const QString Driver = QStringLiteral("QSQLITE");

// Less room than this on the history's disk, and a failed write is the disk being full.
constexpr qint64 FullBelowBytes = 1 << 20;

} // namespace

// The timer is a child of the writer, so moveToThread() takes it along and its timeouts arrive on
// the thread that uses the connection.
HistoryWriter::HistoryWriter(const QString &path, const QString &connection, Timing timing)
    : m_path(path), m_connection(connection), m_timing(timing), m_retry(this)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(timing.retryMs);
    connect(&m_retry, &QTimer::timeout, this, &HistoryWriter::tryNow);
}

HistoryWriter::~HistoryWriter()
{
    close();
}

void HistoryWriter::start()
{
    tryNow();
}

void HistoryWriter::add(const QList<Answer> &answers)
{
    m_waiting << answers;
    // After a failure the retry comes in its time; one write at a time, in order.
    if (!m_retry.isActive())
        tryNow();
}

// The timer is stopped first so that no retry is left pending, and again after the try, because a
// failing tryNow() arms it. Once stopped by lasting trouble, it writes nothing and just returns
// the count still queued.
qsizetype HistoryWriter::finish(int busyMs)
{
    m_retry.stop();
    if (!m_waiting.isEmpty() && !m_stopped) {
        m_timing.busyMs = busyMs;
        // The lock waited for is the closing one, not the usual.
        if (m_open)
            QSqlQuery(QSqlDatabase::database(m_connection, false))
                .exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyMs));
        tryNow();
        m_retry.stop();
    }
    close();
    return m_waiting.size();
}

void HistoryWriter::tryNow()
{
    if (m_stopped)
        return;
    if (m_open || open()) {
        // With nothing queued, as after start(), opening the file was the whole job.
        if (m_waiting.isEmpty())
            return;
        if (write()) {
            // The signal carries a running total, not the batch: batches of 3 and then 2 emit 3
            // and then 5. PracticeHistory stores the number as it comes, so it must not be reset
            // when the file is opened anew.
            m_kept += m_waiting.size();
            m_waiting.clear();
            emit kept(m_kept);
            return;
        }
        // A connection that failed may keep what made it fail (a file it could open only for
        // reading, say): the next try opens the file anew.
        close();
    }
    if (!m_stopped)
        m_retry.start();
}

// Opens the file for writing, making it or bringing it up to date first.
bool HistoryWriter::open()
{
    // A Qt database connection may be used only on the thread that made it, so it is made here, on
    // the first try, and not in the constructor.
    QSqlDatabase db = QSqlDatabase::addDatabase(Driver, m_connection);
    db.setDatabaseName(m_path);
    // Connect options count only if set before db.open().
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_timing.busyMs));
    QSqlQuery query(db);
    if (!db.open()) {
        fail(db.lastError());
        close();
        return false;
    }
    // Each commit reaches the disk before the next answer can be given; a reader never waits.
    if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !query.next() ||
        !query.exec(QStringLiteral("PRAGMA synchronous=FULL")) || !upgrade()) {
        // When upgrade() is what failed, it has already reported it and this query holds no error;
        // the test avoids a second report.
        if (query.lastError().isValid())
            fail(query.lastError());
        close();
        return false;
    }
    m_open = true;
    return true;
}

bool HistoryWriter::upgrade()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        fail(query.lastError());
        return false;
    }
    if (query.value(0).toInt() == HistorySchema::Version)
        return true;
    // Another copy of the program may be doing the same: the version is read again under the
    // write lock.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        fail(query.lastError());
        return false;
    }
    QSqlError error;
    bool done = query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
    // If another copy finished the upgrade meanwhile, the version now equals
    // HistorySchema::Version: the block below is skipped and COMMIT merely ends the transaction.
    const int version = done ? query.value(0).toInt() : -1;
    if (done && version < HistorySchema::Version) {
        // An empty file becomes a history; one with tables of its own is not ours.
        const bool empty = query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) &&
                           query.next() && query.value(0).toInt() == 0;
        if (version == 0 && !empty) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            // m_stopped is set while the arguments are evaluated, so before any receiver runs, and
            // tryNow() then leaves the timer alone.
            emit failed(HistoryTrouble::Kind::Damaged, tr("it holds tables of another program"),
                        m_stopped = true);
            return false;
        }
        done = HistorySchema::upgrade(db, version, error);
    } else if (!done) {
        error = query.lastError();
    }
    if (done && query.exec(QStringLiteral("COMMIT")))
        return true;
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    // An error from HistorySchema::upgrade() goes first; the query's own is used when COMMIT
    // failed.
    fail(error.isValid() ? error : query.lastError());
    return false;
}

// All of the queue is committed or none of it. tryNow() clears the queue only on true, so a retry
// after a rollback sends the same answers again without doubling rows.
bool HistoryWriter::write()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        fail(query.lastError());
        return false;
    }
    query.prepare(QStringLiteral("INSERT INTO answers (at, note, accidental, clef, played, "
                                 "correct, attempt, ms, round, mode, input, level, sign, "
                                 "key_signature, notes_at_once, item, other_notes, other_keys) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const Answer &answer : std::as_const(m_waiting)) {
        // Values are bound by position: their order must stay that of the column list above, and
        // each exec() starts the next answer at the first placeholder again.
        query.addBindValue(answer.at);
        query.addBindValue(answer.asked.midi);
        query.addBindValue(QuestionText::accidental(answer.asked.accidental));
        query.addBindValue(QuestionText::clef(answer.asked.clef));
        query.addBindValue(answer.played);
        query.addBindValue(answer.right ? 1 : 0);
        query.addBindValue(answer.attempt);
        query.addBindValue(answer.ms);
        // Zero or less means no round and is stored as NULL; round 3 is stored as 3. Level follows
        // the same rule below.
        query.addBindValue(answer.round > 0 ? QVariant(answer.round) : QVariant());
        query.addBindValue(AnswerText::mode(answer.mode));
        const QString input = AnswerText::input(answer.input);
        query.addBindValue(input.isEmpty() ? QVariant() : QVariant(input));
        query.addBindValue(answer.level > 0 ? QVariant(answer.level) : QVariant());
        // Only modes answered by name keep a sign: NameTheNote stores its text, while FindTheKey
        // and HearTheNote store NULL.
        query.addBindValue(!PracticeModes::row(answer.mode).byKey
                               ? QVariant(QuestionText::accidental(answer.sign))
                               : QVariant());
        query.addBindValue(answer.keySignature);
        query.addBindValue(answer.notesAtOnce);
        query.addBindValue(ItemText::kind(answer.item().kind));
        query.addBindValue(answer.asked.others.isEmpty()
                               ? QVariant()
                               : QVariant(QuestionText::others(answer.asked.others.list())));
        query.addBindValue(answer.otherKeys.isEmpty()
                               ? QVariant()
                               : QVariant(AnswerText::keys(answer.otherKeys.list())));
        if (!query.exec()) {
            const QSqlError error = query.lastError();
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            fail(error);
            return false;
        }
    }
    if (QSqlQuery commit(db); !commit.exec(QStringLiteral("COMMIT"))) {
        const QSqlError error = commit.lastError();
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        fail(error);
        return false;
    }
    return true;
}

// Turns an SQLite error into a kind of trouble and decides whether trying goes on. m_stopped is
// set before the signal because tryNow() reads it on return to choose whether to arm the timer.
// With 500,000 bytes free, under the limit of 1,048,576, full is true; if the disk cannot be
// queried, it is false.
void HistoryWriter::fail(const QSqlError &error)
{
    const QStorageInfo disk(QFileInfo(m_path).absolutePath());
    const bool full = disk.isValid() && disk.bytesAvailable() < FullBelowBytes;
    const HistoryTrouble::Kind kind =
        HistoryTrouble::fromSqliteCode(error.nativeErrorCode().toInt(), full);
    m_stopped = !HistoryTrouble::passes(kind);
    emit failed(kind, error.text(), m_stopped);
}

// May be called repeatedly: after finish() the destructor finds no connection and returns.
// Removing the connection, not just closing it, frees its name for the next open().
void HistoryWriter::close()
{
    m_open = false;
    if (!QSqlDatabase::contains(m_connection))
        return;
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}
