#include "practice/history/historytrouble.h"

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
};

void TestHistoryTrouble::sqliteCodesSayWhatIsWrong_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("setAside");
    QTest::newRow("busy") << 5 << Kind::Locked << false;
    QTest::newRow("busy, recovering (extended)") << (5 | (1 << 8)) << Kind::Locked << false;
    QTest::newRow("locked") << 6 << Kind::Locked << false;
    QTest::newRow("read-only") << 8 << Kind::ReadOnly << false;
    QTest::newRow("read-only, cannot lock (extended)") << (8 | (1 << 8)) << Kind::ReadOnly << false;
    QTest::newRow("corrupt") << 11 << Kind::Damaged << true;
    QTest::newRow("corrupt index (extended)") << (11 | (3 << 8)) << Kind::Damaged << true;
    QTest::newRow("not a database") << 26 << Kind::Damaged << true;
    QTest::newRow("cannot open") << 14 << Kind::Unreadable << false;
    QTest::newRow("disk full") << 13 << Kind::Other << false;
    QTest::newRow("input/output error") << 10 << Kind::Other << false;
    QTest::newRow("none given") << 0 << Kind::Other << false;
}

void TestHistoryTrouble::sqliteCodesSayWhatIsWrong()
{
    QFETCH(int, code);
    QFETCH(Kind, kind);
    QFETCH(bool, setAside);
    QCOMPARE(HistoryTrouble::fromSqliteCode(code), kind);
    QCOMPARE(HistoryTrouble::setsAside(kind), setAside);
}

void TestHistoryTrouble::oneMessageSaysWhatAndThatAnswersAreNotKept_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("says");
    QTest::newRow("locked") << Kind::Locked << ""
                            << "is in use by another program.";
    QTest::newRow("damaged") << Kind::Damaged << "file is not a database"
                             << "could not be read: it is damaged or not a practice history "
                                "(file is not a database).";
    QTest::newRow("newer") << Kind::Newer << ""
                           << "was written by a newer version of Solvario";
    QTest::newRow("read-only") << Kind::ReadOnly << "the file is read-only"
                               << "cannot be written: the file is read-only.";
    QTest::newRow("unreadable") << Kind::Unreadable << ""
                                << "cannot be opened.";
    QTest::newRow("a folder") << Kind::Folder << ""
                              << "there is a folder.";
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
    const QString path = QStringLiteral("/home/ann/.local/share/Solvario/practice.sqlite");
    const QString message = HistoryTrouble::message(kind, path, detail);
    QVERIFY2(message.contains(says), qPrintable(message));
    QVERIFY(message.endsWith(QStringLiteral(" This session's answers will not be kept.")));
    if (kind != Kind::NoDriver)
        QVERIFY(message.contains(path));
}

QTEST_APPLESS_MAIN(TestHistoryTrouble)
#include "tst_historytrouble.moc"
