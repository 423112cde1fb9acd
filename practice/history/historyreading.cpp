// SPDX-License-Identifier: GPL-3.0-or-later
// PracticeHistory's opening: the checks made before anything is written, and the answers read
// back, and a damaged file set aside. Nothing here writes to the file: the writer makes it, or
// brings it up to date. It runs on whichever thread reads, and touches only the Opening.
#include "practice/history/practicehistory.h"

#include "practice/drill/keysignature.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

Q_DECLARE_LOGGING_CATEGORY(lcPractice)

namespace {

const QString Driver = QStringLiteral("QSQLITE");

// Whether the database holds no tables, indexes or views; an error counts as not empty.
bool isEmpty(QSqlQuery &query)
{
    return query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && query.next() &&
           query.value(0).toInt() == 0;
}

// Opens `db` on the file at `path` without the right to change it. In a folder that cannot be
// written, SQLite cannot make the shared-memory file a file in WAL mode needs to be read: there
// the file is read as it lies (nobody can be writing it either).
bool openForReading(QSqlDatabase &db, const QString &path, int busyMs)
{
    const QString options =
        QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(busyMs);
    if (QFileInfo(QFileInfo(path).absolutePath()).isWritable()) {
        db.setDatabaseName(path);
        db.setConnectOptions(options);
    } else {
        QUrl url = QUrl::fromLocalFile(path);
        url.setQuery(QStringLiteral("immutable=1"));
        db.setDatabaseName(url.toString(QUrl::FullyEncoded));
        db.setConnectOptions(options + QStringLiteral(";QSQLITE_OPEN_URI"));
    }
    return db.open();
}

} // namespace

void PracticeHistory::Opening::read()
{
    if (check())
        load();
    if (trouble && HistoryTrouble::setsAside(*trouble))
        setAsideDamaged();
}

// Reads the file without the right to change it, so that nothing it holds (a damaged file's
// journal, say) is written back before we know it is ours.
bool PracticeHistory::Opening::check()
{
    const QFileInfo file(path);
    if (file.isSymLink() && !QFileInfo(file.symLinkTarget()).isFile() &&
        QFileInfo::exists(file.symLinkTarget())) {
        fail(HistoryTrouble::Kind::Link, file.symLinkTarget());
        return false;
    }
    if (file.isDir()) {
        fail(HistoryTrouble::Kind::Folder);
        return false;
    }
    if (file.exists() && !file.isFile()) {
        fail(HistoryTrouble::Kind::NotAFile);
        return false;
    }
    if (!QDir().mkpath(file.absolutePath())) {
        fail(HistoryTrouble::Kind::ReadOnly, PracticeHistory::tr("its folder cannot be made"));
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
    // A file that can be read but not written now (it, or the folder its journal goes in, is
    // read-only) is read all the same: this session's answers wait, and the writer tries again
    // until it can write them.
    if (!file.exists())
        return true;

    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(Driver, connection);
        QSqlQuery query(db);
        if (!openForReading(db, path, busyMs)) {
            failWith(db.lastError());
            ok = false;
        } else if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
            failWith(query.lastError());
            ok = false;
        } else if (query.value(0).toString() != QStringLiteral("ok")) {
            // SQLite's findings go to the log; the learner reads what happened.
            QStringList findings{query.value(0).toString()};
            while (query.next())
                findings << query.value(0).toString();
            qCWarning(lcPractice).noquote()
                << "Practice history" << path << "failed its check:" << findings.join(u'\n');
            fail(HistoryTrouble::Kind::Damaged);
            ok = false;
        } else if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
            failWith(query.lastError());
            ok = false;
        } else if (version = query.value(0).toInt(); version > SchemaVersion) {
            fail(HistoryTrouble::Kind::Newer);
            ok = false;
        } else if (version < 0) {
            qCWarning(lcPractice).noquote()
                << "Practice history" << path << "has version" << version;
            fail(HistoryTrouble::Kind::Damaged);
            ok = false;
        } else if (version == 0 && !isEmpty(query)) {
            qCWarning(lcPractice).noquote()
                << "Practice history" << path << "holds tables of another program";
            fail(HistoryTrouble::Kind::Damaged);
            ok = false;
        }
    }
    closeConnection(connection);
    return ok;
}

void PracticeHistory::Opening::load()
{
    if (version < 1)
        return;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(Driver, connection);
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!openForReading(db, path, busyMs) || !query.exec(HistorySchema::selectAnswers(version))) {
            failWith(db.isOpen() ? query.lastError() : db.lastError());
        } else {
            while (query.next()) {
                Answer answer;
                answer.at = query.value(0).toLongLong();
                answer.asked.midi = query.value(1).toInt();
                answer.played = query.value(4).toInt();
                answer.right = query.value(5).toInt() != 0;
                answer.attempt = query.value(6).toInt();
                answer.ms = query.value(7).toLongLong();
                answer.round = query.value(8).toLongLong();
                answer.level = query.value(11).toInt();
                answer.keySignature = query.value(13).toInt();
                answer.notesAtOnce = query.value(14).toInt();
                const QVariant sign = query.value(12);
                Item::Kind kind = Item::Kind::Note;
                QList<WrittenNote> otherNotes;
                QList<int> otherKeys;
                // A row this program could not have written is passed over.
                if (QuestionText::accidentalFrom(query.value(2).toString(),
                                                 answer.asked.accidental) &&
                    QuestionText::clefFrom(query.value(3).toString(), answer.asked.clef) &&
                    AnswerText::modeFrom(query.value(9).toString(), answer.mode) &&
                    AnswerText::inputFrom(query.value(10).toString(), answer.input) &&
                    ItemText::kindFrom(query.value(15).toString(), kind) &&
                    QuestionText::othersFrom(query.value(16).toString(), otherNotes) &&
                    AnswerText::keysFrom(query.value(17).toString(), otherKeys) &&
                    (sign.isNull() || QuestionText::accidentalFrom(sign.toString(), answer.sign)) &&
                    qAbs(answer.keySignature) <= KeySignature::Most && answer.notesAtOnce >= 1 &&
                    answer.asked.placement().shown() && answer.attempt >= 1 && answer.ms >= 0 &&
                    answer.round >= 0 && answer.level >= 0) {
                    if (!otherNotes.isEmpty())
                        answer.asked.others = otherNotes;
                    if (!otherKeys.isEmpty())
                        answer.otherKeys = otherKeys;
                    answers << std::move(answer);
                }
            }
        }
    }
    closeConnection(connection);
}

void PracticeHistory::Opening::failWith(const QSqlError &error)
{
    const HistoryTrouble::Kind kind =
        HistoryTrouble::fromSqliteCode(error.nativeErrorCode().toInt());
    if (kind == HistoryTrouble::Kind::Damaged)
        qCWarning(lcPractice).noquote()
            << "Practice history" << path << "could not be read:" << error.text();
    fail(kind, kind == HistoryTrouble::Kind::Other ? error.text() : QString());
}

void PracticeHistory::Opening::fail(HistoryTrouble::Kind kind, const QString &detail)
{
    if (trouble)
        return;
    trouble = kind;
    problem = HistoryTrouble::openingMessage(kind, path, detail);
}

// A damaged file moves aside, with its journal files, under a name no file has yet, and a new
// history begins at its place. Nothing is removed.
void PracticeHistory::Opening::setAsideDamaged()
{
    answers.clear();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = QStringLiteral("%1.unusable-%2").arg(path, stamp);
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo::exists(aside + QStringLiteral("-wal"));
         ++n)
        aside = QStringLiteral("%1.unusable-%2-%3").arg(path, stamp).arg(n);
    if (!QFile::rename(path, aside))
        return;
    for (const char *suffix : {"-wal", "-shm"}) {
        if (QFileInfo::exists(path + suffix))
            QFile::rename(path + suffix, aside + suffix);
    }
    setAside = aside;
    problem = HistoryTrouble::setAsideMessage(aside);
    qCWarning(lcPractice).noquote() << "Practice history" << path << "set aside as" << aside;
}
