// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/practice/historyfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <unistd.h>

using namespace HistoryFiles;

namespace {

// Holds the path of the history to write. Its mere presence turns this program into the writer.
const char *const WriterVariable = "SOLVARIO_TEST_HISTORY_WRITER";

// Writes answers into a history until killed, saying each one on stdout once it is kept.
int runWriter(const QString &path)
{
    // Ends only by being killed or by an error; the exit codes 2 and 3 tell a history that didn't
    // open from an answer that wasn't kept in time.
    PracticeHistory history(path);
    if (!history.isKept())
        return 2;
    for (int i = 0;; ++i) {
        history.record(sample(i));
        // The number is printed only after the answer is counted as kept. Printing it sooner would
        // let the parent count answers that were never committed.
        if (!QTest::qWaitFor([&] { return history.keptCount() == i + 1; }))
            return 3;
        std::printf("%d\n", i + 1);
        // Output to a pipe is buffered in blocks: without the flush the parent would wait long for
        // its first line.
        std::fflush(stdout);
        usleep(2000);
    }
}

} // namespace

// The practice history on disk: its schema, a file made from nothing or from an empty one,
// answers read back as written and each committed as it is given, even by a program killed.
class TestPracticeHistory : public HistoryFileFixture
{
    Q_OBJECT

private slots:
    void newHistoryHasTheSchema();
    void emptyFileBecomesAHistory();
    void answersReadBackAsWritten();
    void eachAnswerIsCommittedWhenGiven();
    void answersOutliveAKilledProgram();
};

void TestPracticeHistory::newHistoryHasTheSchema()
{
    {
        PracticeHistory history(m_path);
        QVERIFY2(history.isKept(), qPrintable(history.problem()));
        QVERIFY(history.answers().isEmpty());
        // Made by the writer as the history opens, its folder too.
        QTRY_COMPARE(ask(m_path, "PRAGMA user_version").toInt(), PracticeHistory::SchemaVersion);
        QCOMPARE(ask(m_path, "PRAGMA journal_mode").toString(), QStringLiteral("wal"));
    }
    QCOMPARE(ask(m_path, "PRAGMA user_version").toInt(), PracticeHistory::SchemaVersion);
    QCOMPARE(
        ask(m_path, "SELECT group_concat(name, ' ') FROM pragma_table_info('answers')").toString(),
        QStringLiteral("id at note accidental clef played correct attempt ms round mode input "
                       "level sign key_signature notes_at_once item other_notes other_keys"));
    QCOMPARE(ask(m_path, "SELECT count(*) FROM sqlite_master WHERE name = 'answers_at'").toInt(),
             1);
}

void TestPracticeHistory::emptyFileBecomesAHistory()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // SQLite takes a file of no bytes for an empty database, so it is filled in place and not
    // treated as damaged.
    writeBytes(m_path, {});
    {
        PracticeHistory history(m_path);
        QVERIFY2(history.isKept(), qPrintable(history.problem()));
        history.record(sample(1));
    }
    QCOMPARE(ask(m_path, "PRAGMA user_version").toInt(), PracticeHistory::SchemaVersion);
    QCOMPARE(ask(m_path, "SELECT count(*) FROM answers").toInt(), 1);
}

void TestPracticeHistory::answersReadBackAsWritten()
{
    QList<Answer> written;
    for (int i = 0; i < 30; ++i)
        written << sample(i);
    {
        PracticeHistory history(m_path);
        for (const Answer &answer : written)
            history.record(answer);
        // Compared without waiting: answers() includes what is still on its way to the disk.
        QCOMPARE(history.answers(), written);
    }
    // A second history has only the file to read from, so this shows that every field survives
    // storing.
    PracticeHistory again(m_path);
    QVERIFY(again.isKept());
    QCOMPARE(again.answers(), written);
    // A row no version of the program writes is passed over, not shown.
    execute(m_path, {"INSERT INTO answers (at, note, accidental, clef, played, correct, attempt, "
                     "ms) VALUES (1, 60, 'double sharp', 'alto', 60, 1, 1, 100)"});
    // The odd row stays in the table; it is left out only when the answers are read.
    QCOMPARE(PracticeHistory(m_path).answers(), written);
}

void TestPracticeHistory::eachAnswerIsCommittedWhenGiven()
{
    PracticeHistory history(m_path);
    for (int i = 1; i <= 3; ++i) {
        history.record(sample(i));
        // Another connection sees it as soon as it is kept: nothing waits for a later commit.
        QTRY_COMPARE(history.keptCount(), i);
        QCOMPARE(ask(m_path, "SELECT count(*) FROM answers").toInt(), i);
    }
    // Sample 3 took 500 + 3 * 37 = 611 ms, a time that no other row here has.
    QCOMPARE(ask(m_path, "SELECT ms FROM answers ORDER BY id DESC LIMIT 1").toLongLong(),
             sample(3).ms);
}

void TestPracticeHistory::answersOutliveAKilledProgram()
{
    QProcess writer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(WriterVariable, m_path);
    writer.setProcessEnvironment(env);
    // Starts this same program again; the variable in its environment makes main() run the writer
    // and no tests.
    writer.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(writer.waitForStarted());
    int said = 0;
    // Ends at 40 answers, or when nothing has come for ten seconds, so a stuck writer fails the
    // test and doesn't hang it.
    while (said < 40 && writer.waitForReadyRead(10000)) {
        while (writer.canReadLine())
            said = writer.readLine().trimmed().toInt();
    }
    QVERIFY(said >= 40);
    writer.kill(); // SIGKILL: no clean-up of any kind
    QVERIFY(writer.waitForFinished());
    // Lines sent before the kill are still in the pipe. Leaving them unread would make the count
    // too low for the comparison below. canReadLine() passes over a last line that was cut short,
    // so no half number is read.
    while (writer.canReadLine())
        said = writer.readLine().trimmed().toInt();
    // Every answer it had said it recorded is there (one more may have been on its way).
    const int rows = ask(m_path, "SELECT count(*) FROM answers").toInt();
    // If 43 was the last number said, 43 or 44 rows are right: the writer may die between the
    // commit and the line.
    QVERIFY2(rows >= said && rows <= said + 1,
             qPrintable(QStringLiteral("%1 rows, %2 said").arg(rows).arg(said)));
    // Opening after the kill must need no repair by the user and find every row that the plain
    // query found.
    PracticeHistory history(m_path);
    QVERIFY(history.isKept());
    QCOMPARE(history.answers().size(), rows);
}

// Written out, as the program must choose between its two roles before any test runs. The
// application object comes first because both need it: the writer waits in an event loop, and the
// tests ask for the program's own path.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(WriterVariable))
        return runWriter(qEnvironmentVariable(WriterVariable));
    TestPracticeHistory test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_practicehistory.moc"
