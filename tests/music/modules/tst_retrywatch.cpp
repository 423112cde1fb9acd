// SPDX-License-Identifier: GPL-3.0-or-later
// When to look again for something missing: after a change in a folder where it would appear,
// including one made after the watch began, and never while nothing changes.
#include "music/modules/retrywatch.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Checks when RetryWatch emits tryAgain, against real temporary folders and a running event loop.
// A row table covers the static nearestFolder; the other tests put a QSignalSpy on tryAgain before
// calling watch(), so no early signal is missed, and then count. A count that must grow is polled
// with QTRY macros, while one that must stay put is read after a fixed wait.
class tst_RetryWatch : public QObject
{
    Q_OBJECT

private slots:
    void nearestFolder_data();
    void nearestFolder();
    void triesComeAfterAChangeOnly();
    void aFolderMadeLaterIsWatchedItself();
    void nothingToWatchTriesNowAndThen();

private:
    QTemporaryDir m_root;
};

void tst_RetryWatch::nearestFolder_data()
{
    QDir(m_root.path()).mkpath(QStringLiteral("run/user"));
    // Opening for writing creates the empty file; the temporary QFile closes it at the end of the
    // statement.
    QFile(m_root.filePath(QStringLiteral("run/file"))).open(QIODevice::WriteOnly);
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::newRow("a folder") << "run/user"
                              << "run/user";
    QTest::newRow("missing, one above") << "run/user/pulse"
                                        << "run/user";
    QTest::newRow("missing, several above") << "run/user/a/b/c"
                                            << "run/user";
    QTest::newRow("a file stands for its folder") << "run/file/native"
                                                  << "run";
    // Cleaned, this is run/user/pulse, which is missing, so the answer is one above.
    QTest::newRow("untidy") << "run//user/../user/pulse/"
                            << "run/user";
}

void tst_RetryWatch::nearestFolder()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QCOMPARE(RetryWatch::nearestFolder(m_root.filePath(path)), m_root.filePath(folder));
}

void tst_RetryWatch::triesComeAfterAChangeOnly()
{
    QTemporaryDir folder;
    RetryWatch watch;
    QSignalSpy tries(&watch, &RetryWatch::tryAgain);
    watch.watch({folder.path()});
    // Three times the first delay, so a try scheduled without any change would have shown by now.
    QTest::qWait(int(RetryWatch::Tries[0].count()) * 3);
    QCOMPARE(tries.size(), 0);

    QFile(folder.filePath(QStringLiteral("native"))).open(QIODevice::WriteOnly);
    QTRY_COMPARE(tries.size(), 1);
    QTRY_COMPARE(tries.size(), 2); // one more a little later, for a server slow to answer

    watch.stop();
    QFile(folder.filePath(QStringLiteral("another"))).open(QIODevice::WriteOnly);
    // Twice the second delay, so a late try from the new file would be counted.
    QTest::qWait(int(RetryWatch::Tries[1].count()) * 2);
    QCOMPARE(tries.size(), 2);
}

void tst_RetryWatch::aFolderMadeLaterIsWatchedItself()
{
    QTemporaryDir runtime;
    const QString pulse = runtime.filePath(QStringLiteral("pulse"));
    RetryWatch watch;
    QSignalSpy tries(&watch, &RetryWatch::tryAgain);
    watch.watch({pulse});
    QVERIFY(QDir().mkdir(pulse));
    QTRY_VERIFY(tries.size() >= 1);
    // Only a change inside the new folder says the server's socket came.
    QTRY_COMPARE_WITH_TIMEOUT(tries.size(), int(std::size(RetryWatch::Tries)), 15000);
    // The tries set off by mkdir are used up by now, so one more can only come from this file.
    QFile(pulse + QStringLiteral("/native")).open(QIODevice::WriteOnly);
    QTRY_COMPARE(tries.size(), int(std::size(RetryWatch::Tries)) + 1);
}

void tst_RetryWatch::nothingToWatchTriesNowAndThen()
{
    RetryWatch watch;
    QSignalSpy tries(&watch, &RetryWatch::tryAgain);
    watch.watch({}, std::chrono::milliseconds(50));
    // Two tries, not one, show that the interval repeats.
    QTRY_VERIFY(tries.size() >= 2);
    watch.stop();
    const qsizetype after = tries.size();
    // Four intervals of 50 ms, time enough for a timer still running to show.
    QTest::qWait(200);
    QCOMPARE(tries.size(), after);
}

QTEST_GUILESS_MAIN(tst_RetryWatch)
#include "tst_retrywatch.moc"
