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

int connectionCount = 0;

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
