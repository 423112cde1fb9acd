// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/history/practicehistory.h"
#include "tests/support/historyholder.h"
#include "tests/support/historysamples.h"
#include "tests/support/language.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace HistorySamples;

// Trouble that comes while the learner practises: another program's lock, a disk that fills.
// The answers wait, none is counted as kept before it is in the file, the history says why at
// once, and once the trouble passes every answer is written.
class TestHistoryWriting : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void aLockHeldThenLetGo();
    void aDiskThatFillsThenHasRoom();
    void closingUnderALockLeavesTheRestOut();

private:
    // The messages are compared word for word, so the language is fixed for as long as the test
    // object lives.
    const Language m_english{QStringLiteral("en")}; // its counts: "1 answer", "2 answers"
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestHistoryWriting::init()
{
    // Runs before each test, and replacing the pointer deletes the folder of the one before, so no
    // test finds another's history.
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath(QStringLiteral("practice.sqlite"));
}

void TestHistoryWriting::aLockHeldThenLetGo()
{
    PracticeHistory history(m_path, quick());
    history.record(sample(1));
    // The first answer must be in the file before the lock is taken, so that only later ones can
    // be held up.
    QTRY_COMPARE(history.keptCount(), 1);
    {
        HistoryHolder holder(m_path);
        QVERIFY(holder.held);
        history.record(sample(2));
        // The trouble is known only once a write has been tried, so it is waited for; the counts
        // below then hold at once.
        QTRY_COMPARE(history.writeTrouble(), HistoryTrouble::Kind::Locked);
        QCOMPARE(history.keptCount(), 1);
        QCOMPARE(history.waiting(), 1);
        QCOMPARE(history.writeProblem(),
                 QStringLiteral("Your practice history is in use by another program. 1 answer is "
                                "not kept yet; Solvario keeps trying while it is open."));
        history.record(sample(3));
        // No wait is needed: an answer counts as waiting as soon as it is recorded.
        QCOMPARE(history.waiting(), 2);
        QVERIFY(history.writeProblem().contains(QStringLiteral("2 answers are not kept yet")));
        // The tries go on while the lock is held, and keep nothing.
        QTest::qWait(300);
        QCOMPARE(history.keptCount(), 1);
        // One kept and two waiting: all three count for the session.
        QCOMPARE(history.answers().size(), 3);
    }
    // Nothing new is recorded after the lock goes, so it is the history's own tries that write the
    // two left.
    QTRY_COMPARE(history.keptCount(), 3);
    QVERIFY(history.writeProblem().isEmpty());
    QVERIFY(!history.writeTrouble());
    // Counted in the file itself, not taken from the history's own tally.
    QCOMPARE(rows(m_path), 3);
}

void TestHistoryWriting::aDiskThatFillsThenHasRoom()
{
    const QString disk = qEnvironmentVariable("SOLVARIO_SMALL_DISK");
    if (disk.isEmpty())
        QSKIP("no small disk of its own: run through tests/surroundings/with_small_disk.sh");
    const QString path = QDir(disk).filePath(QStringLiteral("practice.sqlite"));
    PracticeHistory history(path, quick());
    history.record(sample(1));
    QTRY_COMPARE(history.keptCount(), 1);

    // Another file takes every byte left.
    const QString fillerPath = QDir(disk).filePath(QStringLiteral("filler"));
    {
        QFile filler(fillerPath);
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // Each block is flushed, because a buffered write could seem to succeed on a full disk.
        // The loop ends at the first short write or failed flush.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    // Samples 2, 3 and 4 find no room, hence the "3 answers" in the message below.
    for (int i = 2; i <= 4; ++i)
        history.record(sample(i));
    QTRY_COMPARE(history.writeTrouble(), HistoryTrouble::Kind::Full);
    QCOMPARE(history.keptCount(), 1);
    QVERIFY2(history.writeProblem().startsWith(
                 QStringLiteral("The disk that holds your practice history is full. 3 answers")),
             qPrintable(history.writeProblem()));

    // Freeing the space is enough: the three waiting answers join the one kept, making four.
    QVERIFY(QFile::remove(fillerPath));
    QTRY_COMPARE(history.keptCount(), 4);
    QVERIFY(history.writeProblem().isEmpty());
    QCOMPARE(rows(path), 4);
}

void TestHistoryWriting::closingUnderALockLeavesTheRestOut()
{
    // Declared outside the scope so that it outlives the history, which therefore closes with the
    // lock still held.
    std::optional<HistoryHolder> holder; // let go after the history has closed
    {
        PracticeHistory history(m_path, quick());
        history.record(sample(1));
        QTRY_COMPARE(history.keptCount(), 1);
        holder.emplace(m_path);
        history.record(sample(2));
        // Each expectation is used up by one warning. This wider pattern would fit either text, so
        // it comes first and takes the earlier warning, leaving the narrower one for the count
        // given at closing.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be written"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("1 answers of this session could not be written"));
        // Makes sure a write has been tried and has failed before the history closes.
        QTRY_VERIFY(history.writeTrouble().has_value());
    }
    holder.reset();
    // The second answer was never written, and letting go of the lock afterwards does not bring it
    // back.
    QCOMPARE(rows(m_path), 1);
    QCOMPARE(PracticeHistory(m_path).answers(), QList<Answer>{sample(1)});
}

QTEST_MAIN(TestHistoryWriting)
#include "tst_historywriting.moc"
