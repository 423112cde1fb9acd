// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/practice/historyfiles.h"
#include "tests/support/historyholder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <unistd.h>

using namespace HistoryFiles;

namespace {

// A path that cannot be opened gives the same empty array as an empty file, so comparing bytes
// proves something only where the file is known to have content. A folder in the file's place
// reads as empty too.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A history file the practice cannot use, as a machine leaves it: spoiled or damaged at random,
// held by another program, unwritable or unreadable, a link to what is not a file. Each is left
// in place or set aside, never lost.
class TestHistoryUnusable : public HistoryFileFixture
{
    Q_OBJECT

private slots:
    void spoiledFileIsNeverLost_data();
    void spoiledFileIsNeverLost();
    void lockedHistoryIsLeftToItsHolder();
    void randomDamageIsSurvived_data();
    void randomDamageIsSurvived();
    void unwritableOrUnreadableIsLeftAlone_data();
    void unwritableOrUnreadableIsLeftAlone();
    void aLinkToWhatIsNotAFileIsLeftAlone_data();
    void aLinkToWhatIsNotAFileIsLeftAlone();

private:
    // Leaves a closed history of `answers` samples at m_path, and returns that path.
    QString healthyFile(int answers);
};

QString TestHistoryUnusable::healthyFile(int answers)
{
    {
        // The inner scope closes the history before the path is returned. Callers read the bytes
        // straight away without waiting for keptCount(), so they rely on the destructor to finish
        // writing.
        PracticeHistory history(m_path);
        for (int i = 0; i < answers; ++i)
            history.record(sample(i));
    }
    return m_path;
}

void TestHistoryUnusable::spoiledFileIsNeverLost_data()
{
    QTest::addColumn<QString>("spoil");
    QTest::addColumn<bool>("setAside"); // else left where it is, as it is
    // A fragment to be found in problem(), not the whole message.
    QTest::addColumn<QString>("because");

    QTest::newRow("truncated to half") << "half" << true << "was damaged";
    QTest::newRow("truncated inside its header") << "header" << true << "was damaged";
    QTest::newRow("random bytes") << "random" << true << "was damaged";
    QTest::newRow("a text file") << "text" << true << "was damaged";
    QTest::newRow("another program's database") << "foreign" << true << "was damaged";
    QTest::newRow("a version below zero") << "negative" << true << "was damaged";
    // The tables are as healthy as before and only the version number differs, so this file must
    // stay where it is instead of being set aside.
    QTest::newRow("a newer version") << "newer" << false << "newer version";
    QTest::newRow("a folder in its place") << "folder" << false << "there is a folder";
}

void TestHistoryUnusable::spoiledFileIsNeverLost()
{
    QFETCH(QString, spoil);
    QFETCH(bool, setAside);
    QFETCH(QString, because);

    healthyFile(200);
    const QByteArray healthy = bytesOf(m_path);
    // Large enough that cutting it in half takes away at least 4096 bytes.
    QVERIFY(healthy.size() > 8192);
    if (spoil == "half") {
        writeBytes(m_path, healthy.left(healthy.size() / 2));
    } else if (spoil == "header") {
        // SQLite's header is 100 bytes long, so 60 bytes end inside it.
        writeBytes(m_path, healthy.left(60));
    } else if (spoil == "random") {
        QByteArray noise(16384, Qt::Uninitialized);
        // A fixed seed gives the same noise on every run. The 16384 bytes are filled as 4096 words
        // of 32 bits.
        QRandomGenerator random(18);
        random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        writeBytes(m_path, noise);
    } else if (spoil == "text") {
        writeBytes(m_path, "Dear diary, today I practised my scales.\n");
    } else if (spoil == "foreign") {
        // Without the removal, the table would be added to the healthy history instead of standing
        // alone in a new database.
        QFile::remove(m_path);
        execute(m_path, {"CREATE TABLE notes (text TEXT)", "INSERT INTO notes VALUES ('mine')"});
    } else if (spoil == "negative") {
        execute(m_path, {"PRAGMA user_version = -3"});
    } else if (spoil == "newer") {
        execute(m_path, {"PRAGMA user_version = 99"});
    } else if (spoil == "folder") {
        // The file must go first, since a folder cannot be made under its name. The folder inside
        // gives the final check something to find.
        QFile::remove(m_path);
        QVERIFY(QDir().mkpath(m_path + "/inside"));
    }
    const QByteArray spoiled = bytesOf(m_path);

    {
        PracticeHistory history(m_path, quick());
        QVERIFY2(history.problem().contains(because), qPrintable(history.problem()));
        // In a sentence or two, whatever SQLite had to say (that goes to the log).
        QVERIFY2(history.problem().count(QStringLiteral(". ")) <= 1 &&
                     !history.problem().contains(u'\n'),
                 qPrintable(history.problem()));
        // The drill goes on: answers are kept for the session, in memory at least.
        history.record(sample(1));
        // One and not 201: none of the 200 answers in the spoiled file is read, even where its
        // rows are intact, as with a newer version.
        QCOMPARE(history.answers().size(), 1);
        QCOMPARE(history.setAsidePath().isEmpty(), !setAside);
        if (setAside) {
            // Set aside as it was, and a new history begun in its place at once.
            QVERIFY(history.isKept());
            QCOMPARE(bytesOf(history.setAsidePath()), spoiled);
            QVERIFY(history.problem().contains(history.setAsidePath()));
            // record() returns before the answer is in the file, so the count is waited for.
            QTRY_COMPARE(history.keptCount(), 1);
        } else {
            QVERIFY(!history.isKept());
            QVERIFY(history.problem().contains(QStringLiteral("will not be kept")));
            QVERIFY(history.problem().contains(QDir::toNativeSeparators(m_path)));
            // The answer counts in answers() but never as kept, since there is no file for it to
            // go to.
            QCOMPARE(history.keptCount(), 0);
        }
    }
    if (!setAside) {
        // A folder has no bytes to compare, so what it holds stands for it.
        if (spoil == "folder")
            QVERIFY(QFileInfo::exists(m_path + "/inside"));
        else
            QCOMPARE(bytesOf(m_path), spoiled);
        return;
    }
    // The next session goes on with the new history, and the old file stays aside.
    const QStringList aside = QDir(QFileInfo(m_path).absolutePath())
                                  .entryList({"practice.sqlite.unusable-*"})
                                  .filter(QRegularExpression("unusable-[0-9-]+$"));
    // The second filter wants only digits and hyphens after "unusable-", so a companion file
    // ending in, say, -wal is not counted as another history set aside.
    QCOMPARE(aside.size(), 1);
    PracticeHistory next(m_path);
    QVERIFY2(next.problem().isEmpty(), qPrintable(next.problem()));
    // Just the answer recorded after the spoiling: the new file starts empty and takes nothing
    // over from the old one.
    QCOMPARE(next.answers(), QList<Answer>{sample(1)});
}

void TestHistoryUnusable::lockedHistoryIsLeftToItsHolder()
{
    healthyFile(5);
    const QByteArray before = bytesOf(m_path);
    {
        // Another program holds the database for itself.
        HistoryHolder holder(m_path, HistoryHolder::Hold::Everything);
        // Without the lock the history would open normally, and the checks below would fail for
        // the wrong reason.
        QVERIFY(holder.held);

        PracticeHistory history(m_path, quick());
        QVERIFY(!history.isKept());
        QVERIFY2(history.problem().contains(QStringLiteral("in use by another program")),
                 qPrintable(history.problem()));
        // A lock says nothing against the file itself, so it must not be set aside as a damaged
        // one is.
        QVERIFY(history.setAsidePath().isEmpty());
        QVERIFY(QFileInfo::exists(m_path));
    }
    QCOMPARE(bytesOf(m_path), before);
    // Opened once the holder has gone: the same file serves again with all five answers.
    QCOMPARE(PracticeHistory(m_path).answers().size(), 5);
}

void TestHistoryUnusable::randomDamageIsSurvived_data()
{
    QTest::addColumn<quint32>("seed");
    // The seed is in the row's name, so a failing case can be run again by itself with the same
    // damage.
    for (quint32 seed = 1; seed <= 60; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void TestHistoryUnusable::randomDamageIsSurvived()
{
    // Bytes overwritten at random places, and sometimes the end cut off: whatever SQLite
    // makes of it, the history opens or says why, and the file is never lost.
    QFETCH(quint32, seed);
    healthyFile(120);
    QByteArray bytes = bytesOf(m_path);
    QRandomGenerator random(seed);
    // The upper bound is excluded, so there are 1 to 39 hits. Two may fall on the same place, or
    // write the value already there, so the damage can be slight.
    const int hits = random.bounded(1, 40);
    for (int i = 0; i < hits; ++i)
        bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
    // About one run in three is cut, to anything from 0 bytes to one less than the full size.
    // Cutting after the hits keeps their positions in range.
    if (random.bounded(3) == 0)
        bytes.truncate(random.bounded(int(bytes.size())));
    writeBytes(m_path, bytes);

    PracticeHistory history(m_path, quick());
    history.record(sample(1));
    if (!history.setAsidePath().isEmpty())
        QCOMPARE(bytesOf(history.setAsidePath()), bytes);
    // Kept, or it says why: as it opened, or at its first write.
    QTRY_VERIFY(history.keptCount() == history.answers().size() || !history.isKept());
    // Everything in memory is also in the file. That covers harmless damage, where old answers may
    // still be read, as well as a new history holding just the one recorded here.
    if (history.keptCount() == history.answers().size()) {
        QVERIFY(history.answers().size() >= 1);
        return;
    }
    // The two ways of not being kept: refused on opening, told by problem(), or damage met later
    // by a write, told by writeProblem().
    QVERIFY2(history.problem().contains(QStringLiteral("will not be kept")) ||
                 history.writeProblem().contains(QStringLiteral("damaged")),
             qPrintable(history.problem() + history.writeProblem()));
    // Only a history refused on opening is sure to have left the bytes alone. Where the trouble
    // came with a write, the file may already have been touched.
    if (history.setAsidePath().isEmpty() && !history.problem().isEmpty())
        QCOMPARE(bytesOf(m_path), bytes);
}

void TestHistoryUnusable::unwritableOrUnreadableIsLeftAlone_data()
{
    // An empty `because` marks the cases where the file still opens and only writing fails.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("because");
    // A file that can be read is: its answers count, and this session's wait to be written.
    QTest::newRow("a read-only file") << "read-only file" << QString();
    QTest::newRow("a read-only folder") << "read-only folder" << QString();
    QTest::newRow("an unreadable file") << "unreadable file"
                                        << "cannot be opened";
}

void TestHistoryUnusable::unwritableOrUnreadableIsLeftAlone()
{
    // The superuser is not bound by permissions: this runs again as an ordinary user.
    if (geteuid() == 0)
        QSKIP("file permissions do not bind the superuser");
    QFETCH(QString, how);
    QFETCH(QString, because);
    healthyFile(5);
    const QByteArray before = bytesOf(m_path);
    const QString folder = QFileInfo(m_path).absolutePath();
    // A read-only file refuses the write itself. In a read-only folder the file could be written,
    // but SQLite cannot create its journal beside it. With write permission alone, nothing can be
    // read.
    if (how == "read-only file")
        QFile::setPermissions(m_path, QFile::ReadOwner);
    else if (how == "read-only folder")
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    else
        QFile::setPermissions(m_path, QFile::WriteOwner);
    {
        PracticeHistory history(m_path, quick());
        QVERIFY(history.setAsidePath().isEmpty());
        history.record(sample(1));
        if (because.isEmpty()) {
            QVERIFY2(history.problem().isEmpty(), qPrintable(history.problem()));
            // The five read from the file and the one just recorded.
            QCOMPARE(history.answers().size(), 6);
            // The failure shows only when the write is tried, after record() has returned.
            QTRY_VERIFY(history.writeTrouble().has_value());
            QCOMPARE(history.waiting(), 1);
            QVERIFY(!history.writeProblem().isEmpty());
            // Announced before the scope ends, because the warning expected here comes as the
            // history closes with an answer still waiting.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be written"));
        } else {
            QVERIFY(!history.isKept());
            QVERIFY2(history.problem().contains(because), qPrintable(history.problem()));
        }
    }
    // The permissions come back before the comparison, since an unreadable file would give no
    // bytes, and a folder must be writable for its contents to be removed.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(bytesOf(m_path), before);
}

void TestHistoryUnusable::aLinkToWhatIsNotAFileIsLeftAlone_data()
{
    // "folder" is a mark for the test to replace with a real path; /dev/null is used as it stands.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("says");
    QTest::newRow("a link to /dev/null") << "/dev/null"
                                         << "is a link to /dev/null, which is not a file.";
    QTest::newRow("a link to a folder") << "folder"
                                        << "which is not a file.";
}

void TestHistoryUnusable::aLinkToWhatIsNotAFileIsLeftAlone()
{
    QFETCH(QString, target);
    QFETCH(QString, says);
    // No healthy file is written first here, so the folder that is to hold the link may not exist
    // yet.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    if (target == "folder") {
        target = m_dir->filePath(QStringLiteral("elsewhere"));
        QDir().mkpath(target);
    }
    QVERIFY(QFile::link(target, m_path));
    {
        PracticeHistory history(m_path, quick());
        QVERIFY(!history.isKept());
        QVERIFY2(history.problem().contains(says), qPrintable(history.problem()));
        QVERIFY(!history.problem().contains(QStringLiteral("folder.")));
        // Recording must not replace the link or write through it; the target is compared after
        // the history has closed.
        history.record(sample(1));
    }
    QCOMPARE(QFileInfo(m_path).symLinkTarget(), target);
}

QTEST_GUILESS_MAIN(TestHistoryUnusable)
#include "tst_historyunusable.moc"
