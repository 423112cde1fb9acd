// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/history/practicehistory.h"

#include "practice/history/historywriter.h"

#include <QDir>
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

PracticeHistory::PracticeHistory(const QString &path, Timing timing, Reading reading)
    : m_path(path), m_timing(timing),
      m_connection(QStringLiteral("solvario-practice-%1").arg(++connectionCount))
{
    [[maybe_unused]] static const bool lean = keepConnectionsLean();
    Opening opening;
    opening.path = m_path;
    opening.connection = m_connection;
    opening.busyMs = timing.readBusyMs;
    if (reading == Reading::Now) {
        opening.read();
        adopt(std::move(opening));
        return;
    }
    // Read first on the history's thread, then handed back to this one; the writer, idle
    // till then, starts once the file is known to be usable.
    startThread();
    QMetaObject::invokeMethod(m_writer, [this, opening]() mutable {
        opening.read();
        QMetaObject::invokeMethod(this, [this, opening]() mutable {
            adopt(std::move(opening));
            emit read();
        });
    });
}

// The reading's connection is its own, closed as it ends, on whichever thread it ran.
PracticeHistory::~PracticeHistory()
{
    if (!m_writer)
        return;
    // Waits for a reading still under way, then for the last write.
    qsizetype notWritten = 0;
    QMetaObject::invokeMethod(
        m_writer, [this] { return m_writer->finish(m_timing.closingBusyMs); },
        Qt::BlockingQueuedConnection, &notWritten);
    stopThread();
    if (notWritten > 0)
        qCWarning(lcPractice).noquote()
            << notWritten << "answers of this session could not be written to" << m_path;
}

void PracticeHistory::adopt(Opening opening)
{
    m_problem = opening.problem;
    m_setAside = opening.setAside;
    m_loaded = opening.answers.size();
    // Answers given while the file was read come after those in it.
    if (m_answers.isEmpty())
        m_answers = std::move(opening.answers);
    else
        m_answers = opening.answers + m_answers;
    m_read = true;
    if (!m_problem.isEmpty() && m_setAside.isEmpty()) {
        qCWarning(lcPractice).noquote() << m_problem;
        if (m_writer)
            stopThread();
        return;
    }
    if (!m_writer)
        startThread();
    QMetaObject::invokeMethod(m_writer, &HistoryWriter::start);
    if (const QList<Answer> given = m_answers.sliced(m_loaded); !given.isEmpty())
        QMetaObject::invokeMethod(m_writer, [writer = m_writer, given] { writer->add(given); });
}

void PracticeHistory::startThread()
{
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("practice history"));
    m_writer = new HistoryWriter(m_path, m_connection + QStringLiteral("-writer"),
                                 {m_timing.writeBusyMs, m_timing.retryMs});
    m_writer->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_writer, &QObject::deleteLater);
    connect(m_writer, &HistoryWriter::kept, this, &PracticeHistory::written);
    connect(m_writer, &HistoryWriter::failed, this, &PracticeHistory::writeFailed);
    m_thread->start();
}

void PracticeHistory::stopThread()
{
    m_thread->quit();
    m_thread->wait();
    m_writer = nullptr;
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

void PracticeHistory::closeConnection(const QString &connection)
{
    if (!QSqlDatabase::contains(connection))
        return;
    QSqlDatabase::database(connection, false).close();
    QSqlDatabase::removeDatabase(connection);
}
