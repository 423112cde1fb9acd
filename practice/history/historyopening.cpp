// PracticeHistory's opening: the checks made before anything is written, the journal, and
// the schema of a new history.
#include "practice/history/practicehistory.h"

#include "practice/history/historytrouble.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QString Driver = QStringLiteral("QSQLITE");

const char *const Schema[] = {
    "CREATE TABLE answers ("
    " id INTEGER PRIMARY KEY,"
    " at INTEGER NOT NULL,"      // ms since 1970, UTC
    " note INTEGER NOT NULL,"    // the MIDI note asked
    " accidental TEXT NOT NULL," // as written: natural, sharp or flat
    " clef TEXT NOT NULL,"       // treble or bass
    " played INTEGER NOT NULL,"  // the MIDI note of the key played
    " correct INTEGER NOT NULL," // 1 if it was the note asked
    " attempt INTEGER NOT NULL," // 1 for the first key played for the note
    " ms INTEGER NOT NULL)",     // from the note shown to the key
    "CREATE INDEX answers_at ON answers(at)",
};

// Whether the database holds no tables, indexes or views; an error counts as not empty.
bool isEmpty(QSqlQuery &query)
{
    return query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && query.next() &&
           query.value(0).toInt() == 0;
}

} // namespace

// Reads the file without the right to change it, so that nothing it holds (a damaged file's
// journal, say) is written back before we know it is ours.
bool PracticeHistory::check()
{
    const QFileInfo file(m_path);
    if (file.exists() && !file.isFile()) {
        fail(HistoryTrouble::Kind::Folder);
        return false;
    }
    if (!QDir().mkpath(file.absolutePath())) {
        fail(HistoryTrouble::Kind::ReadOnly, QStringLiteral("its folder cannot be made"));
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(Driver)) {
        fail(HistoryTrouble::Kind::NoDriver);
        return false;
    }
    if (file.exists() && !file.isReadable()) {
        fail(HistoryTrouble::Kind::Unreadable);
        return false;
    }
    // The journal is written beside the file.
    if (!QFileInfo(file.absolutePath()).isWritable()) {
        fail(HistoryTrouble::Kind::ReadOnly, QStringLiteral("its folder is read-only"));
        return false;
    }
    if (!file.exists())
        return true;
    if (!file.isWritable()) {
        fail(HistoryTrouble::Kind::ReadOnly, QStringLiteral("the file is read-only"));
        return false;
    }

    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(Driver, m_connection);
        db.setDatabaseName(m_path);
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs));
        QSqlQuery query(db);
        if (!db.open()) {
            failWith(db.lastError());
            ok = false;
        } else if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
            failWith(query.lastError());
            ok = false;
        } else if (query.value(0).toString() != QStringLiteral("ok")) {
            fail(HistoryTrouble::Kind::Damaged, query.value(0).toString());
            ok = false;
        } else if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
            failWith(query.lastError());
            ok = false;
        } else if (const int version = query.value(0).toInt(); version > SchemaVersion) {
            fail(HistoryTrouble::Kind::Newer);
            ok = false;
        } else if (version < 0) {
            fail(HistoryTrouble::Kind::Damaged, QStringLiteral("its version is below zero"));
            ok = false;
        } else if (version == 0 && !isEmpty(query)) {
            fail(HistoryTrouble::Kind::Damaged,
                 QStringLiteral("it holds tables of another program"));
            ok = false;
        }
    }
    closeConnection();
    return ok;
}

bool PracticeHistory::openForWriting()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(Driver, m_connection);
    db.setDatabaseName(m_path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs));
    if (!db.open()) {
        failWith(db.lastError());
        return false;
    }
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !query.next()) {
        failWith(query.lastError());
        return false;
    }
    if (query.value(0).toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0) {
        fail(HistoryTrouble::Kind::ReadOnly);
        return false;
    }
    // Each commit reaches the disk before the next answer can be given.
    if (!query.exec(QStringLiteral("PRAGMA synchronous=FULL"))) {
        failWith(query.lastError());
        return false;
    }
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        failWith(query.lastError());
        return false;
    }
    return query.value(0).toInt() == SchemaVersion || create();
}

// An empty file becomes a history; a file with tables of its own is not ours to change.
bool PracticeHistory::create()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        failWith(query.lastError());
        return false;
    }
    const auto rollBack = [&] { QSqlQuery(db).exec(QStringLiteral("ROLLBACK")); };
    if (!isEmpty(query)) {
        rollBack();
        // Another copy of the program may have made it meanwhile; anything else is not ours.
        if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next() &&
            query.value(0).toInt() == SchemaVersion)
            return true;
        fail(HistoryTrouble::Kind::Damaged, QStringLiteral("it holds tables of another program"));
        return false;
    }
    for (const char *statement : Schema) {
        if (!query.exec(QString::fromLatin1(statement))) {
            failWith(query.lastError());
            rollBack();
            return false;
        }
    }
    if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)) ||
        !query.exec(QStringLiteral("COMMIT"))) {
        failWith(query.lastError());
        rollBack();
        return false;
    }
    return true;
}
