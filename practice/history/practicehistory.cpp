#include "practice/history/practicehistory.h"

#include "practice/history/historywriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStandardPaths>
#include <QThread>

#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcPractice, "solvario.practice")

namespace {

int connectionCount = 0;

// Each SQLite connection would set aside a pool for small allocations and twenty cache pages
// up front, some 150 KB for the two connections, for a file that is a few pages long and sees
// one short write an answer. Taken from the process's own memory instead, as needed. Has effect
// only before SQLite's first use in the process, which is the history's.
bool keepConnectionsLean()
{
    sqlite3_config(SQLITE_CONFIG_LOOKASIDE, 0, 0);
    sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
    return true;
}

} // namespace

QString PracticeHistory::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("practice.sqlite"));
}

PracticeHistory::PracticeHistory(const QString &path) : PracticeHistory(path, Timing()) {}

PracticeHistory::PracticeHistory(const QString &path, Timing timing)
    : m_path(path), m_readBusyMs(timing.readBusyMs), m_closingBusyMs(timing.closingBusyMs),
      m_connection(QStringLiteral("solvario-practice-%1").arg(++connectionCount))
{
    [[maybe_unused]] static const bool lean = keepConnectionsLean();
    if (check())
        load();
    if (m_trouble && HistoryTrouble::setsAside(*m_trouble))
        setAside();
    if (m_problem.isEmpty() || !m_setAside.isEmpty())
        startWriter(timing);
    else
        qCWarning(lcPractice).noquote() << m_problem;
}

PracticeHistory::~PracticeHistory()
{
    closeConnection();
    if (!m_writer)
        return;
    qsizetype notWritten = 0;
    QMetaObject::invokeMethod(
        m_writer, [this] { return m_writer->finish(m_closingBusyMs); },
        Qt::BlockingQueuedConnection, &notWritten);
    m_thread->quit();
    m_thread->wait();
    if (notWritten > 0)
        qCWarning(lcPractice).noquote()
            << notWritten << "answers of this session could not be written to" << m_path;
}

void PracticeHistory::startWriter(Timing timing)
{
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("practice history"));
    m_writer = new HistoryWriter(m_path, m_connection + QStringLiteral("-writer"),
                                 {timing.writeBusyMs, timing.retryMs});
    m_writer->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_writer, &QObject::deleteLater);
    connect(m_writer, &HistoryWriter::kept, this, &PracticeHistory::written);
    connect(m_writer, &HistoryWriter::failed, this, &PracticeHistory::writeFailed);
    m_thread->start();
    QMetaObject::invokeMethod(m_writer, &HistoryWriter::start);
}

void PracticeHistory::record(const Answer &answer)
{
    m_answers << answer;
    if (isKept())
        QMetaObject::invokeMethod(m_writer, [writer = m_writer, answer] { writer->add({answer}); });
    emit writingChanged();
}

QString PracticeHistory::writeProblem() const
{
    if (m_stopped)
        return HistoryTrouble::stoppedMessage(*m_writeTrouble, waiting(), m_path);
    if (!m_writeTrouble || waiting() == 0)
        return {};
    return HistoryTrouble::writingMessage(*m_writeTrouble, waiting(), m_writeDetail);
}

void PracticeHistory::written(qsizetype total)
{
    m_written = total;
    if (m_writeTrouble)
        qCInfo(lcPractice).noquote() << "Practice history written again:" << m_path;
    m_writeTrouble.reset();
    emit writingChanged();
}

void PracticeHistory::writeFailed(HistoryTrouble::Kind kind, const QString &detail, bool stopped)
{
    // Said once per trouble in the log; every try again would flood it.
    if (m_writeTrouble != kind)
        qCWarning(lcPractice).noquote()
            << "Practice history" << m_path << "could not be written:" << detail;
    m_writeTrouble = kind;
    m_writeDetail = kind == HistoryTrouble::Kind::Other ? detail : QString();
    m_stopped = stopped;
    emit writingChanged();
}

void PracticeHistory::failWith(const QSqlError &error)
{
    const HistoryTrouble::Kind kind =
        HistoryTrouble::fromSqliteCode(error.nativeErrorCode().toInt());
    if (kind == HistoryTrouble::Kind::Damaged)
        qCWarning(lcPractice).noquote()
            << "Practice history" << m_path << "could not be read:" << error.text();
    fail(kind, kind == HistoryTrouble::Kind::Other ? error.text() : QString());
}

void PracticeHistory::fail(HistoryTrouble::Kind kind, const QString &detail)
{
    if (m_trouble)
        return;
    m_trouble = kind;
    m_problem = HistoryTrouble::openingMessage(kind, m_path, detail);
}

void PracticeHistory::closeConnection()
{
    if (!QSqlDatabase::contains(m_connection))
        return;
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

// A damaged file moves aside, with its journal files, under a name no file has yet, and a new
// history begins at its place. Nothing is removed.
void PracticeHistory::setAside()
{
    closeConnection();
    m_answers.clear();
    m_loaded = 0;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = QStringLiteral("%1.unusable-%2").arg(m_path, stamp);
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo::exists(aside + QStringLiteral("-wal"));
         ++n)
        aside = QStringLiteral("%1.unusable-%2-%3").arg(m_path, stamp).arg(n);
    if (!QFile::rename(m_path, aside))
        return;
    for (const char *suffix : {"-wal", "-shm"}) {
        if (QFileInfo::exists(m_path + suffix))
            QFile::rename(m_path + suffix, aside + suffix);
    }
    m_setAside = aside;
    m_problem = HistoryTrouble::setAsideMessage(aside);
    qCWarning(lcPractice).noquote() << "Practice history" << m_path << "set aside as" << aside;
}
