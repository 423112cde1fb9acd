// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/history/practicehistory.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A white key near middle C, found or missed.
Answer answerAt(int i)
{
    static const int keys[] = {60, 62, 64, 65, 67, 69, 71, 72};
    Answer answer;
    // One second apart, so a higher i is a later answer.
    answer.at = 1709251200000 + i * 1000;
    answer.asked = {keys[i % 8], Question::Accidental::Natural, StaffLayout::Clef::Treble};
    // Each third answer, from i = 0 on, is a miss, played two semitones too high. For i = 3: asked
    // 65, played 67, 433 ms. For i = 100: 100 % 8 = 4 gives key 67, and 100 % 3 = 1 makes it
    // right, in 1500 ms.
    answer.right = i % 3 != 0;
    answer.played = answer.asked.midi + (answer.right ? 0 : 2);
    answer.ms = 400 + 11 * i;
    return answer;
}

// Changes only the version number in the file; tables and rows stay as they were.
void setVersion(const QString &path, int version)
{
    {
        // The inner block ends the connection object and its query before removeDatabase(), which
        // Qt requires: a connection still in use there brings a warning and leaves queries that no
        // longer work. The name keeps it apart from other connections.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "test-version");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = %1").arg(version)));
    }
    QSqlDatabase::removeDatabase("test-version");
}

} // namespace

// The history read on its own thread, as the practice window reads it: it finds what reading
// at once finds, in every state a file can be in, keeps answers given while it reads, and can
// be closed before it is done.
class TestHistoryReading : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void findsWhatReadingAtOnceFinds_data();
    void findsWhatReadingAtOnceFinds();
    void answersGivenWhileReadingComeAfterThoseInTheFile();
    void closedWhileReadingLeavesTheFileWhole();

private:
    QString healthy(const QString &name, int answers);
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Writes a history by way of PracticeHistory itself and returns the path once that object is gone.
// Nothing waits for the writes here, so the tests' counts rely on its destructor finishing them.
// Each name gets a folder of its own.
QString TestHistoryReading::healthy(const QString &name, int answers)
{
    const QString path = m_dir->filePath(name + QStringLiteral("/practice.sqlite"));
    PracticeHistory history(path);
    for (int i = 0; i < answers; ++i)
        history.record(answerAt(i));
    return path;
}

void TestHistoryReading::findsWhatReadingAtOnceFinds_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("kept");
    // Whether answers will be kept after opening, which is not the same as the file having been
    // good: garbage is set aside and a new history kept in its place, while a newer version or a
    // folder is left and nothing is kept.
    QTest::addColumn<bool>("setAside");
    QTest::addColumn<int>("answers");
    QTest::newRow("no file yet") << "none" << true << false << 0;
    QTest::newRow("a history") << "healthy" << true << false << 25;
    QTest::newRow("of a newer version") << "newer" << false << false << 0;
    QTest::newRow("not a database") << "garbage" << true << true << 0;
    QTest::newRow("a folder") << "folder" << false << false << 0;
}

void TestHistoryReading::findsWhatReadingAtOnceFinds()
{
    QFETCH(QString, state);
    QFETCH(bool, kept);
    QFETCH(bool, setAside);
    QFETCH(int, answers);
    // Makes one file in the state asked for. It is called once for each way of reading, since
    // opening can change what is on the disk, as when garbage is set aside, and the second reader
    // would then find another state.
    const auto prepare = [&](const QString &name) {
        const QString path = healthy(name, state == QStringLiteral("none") ? 0 : 25);
        if (state == QStringLiteral("none"))
            QFile::remove(path);
        if (state == QStringLiteral("newer"))
            setVersion(path, PracticeHistory::SchemaVersion + 1);
        if (state == QStringLiteral("garbage") || state == QStringLiteral("folder")) {
            // The write-ahead log and shared memory files go too, so that nothing of the healthy
            // database is left beside what takes its place.
            for (const char *suffix : {"", "-wal", "-shm"})
                QFile::remove(path + suffix);
        }
        if (state == QStringLiteral("garbage")) {
            QFile file(path);
            // A SQLite file begins with a fixed header text; 8192 times the letter x has none, so
            // it is no database.
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray(8192, 'x'));
        }
        if (state == QStringLiteral("folder"))
            QDir().mkpath(path);
        return path;
    };

    PracticeHistory atOnce(prepare(QStringLiteral("now")));
    PracticeHistory background(prepare(QStringLiteral("background")), PracticeHistory::Timing(),
                               PracticeHistory::Reading::InBackground);
    // Nothing of it holds before it is read.
    QVERIFY(atOnce.isRead());
    QVERIFY(!background.isRead());
    QVERIFY(background.answers().isEmpty());
    QVERIFY(!background.isKept());
    // The spy is in place before the test first runs the event loop, which wait() does for up to
    // five seconds.
    QSignalSpy read(&background, &PracticeHistory::read);
    QVERIFY(read.wait(5000));
    QVERIFY(background.isRead());

    for (const PracticeHistory *history : {&atOnce, &background}) {
        QCOMPARE(history->answers().size(), answers);
        // Answers read from the file count as kept, just as those written since do.
        QCOMPARE(history->keptCount(), answers);
        QCOMPARE(history->isKept(), kept);
        QCOMPARE(!history->setAsidePath().isEmpty(), setAside);
        // A file set aside is reported as a problem although the new history is kept, so being
        // kept is not enough for an empty message.
        QCOMPARE(history->problem().isEmpty(), kept && !setAside);
    }
    QCOMPARE(background.answers(), atOnce.answers());
}

void TestHistoryReading::answersGivenWhileReadingComeAfterThoseInTheFile()
{
    const QString path = healthy(QStringLiteral("h"), 20);
    {
        PracticeHistory history(path, PracticeHistory::Timing(),
                                PracticeHistory::Reading::InBackground);
        // Given before the reading is done, so it can only wait: what the file holds is not known
        // yet.
        history.record(answerAt(100));
        QCOMPARE(history.waiting(), 1);
        QTRY_VERIFY(history.isRead());
        // The 20 from the file and the one that waited, which must come last though it was in
        // memory first.
        QCOMPARE(history.answers().size(), 21);
        QCOMPARE(history.answers().last(), answerAt(100));
        QTRY_COMPARE(history.keptCount(), 21);
    }
    // Opened afresh, to show that the order is in the file and not only in the first object's
    // memory.
    PracticeHistory again(path);
    QCOMPARE(again.answers().size(), 21);
    QCOMPARE(again.answers().last(), answerAt(100));
}

void TestHistoryReading::closedWhileReadingLeavesTheFileWhole()
{
    const QString path = healthy(QStringLiteral("h"), 30);
    // Several rounds, because how far the reading has come when the destructor runs differs from
    // one to the next.
    for (int i = 0; i < 5; ++i) {
        // Closed at once: the reading is under way, or its result not yet taken.
        PracticeHistory history(path, PracticeHistory::Timing(),
                                PracticeHistory::Reading::InBackground);
    }
    PracticeHistory again(path);
    QVERIFY2(again.problem().isEmpty(), qPrintable(again.problem()));
    QCOMPARE(again.answers().size(), 30);
    // An interrupted reading must not be taken for a damaged file, which would have been renamed
    // to a name of this pattern.
    QCOMPARE(QDir(QFileInfo(path).absolutePath())
                 .entryList({QStringLiteral("*.unusable-*")}, QDir::Files)
                 .size(),
             0);
}

// No widgets here: a core application gives the event loop that the background reading needs,
// without a display.
QTEST_GUILESS_MAIN(TestHistoryReading)
#include "tst_historyreading.moc"
