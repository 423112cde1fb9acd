#include "practice/history/practicehistory.h"

#include "practice/history/historytrouble.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

Q_LOGGING_CATEGORY(lcPractice, "solvario.practice")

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

int connectionCount = 0;

// Whether the database holds no tables, indexes or views; an error counts as not empty.
bool isEmpty(QSqlQuery &query)
{
    return query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && query.next() &&
           query.value(0).toInt() == 0;
}

} // namespace

QString PracticeHistory::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("practice.sqlite"));
}

PracticeHistory::PracticeHistory(const QString &path, int busyTimeoutMs)
    : m_path(path), m_busyTimeoutMs(busyTimeoutMs),
      m_connection(QStringLiteral("solvario-practice-%1").arg(++connectionCount))
{
    if (check() && openForWriting())
        load();
    if (m_trouble && HistoryTrouble::setsAside(*m_trouble))
        setAside();
    if (!isKept()) {
        closeConnection();
        qCWarning(lcPractice).noquote() << m_problem;
    }
}

PracticeHistory::~PracticeHistory()
{
    closeConnection();
}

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

void PracticeHistory::load()
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT at, note, accidental, clef, played, correct, attempt, "
                                   "ms FROM answers ORDER BY id"))) {
        failWith(query.lastError());
        return;
    }
    while (query.next()) {
        Answer answer;
        answer.at = query.value(0).toLongLong();
        answer.asked.midi = query.value(1).toInt();
        answer.played = query.value(4).toInt();
        answer.right = query.value(5).toInt() != 0;
        answer.attempt = query.value(6).toInt();
        answer.ms = query.value(7).toLongLong();
        // A row this program could not have written is passed over.
        if (QuestionText::accidentalFrom(query.value(2).toString(), answer.asked.accidental) &&
            QuestionText::clefFrom(query.value(3).toString(), answer.asked.clef) &&
            answer.asked.placement().shown() && answer.attempt >= 1 && answer.ms >= 0)
            m_answers << answer;
    }
}

void PracticeHistory::record(const Answer &answer)
{
    m_answers << answer;
    if (!isKept())
        return;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("INSERT INTO answers (at, note, accidental, clef, played, "
                                 "correct, attempt, ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(answer.at);
    query.addBindValue(answer.asked.midi);
    query.addBindValue(QuestionText::accidental(answer.asked.accidental));
    query.addBindValue(QuestionText::clef(answer.asked.clef));
    query.addBindValue(answer.played);
    query.addBindValue(answer.right ? 1 : 0);
    query.addBindValue(answer.attempt);
    query.addBindValue(answer.ms);
    if (!query.exec()) {
        failWith(query.lastError());
        qCWarning(lcPractice).noquote() << m_problem;
    }
}

void PracticeHistory::failWith(const QSqlError &error)
{
    const HistoryTrouble::Kind kind =
        HistoryTrouble::fromSqliteCode(error.nativeErrorCode().toInt());
    fail(kind, kind == HistoryTrouble::Kind::Other ? error.text() : error.databaseText());
}

void PracticeHistory::fail(HistoryTrouble::Kind kind, const QString &detail)
{
    if (m_trouble)
        return;
    m_trouble = kind;
    m_problem = HistoryTrouble::message(kind, m_path, detail);
}

void PracticeHistory::closeConnection()
{
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

// A damaged file moves aside, with its journal files, under a name no file has yet; the next
// session then starts a history of its own. Nothing is removed.
void PracticeHistory::setAside()
{
    closeConnection();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = QStringLiteral("%1.unusable-%2").arg(m_path, stamp);
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo::exists(aside + QStringLiteral("-wal"));
         ++n)
        aside = QStringLiteral("%1.unusable-%2-%3").arg(m_path, stamp).arg(n);
    if (!QFile::rename(m_path, aside)) {
        m_problem += QStringLiteral(" It could not be moved aside and is left as it is.");
        return;
    }
    for (const char *suffix : {"-wal", "-shm"}) {
        if (QFileInfo::exists(m_path + suffix))
            QFile::rename(m_path + suffix, aside + suffix);
    }
    m_setAside = aside;
    m_problem += QStringLiteral(" It has been kept as %1, and a new history will begin next time.")
                     .arg(QDir::toNativeSeparators(aside));
}
