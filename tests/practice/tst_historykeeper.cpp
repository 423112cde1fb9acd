// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/history/historykeeper.h"
#include "tests/support/historyholder.h"
#include "tests/support/historysamples.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace HistorySamples;

// The history beyond the practice window: answers that wait for the file when the window
// closes go on being written, the main window is told how many wait and why, and Practice
// opened again takes them back.
class TestHistoryKeeper : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function, so no test sees the folder, the keeper or the
    // counts of the one before.
    void init();

    void nothingWaitingClosesWithTheWindow();
    void answersWaitingAreWrittenAfterTheWindowCloses();
    void practiceOpenedAgainTakesTheWaitingAnswersBack();
    void aFolderThatCannotBeWrittenThenCan();

private:
    // The pointer returned is borrowed: m_keeper owns the keeper, and the next call or the next
    // init() ends it.
    HistoryKeeper *keeper();

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    std::unique_ptr<HistoryKeeper> m_keeper;
    // Runs of the factory given to the keeper: a count that stands still shows that the same
    // history was handed out again, not a new one read from the file.
    int m_opened = 0;
    int m_changes = 0;
};

void TestHistoryKeeper::init()
{
    // The keeper goes before its folder does: the next line deletes the old folder, and a history
    // still held could be trying to write there.
    m_keeper.reset();
    m_dir = std::make_unique<QTemporaryDir>();
    // Nothing here makes the data folder, so opening or writing the history has to.
    m_path = m_dir->filePath(QStringLiteral("data/practice.sqlite"));
    m_opened = 0;
    m_changes = 0;
}

HistoryKeeper *TestHistoryKeeper::keeper()
{
    // The factory reads m_path when it is called, not now, and counts each call. Nothing is opened
    // until a test calls take().
    m_keeper = std::make_unique<HistoryKeeper>([this] {
        ++m_opened;
        return std::make_unique<PracticeHistory>(m_path, quick());
    });
    m_keeper->setChanged([this] { ++m_changes; });
    return m_keeper.get();
}

void TestHistoryKeeper::nothingWaitingClosesWithTheWindow()
{
    HistoryKeeper *kept = keeper();
    {
        // The block stands for the window's life: its own pointer is gone before giveBack(), as
        // when a window has closed.
        const std::shared_ptr<PracticeHistory> history = kept->take();
        history->record(sample(1));
        // Without this wait the answer could still be unwritten at giveBack(), and the keeper
        // would rightly go on holding the history.
        QTRY_COMPARE(history->keptCount(), 1);
    }
    kept->giveBack();
    QVERIFY(!kept->holds());
    QCOMPARE(kept->count(), 0);
    QVERIFY(kept->notice().isEmpty());
    QCOMPARE(rows(m_path), 1);
}

void TestHistoryKeeper::answersWaitingAreWrittenAfterTheWindowCloses()
{
    HistoryKeeper *kept = keeper();
    // Weak, so that the test does not keep the history alive itself: lock() gives something below
    // only because the keeper still holds it.
    std::weak_ptr<PracticeHistory> open;
    {
        const std::shared_ptr<PracticeHistory> history = kept->take();
        open = history;
        history->record(sample(1));
        QTRY_COMPARE(history->keptCount(), 1);
    }
    // Locked only after the first answer is in the file, so that exactly the next two wait.
    HistoryHolder holder(m_path);
    QVERIFY(holder.held);
    open.lock()->record(sample(2));
    open.lock()->record(sample(3));
    // A write has to fail first, or the notice would have no reason to give.
    QTRY_COMPARE(open.lock()->writeTrouble(), HistoryTrouble::Kind::Locked);
    // Zeroed so that only changes told after the window closed are counted.
    m_changes = 0;
    kept->giveBack();
    // Kept, still trying, and said: the main window asks before the program ends.
    QVERIFY(kept->holds());
    QCOMPARE(kept->count(), 2);
    QCOMPARE(kept->notice(),
             QStringLiteral("2 practice answers are waiting to be written: another program "
                            "holds the history."));
    // Time for more tries against the lock: the count must neither drop nor grow by them.
    QTest::qWait(300);
    QCOMPARE(kept->count(), 2);
    holder.release();
    QTRY_COMPARE(kept->count(), 0);
    QTRY_VERIFY(!kept->holds());
    QVERIFY(m_changes > 0);
    // One row from before the lock and the two that waited make three; with m_opened still 1, the
    // first history wrote them all.
    QCOMPARE(rows(m_path), 3);
    QCOMPARE(m_opened, 1);
}

void TestHistoryKeeper::practiceOpenedAgainTakesTheWaitingAnswersBack()
{
    HistoryKeeper *kept = keeper();
    // Optional, so that the lock can be taken in one block and let go in the middle of a later
    // one.
    std::optional<HistoryHolder> holder;
    {
        const std::shared_ptr<PracticeHistory> history = kept->take();
        history->record(sample(1));
        QTRY_COMPARE(history->keptCount(), 1);
        holder.emplace(m_path);
        history->record(sample(2));
        QTRY_VERIFY(history->writeTrouble().has_value());
    }
    kept->giveBack();
    QVERIFY(kept->holds());
    {
        const std::shared_ptr<PracticeHistory> again = kept->take();
        QCOMPARE(m_opened, 1);
        // answers() has the written answer and the waiting one, in the order given; waiting()
        // counts only the second.
        QCOMPARE(again->answers(), (QList<Answer>{sample(1), sample(2)}));
        QCOMPARE(again->waiting(), 1);
        holder.reset();
        QTRY_COMPARE(again->waiting(), 0);
    }
    // Taken, it stays open for its window, written or not.
    QVERIFY(kept->holds());
    kept->giveBack();
    QVERIFY(!kept->holds());
    QCOMPARE(rows(m_path), 2);
}

void TestHistoryKeeper::aFolderThatCannotBeWrittenThenCan()
{
    // Root writes in spite of the permission bits, so no write would fail and the test would wait
    // in vain.
    if (geteuid() == 0)
        QSKIP("file permissions do not bind the superuser");
    HistoryKeeper *kept = keeper();
    {
        // Written once the history is told so: a reader of the file may see the row before.
        const std::shared_ptr<PracticeHistory> history = kept->take();
        history->record(sample(1));
        QTRY_COMPARE(history->keptCount(), 1);
    }
    kept->giveBack();
    QVERIFY(!kept->holds());
    QCOMPARE(rows(m_path), 1);
    // Read-only as Practice opens again: read anew, and its answers wait.
    const QString folder = QFileInfo(m_path).absolutePath();
    // The folder is closed to writing too, since SQLite creates its journal files beside the
    // database. The execute bit stays: without it the file inside could not be reached at all.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner));
    {
        const std::shared_ptr<PracticeHistory> history = kept->take();
        // The first history was let go once all was written, so this take() runs the factory a
        // second time.
        QCOMPARE(m_opened, 2);
        QCOMPARE(history->answers().size(), 1);
        // A read-only file is no problem at opening, as its answers can be read; the trouble shows
        // only when an answer is to be written.
        QVERIFY2(history->problem().isEmpty(), qPrintable(history->problem()));
        history->record(sample(2));
        QTRY_VERIFY(history->writeTrouble().has_value());
    }
    kept->giveBack();
    QCOMPARE(kept->count(), 1);
    QVERIFY(!kept->notice().isEmpty());
    QTest::qWait(300);
    QCOMPARE(kept->count(), 1);
    // Writable again, without Practice opened: written by itself.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner));
    QTRY_COMPARE(kept->count(), 0);
    QTRY_VERIFY(!kept->holds());
    QCOMPARE(rows(m_path), 2);
    // Still two openings: the history given back wrote the answer itself, with no third one made.
    QCOMPARE(m_opened, 2);
}

QTEST_MAIN(TestHistoryKeeper)
#include "tst_historykeeper.moc"
