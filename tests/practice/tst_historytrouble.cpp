// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/history/historytrouble.h"
#include "tests/support/language.h"

#include <QTest>

using Kind = HistoryTrouble::Kind;

// What SQLite's answers say about the history file, and the one message the learner reads.
class TestHistoryTrouble : public QObject
{
    Q_OBJECT

private slots:
    void sqliteCodesSayWhatIsWrong_data();
    void sqliteCodesSayWhatIsWrong();
    void oneMessageSaysWhatAndThatAnswersAreNotKept_data();
    void oneMessageSaysWhatAndThatAnswersAreNotKept();
    void whileWritingTheMessageSaysWhatWaits_data();
    void whileWritingTheMessageSaysWhatWaits();
    void aDamagedFileSetAsideSaysWhere();
private:
    const Language m_english{QStringLiteral("en")}; // its counts: "1 answer", "2 answers"
};

void TestHistoryTrouble::sqliteCodesSayWhatIsWrong_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("setAside");
    // Whether the disk is known to be full, told apart from the code because SQLite can report a
    // full disk as a plain input/output error.
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("busy") << 5 << Kind::Locked << false << false;
    // An extended code keeps the primary one in its low eight bits and the detail above them: 5 |
    // (1 << 8) is 261, and 261 & 0xff is 5 again, so it counts as busy.
    QTest::newRow("busy, recovering (extended)")
        << (5 | (1 << 8)) << Kind::Locked << false << false;
    QTest::newRow("locked") << 6 << Kind::Locked << false << false;
    QTest::newRow("read-only") << 8 << Kind::ReadOnly << false << false;
    QTest::newRow("read-only, cannot lock (extended)")
        << (8 | (1 << 8)) << Kind::ReadOnly << false << false;
    // Of the kinds in these rows only Damaged is set aside. A file that is locked, read-only or on
    // a full disk may be perfectly good, and moving it away would take the learner's history with
    // it.
    QTest::newRow("corrupt") << 11 << Kind::Damaged << true << false;
    QTest::newRow("corrupt index (extended)") << (11 | (3 << 8)) << Kind::Damaged << true << false;
    QTest::newRow("not a database") << 26 << Kind::Damaged << true << false;
    QTest::newRow("cannot open") << 14 << Kind::Unreadable << false << false;
    // This code says by itself that the disk is full, so it needs no help from the flag.
    QTest::newRow("disk full") << 13 << Kind::Full << false << false;
    QTest::newRow("input/output error") << 10 << Kind::Other << false << false;
    // The same code 10 as in the row above, turned from Other into Full by the flag alone.
    QTest::newRow("input/output error on a full disk") << 10 << Kind::Full << false << true;
    QTest::newRow("shared memory could not grow, disk full")
        << (10 | (19 << 8)) << Kind::Full << false << true;
    // Here the low eight bits are not enough: 10 | (2 << 8) is 522, whose primary code 10 alone
    // would give Other. The whole code has to be looked at before it is cut down.
    QTest::newRow("a read came back short: the file is cut off")
        << (10 | (2 << 8)) << Kind::Damaged << true << false;
    // Code 0 is SQLite's success, so an error that comes without a code falls to Other and is
    // never taken for damage.
    QTest::newRow("none given") << 0 << Kind::Other << false << false;
}

void TestHistoryTrouble::sqliteCodesSayWhatIsWrong()
{
    QFETCH(int, code);
    QFETCH(Kind, kind);
    QFETCH(bool, setAside);
    QFETCH(bool, diskFull);
    QCOMPARE(HistoryTrouble::fromSqliteCode(code, diskFull), kind);
    // Asked of the expected kind, not of the code: codes of one kind cannot differ in whether the
    // file is set aside.
    QCOMPARE(HistoryTrouble::setsAside(kind), setAside);
}

void TestHistoryTrouble::oneMessageSaysWhatAndThatAnswersAreNotKept_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("detail");
    // A part of the message that only this kind has; the path and the ending common to all are
    // checked in the test itself.
    QTest::addColumn<QString>("says");
    QTest::newRow("locked") << Kind::Locked << ""
                            << "is in use by another program.";
    QTest::newRow("full") << Kind::Full << ""
                          << "The disk that holds your practice history";
    // At opening, Damaged means that setting the file aside failed as well; where it worked,
    // setAsideMessage() is the one that speaks.
    QTest::newRow("damaged, and not set aside")
        << Kind::Damaged << ""
        << "could not be read: it is damaged or not a practice history, and it could not be "
           "set aside either.";
    QTest::newRow("newer") << Kind::Newer << ""
                           << "was written by a newer version of Solvario";
    // The detail goes in after the colon without a full stop of its own; the message adds it.
    QTest::newRow("read-only") << Kind::ReadOnly << "the file is read-only"
                               << "cannot be written: the file is read-only.";
    QTest::newRow("unreadable") << Kind::Unreadable << ""
                                << "cannot be opened.";
    QTest::newRow("a folder") << Kind::Folder << ""
                              << "there is a folder.";
    // For a link the detail is where it leads, not a reason.
    QTest::newRow("a link") << Kind::Link << "/dev/null"
                            << "is a link to /dev/null, which is not a file.";
    QTest::newRow("a device") << Kind::NotAFile << ""
                              << "there is a device or another special file, not a file.";
    // What helps here is the package to install, so this message need not name the file, and the
    // path check below leaves it out.
    QTest::newRow("no driver") << Kind::NoDriver << ""
                               << "libqt6sql6-sqlite";
    QTest::newRow("anything else") << Kind::Other << "disk I/O error"
                                   << "could not be used: disk I/O error.";
}

void TestHistoryTrouble::oneMessageSaysWhatAndThatAnswersAreNotKept()
{
    QFETCH(Kind, kind);
    QFETCH(QString, detail);
    QFETCH(QString, says);
    // The dots in this path are not followed by a space, so they do not count as ends of sentences
    // below.
    const QString path = QStringLiteral("/home/ann/.local/share/Solvario/practice.sqlite");
    const QString message = HistoryTrouble::openingMessage(kind, path, detail);
    QVERIFY2(message.contains(says), qPrintable(message));
    // The space in front makes sure that this is a sentence of its own after another. Two
    // sentences hold one full stop followed by a space, as the last one ends the text; a detail
    // with a dot in it is allowed one more.
    QVERIFY(message.endsWith(QStringLiteral(" This session's answers will not be kept.")));
    if (kind != Kind::NoDriver)
        QVERIFY(message.contains(path));
    // Two sentences, one line.
    QVERIFY2(message.count(QStringLiteral(". ")) <= 1 + int(detail.contains(u'.')) &&
                 !message.contains(u'\n'),
             qPrintable(message));
}

void TestHistoryTrouble::whileWritingTheMessageSaysWhatWaits_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("waiting");
    QTest::addColumn<QString>("message");
    // One and three waiting answers cover both the singular, "1 answer is", and the plural, "3
    // answers are", which come from the English set by m_english.
    QTest::newRow("locked, one answer")
        << Kind::Locked << 1
        << "Your practice history is in use by another program. 1 answer is not kept yet; "
           "Solvario keeps trying while it is open.";
    QTest::newRow("the disk full, three answers")
        << Kind::Full << 3
        << "The disk that holds your practice history is full. 3 answers are not kept yet; "
           "Solvario keeps trying while it is open.";
}

void TestHistoryTrouble::whileWritingTheMessageSaysWhatWaits()
{
    QFETCH(Kind, kind);
    QFETCH(int, waiting);
    QFETCH(QString, message);
    // Compared whole, unlike the opening messages, so any change of wording has to be made in the
    // rows too.
    QCOMPARE(HistoryTrouble::writingMessage(kind, waiting), message);
}

void TestHistoryTrouble::aDamagedFileSetAsideSaysWhere()
{
    // The database's own name with a suffix and a time, so the file stays in its folder where the
    // learner can find it.
    const QString aside =
        QStringLiteral("/home/ann/.local/share/Solvario/practice.sqlite.unusable-20240601-101500");
    // The full path must appear in the message, as it is all the learner has to find the old
    // answers by.
    QCOMPARE(HistoryTrouble::setAsideMessage(aside),
             QStringLiteral("Your practice history was damaged and has been set aside as %1. A "
                            "new one begins with this session.")
                 .arg(aside));
}

QTEST_GUILESS_MAIN(TestHistoryTrouble)
#include "tst_historytrouble.moc"
