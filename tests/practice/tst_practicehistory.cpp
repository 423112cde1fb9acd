// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/history/practicehistory.h"
#include "tests/support/historyholder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using Accidental = Question::Accidental;
using StaffLayout::Clef;

namespace {

const char *const WriterVariable = "SOLVARIO_TEST_HISTORY_WRITER";

Answer sample(int i)
{
    Answer answer;
    answer.at = 1709251200000 + i * 1000;
    answer.asked = {60 + i % 12, i % 12 == 1 ? Accidental::Flat : Accidental::Natural,
                    i % 2 ? Clef::Bass : Clef::Treble};
    answer.played = answer.asked.midi + (i % 3 == 0 ? 1 : 0);
    answer.right = answer.played == answer.asked.midi;
    answer.attempt = 1 + i % 2;
    answer.ms = 500 + 37 * i;
    // Some notes named, some in a key.
    if (i % 4 == 2) {
        answer.mode = Answer::Mode::NameTheNote;
        answer.sign = i % 8 == 2 ? Accidental::Sharp : Accidental::Flat;
    }
    answer.keySignature = i % 11 - 5;
    answer.notesAtOnce = i % 3 == 1 ? 4 : 1;
    return answer;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A query on a connection of the test's own, apart from the history's.
QVariant ask(const QString &path, const QString &sql)
{
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "test-reader");
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql) && query.next())
                value = query.value(0);
        }
    }
    QSqlDatabase::removeDatabase("test-reader");
    return value;
}

void execute(const QString &path, const QStringList &statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "test-writer");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (const QString &sql : statements)
            QVERIFY2(query.exec(sql), qPrintable(sql));
    }
    QSqlDatabase::removeDatabase("test-writer");
}

// Writes answers into a history until killed, saying each one on stdout once it is kept.
int runWriter(const QString &path)
{
    PracticeHistory history(path);
    if (!history.isKept())
        return 2;
    for (int i = 0;; ++i) {
        history.record(sample(i));
        if (!QTest::qWaitFor([&] { return history.keptCount() == i + 1; }))
            return 3;
        std::printf("%d\n", i + 1);
        std::fflush(stdout);
        usleep(2000);
    }
}

// How long a test waits for the history's own: short, so that a lock shows soon.
PracticeHistory::Timing quick()
{
    PracticeHistory::Timing timing;
    timing.readBusyMs = 200;
    timing.writeBusyMs = 50;
    timing.retryMs = 100;
    return timing;
}

} // namespace

// The practice history on disk: its schema, an answer committed as it is given, and files a
// machine has spoiled, each left in place or set aside, never lost.
class TestPracticeHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void newHistoryHasTheSchema();
    void emptyFileBecomesAHistory();
    void answersReadBackAsWritten();
    void eachAnswerIsCommittedWhenGiven();
    void answersOutliveAKilledProgram();
    void spoiledFileIsNeverLost_data();
    void spoiledFileIsNeverLost();
    void lockedHistoryIsLeftToItsHolder();
    void randomDamageIsSurvived_data();
    void randomDamageIsSurvived();
    void unwritableOrUnreadableIsLeftAlone_data();
    void unwritableOrUnreadableIsLeftAlone();
    void aFileOfTheFirstVersionIsBroughtUpToDate();
    void aFileOfTheSecondVersionIsBroughtUpToDate();
    void aLinkToWhatIsNotAFileIsLeftAlone_data();
    void aLinkToWhatIsNotAFileIsLeftAlone();

private:
    QString healthyFile(int answers);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestPracticeHistory::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath(QStringLiteral("data/practice.sqlite"));
}

QString TestPracticeHistory::healthyFile(int answers)
{
    {
        PracticeHistory history(m_path);
        for (int i = 0; i < answers; ++i)
            history.record(sample(i));
    }
    return m_path;
}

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
        QCOMPARE(history.answers(), written);
    }
    PracticeHistory again(m_path);
    QVERIFY(again.isKept());
    QCOMPARE(again.answers(), written);
    // A row no version of the program writes is passed over, not shown.
    execute(m_path, {"INSERT INTO answers (at, note, accidental, clef, played, correct, attempt, "
                     "ms) VALUES (1, 60, 'double sharp', 'alto', 60, 1, 1, 100)"});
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
    QCOMPARE(ask(m_path, "SELECT ms FROM answers ORDER BY id DESC LIMIT 1").toLongLong(),
             sample(3).ms);
}

void TestPracticeHistory::answersOutliveAKilledProgram()
{
    QProcess writer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(WriterVariable, m_path);
    writer.setProcessEnvironment(env);
    writer.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(writer.waitForStarted());
    int said = 0;
    while (said < 40 && writer.waitForReadyRead(10000)) {
        while (writer.canReadLine())
            said = writer.readLine().trimmed().toInt();
    }
    QVERIFY(said >= 40);
    writer.kill(); // SIGKILL: no clean-up of any kind
    QVERIFY(writer.waitForFinished());
    while (writer.canReadLine())
        said = writer.readLine().trimmed().toInt();
    // Every answer it had said it recorded is there (one more may have been on its way).
    const int rows = ask(m_path, "SELECT count(*) FROM answers").toInt();
    QVERIFY2(rows >= said && rows <= said + 1,
             qPrintable(QStringLiteral("%1 rows, %2 said").arg(rows).arg(said)));
    PracticeHistory history(m_path);
    QVERIFY(history.isKept());
    QCOMPARE(history.answers().size(), rows);
}

void TestPracticeHistory::spoiledFileIsNeverLost_data()
{
    QTest::addColumn<QString>("spoil");
    QTest::addColumn<bool>("setAside"); // else left where it is, as it is
    QTest::addColumn<QString>("because");

    QTest::newRow("truncated to half") << "half" << true << "was damaged";
    QTest::newRow("truncated inside its header") << "header" << true << "was damaged";
    QTest::newRow("random bytes") << "random" << true << "was damaged";
    QTest::newRow("a text file") << "text" << true << "was damaged";
    QTest::newRow("another program's database") << "foreign" << true << "was damaged";
    QTest::newRow("a version below zero") << "negative" << true << "was damaged";
    QTest::newRow("a newer version") << "newer" << false << "newer version";
    QTest::newRow("a folder in its place") << "folder" << false << "there is a folder";
}

void TestPracticeHistory::spoiledFileIsNeverLost()
{
    QFETCH(QString, spoil);
    QFETCH(bool, setAside);
    QFETCH(QString, because);

    healthyFile(200);
    const QByteArray healthy = bytesOf(m_path);
    QVERIFY(healthy.size() > 8192);
    if (spoil == "half") {
        writeBytes(m_path, healthy.left(healthy.size() / 2));
    } else if (spoil == "header") {
        writeBytes(m_path, healthy.left(60));
    } else if (spoil == "random") {
        QByteArray noise(16384, Qt::Uninitialized);
        QRandomGenerator random(18);
        random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        writeBytes(m_path, noise);
    } else if (spoil == "text") {
        writeBytes(m_path, "Dear diary, today I practised my scales.\n");
    } else if (spoil == "foreign") {
        QFile::remove(m_path);
        execute(m_path, {"CREATE TABLE notes (text TEXT)", "INSERT INTO notes VALUES ('mine')"});
    } else if (spoil == "negative") {
        execute(m_path, {"PRAGMA user_version = -3"});
    } else if (spoil == "newer") {
        execute(m_path, {"PRAGMA user_version = 99"});
    } else if (spoil == "folder") {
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
        QCOMPARE(history.answers().size(), 1);
        QCOMPARE(history.setAsidePath().isEmpty(), !setAside);
        if (setAside) {
            // Set aside as it was, and a new history begun in its place at once.
            QVERIFY(history.isKept());
            QCOMPARE(bytesOf(history.setAsidePath()), spoiled);
            QVERIFY(history.problem().contains(history.setAsidePath()));
            QTRY_COMPARE(history.keptCount(), 1);
        } else {
            QVERIFY(!history.isKept());
            QVERIFY(history.problem().contains(QStringLiteral("will not be kept")));
            QVERIFY(history.problem().contains(QDir::toNativeSeparators(m_path)));
            QCOMPARE(history.keptCount(), 0);
        }
    }
    if (!setAside) {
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
    QCOMPARE(aside.size(), 1);
    PracticeHistory next(m_path);
    QVERIFY2(next.problem().isEmpty(), qPrintable(next.problem()));
    QCOMPARE(next.answers(), QList<Answer>{sample(1)});
}

void TestPracticeHistory::lockedHistoryIsLeftToItsHolder()
{
    healthyFile(5);
    const QByteArray before = bytesOf(m_path);
    {
        // Another program holds the database for itself.
        HistoryHolder holder(m_path, HistoryHolder::Hold::Everything);
        QVERIFY(holder.held);

        PracticeHistory history(m_path, quick());
        QVERIFY(!history.isKept());
        QVERIFY2(history.problem().contains(QStringLiteral("in use by another program")),
                 qPrintable(history.problem()));
        QVERIFY(history.setAsidePath().isEmpty());
        QVERIFY(QFileInfo::exists(m_path));
    }
    QCOMPARE(bytesOf(m_path), before);
    QCOMPARE(PracticeHistory(m_path).answers().size(), 5);
}

void TestPracticeHistory::randomDamageIsSurvived_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 60; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void TestPracticeHistory::randomDamageIsSurvived()
{
    // Bytes overwritten at random places, and sometimes the end cut off: whatever SQLite
    // makes of it, the history opens or says why, and the file is never lost.
    QFETCH(quint32, seed);
    healthyFile(120);
    QByteArray bytes = bytesOf(m_path);
    QRandomGenerator random(seed);
    const int hits = random.bounded(1, 40);
    for (int i = 0; i < hits; ++i)
        bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
    if (random.bounded(3) == 0)
        bytes.truncate(random.bounded(int(bytes.size())));
    writeBytes(m_path, bytes);

    PracticeHistory history(m_path, quick());
    history.record(sample(1));
    if (!history.setAsidePath().isEmpty())
        QCOMPARE(bytesOf(history.setAsidePath()), bytes);
    // Kept, or it says why: as it opened, or at its first write.
    QTRY_VERIFY(history.keptCount() == history.answers().size() || !history.isKept());
    if (history.keptCount() == history.answers().size()) {
        QVERIFY(history.answers().size() >= 1);
        return;
    }
    QVERIFY2(history.problem().contains(QStringLiteral("will not be kept")) ||
                 history.writeProblem().contains(QStringLiteral("damaged")),
             qPrintable(history.problem() + history.writeProblem()));
    if (history.setAsidePath().isEmpty() && !history.problem().isEmpty())
        QCOMPARE(bytesOf(m_path), bytes);
}

void TestPracticeHistory::unwritableOrUnreadableIsLeftAlone_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("because");
    // A file that can be read is: its answers count, and this session's wait to be written.
    QTest::newRow("a read-only file") << "read-only file" << QString();
    QTest::newRow("a read-only folder") << "read-only folder" << QString();
    QTest::newRow("an unreadable file") << "unreadable file"
                                        << "cannot be opened";
}

void TestPracticeHistory::unwritableOrUnreadableIsLeftAlone()
{
    // The superuser is not bound by permissions: this runs again as an ordinary user.
    if (geteuid() == 0)
        QSKIP("file permissions do not bind the superuser");
    QFETCH(QString, how);
    QFETCH(QString, because);
    healthyFile(5);
    const QByteArray before = bytesOf(m_path);
    const QString folder = QFileInfo(m_path).absolutePath();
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
            QCOMPARE(history.answers().size(), 6);
            QTRY_VERIFY(history.writeTrouble().has_value());
            QCOMPARE(history.waiting(), 1);
            QVERIFY(!history.writeProblem().isEmpty());
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be written"));
        } else {
            QVERIFY(!history.isKept());
            QVERIFY2(history.problem().contains(because), qPrintable(history.problem()));
        }
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(bytesOf(m_path), before);
}

void TestPracticeHistory::aFileOfTheFirstVersionIsBroughtUpToDate()
{
    // A history the program wrote before answers had rounds, modes, inputs and levels: twelve
    // answers over two days, made by that program's own history class.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QVERIFY(QFile::copy(QStringLiteral(SOLVARIO_FIXTURES "/history-v1.sqlite"), m_path));
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(ask(m_path, "PRAGMA user_version").toInt(), 1);
    using A = Accidental;
    const qint64 day = 1717200000000;
    const QList<Answer> before = {
        {day + 1000, {60, A::Natural, Clef::Treble}, 60, true, 1, 1800},
        {day + 4000, {67, A::Natural, Clef::Treble}, 65, false, 1, 2500},
        {day + 5200, {67, A::Natural, Clef::Treble}, 67, true, 2, 3700},
        {day + 9000, {53, A::Natural, Clef::Bass}, 53, true, 1, 1200},
        {day + 12000, {61, A::Sharp, Clef::Treble}, 61, true, 1, 2100},
        {day + 15000, {63, A::Flat, Clef::Treble}, 62, false, 1, 1900},
        {day + 16000, {63, A::Flat, Clef::Treble}, 64, false, 2, 2600},
        {day + 17500, {63, A::Flat, Clef::Treble}, 63, true, 3, 4100},
        {day + 86400000, {48, A::Natural, Clef::Bass}, 48, true, 1, 1500},
        {day + 86405000, {60, A::Natural, Clef::Bass}, 60, true, 1, 900},
        {day + 86409000, {43, A::Natural, Clef::Bass}, 45, false, 1, 3000},
        {day + 86411000, {43, A::Natural, Clef::Bass}, 43, true, 2, 4200},
    };
    Answer now = sample(5);
    now.round = day + 2 * 86400000;
    now.input = Answer::Input::Midi;
    now.level = 3;
    {
        PracticeHistory history(m_path, quick());
        QVERIFY2(history.problem().isEmpty(), qPrintable(history.problem()));
        QCOMPARE(history.answers(), before);
        QCOMPARE(history.keptCount(), 12);
        QTRY_COMPARE(ask(m_path, "PRAGMA user_version").toInt(), PracticeHistory::SchemaVersion);
        history.record(now);
        QTRY_COMPARE(history.keptCount(), 13);
    }
    // Every row kept where it was, the new ones read back whole, the old ones with what they
    // never knew left unknown.
    QCOMPARE(ask(m_path, "SELECT count(*) FROM answers").toInt(), 13);
    QCOMPARE(ask(m_path, "SELECT count(*) FROM answers WHERE mode = 'find the key'").toInt(), 13);
    QCOMPARE(ask(m_path, "SELECT count(*) FROM answers WHERE round IS NULL AND input IS NULL "
                         "AND level IS NULL")
                 .toInt(),
             12);
    QCOMPARE(ask(m_path, "SELECT input FROM answers WHERE id = 13").toString(),
             QStringLiteral("midi"));
    PracticeHistory again(m_path);
    QCOMPARE(again.answers(), before + QList<Answer>{now});
}

void TestPracticeHistory::aFileOfTheSecondVersionIsBroughtUpToDate()
{
    // A history as the program wrote it before notes were named or read in a key.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    execute(m_path,
            {"CREATE TABLE answers (id INTEGER PRIMARY KEY, at INTEGER NOT NULL, note INTEGER NOT "
             "NULL, accidental TEXT NOT NULL, clef TEXT NOT NULL, played INTEGER NOT NULL, "
             "correct INTEGER NOT NULL, attempt INTEGER NOT NULL, ms INTEGER NOT NULL, round "
             "INTEGER, mode TEXT NOT NULL DEFAULT 'find the key', input TEXT, level INTEGER)",
             "CREATE INDEX answers_at ON answers(at)",
             "INSERT INTO answers VALUES (1, 1717200001000, 61, 'sharp', 'treble', 61, 1, 1, "
             "1800, 1717200000000, 'find the key', 'midi', 4)",
             "INSERT INTO answers VALUES (2, 1717200003000, 48, 'natural', 'bass', 50, 0, 1, "
             "2400, 1717200000000, 'find the key', NULL, NULL)",
             "PRAGMA user_version = 2"});
    Answer first;
    first.at = 1717200001000;
    first.asked = {61, Accidental::Sharp, Clef::Treble};
    first.played = 61;
    first.right = true;
    first.ms = 1800;
    first.round = 1717200000000;
    first.input = Answer::Input::Midi;
    first.level = 4;
    Answer second;
    second.at = 1717200003000;
    second.asked = {48, Accidental::Natural, Clef::Bass};
    second.played = 50;
    second.ms = 2400;
    second.round = 1717200000000;
    Answer named = sample(2);
    QCOMPARE(named.mode, Answer::Mode::NameTheNote);
    {
        PracticeHistory history(m_path, quick());
        QVERIFY2(history.problem().isEmpty(), qPrintable(history.problem()));
        QCOMPARE(history.answers(), (QList<Answer>{first, second}));
        QTRY_COMPARE(ask(m_path, "PRAGMA user_version").toInt(), PracticeHistory::SchemaVersion);
        history.record(named);
        QTRY_COMPARE(history.keptCount(), 3);
    }
    QCOMPARE(ask(m_path, "SELECT count(*) FROM answers WHERE sign IS NULL AND key_signature = 0 "
                         "AND notes_at_once = 1")
                 .toInt(),
             2);
    QCOMPARE(ask(m_path, "SELECT sign FROM answers WHERE id = 3").toString(),
             QStringLiteral("sharp"));
    QCOMPARE(PracticeHistory(m_path).answers(), (QList<Answer>{first, second, named}));
}

void TestPracticeHistory::aLinkToWhatIsNotAFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("says");
    QTest::newRow("a link to /dev/null") << "/dev/null"
                                         << "is a link to /dev/null, which is not a file.";
    QTest::newRow("a link to a folder") << "folder"
                                        << "which is not a file.";
}

void TestPracticeHistory::aLinkToWhatIsNotAFileIsLeftAlone()
{
    QFETCH(QString, target);
    QFETCH(QString, says);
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
        history.record(sample(1));
    }
    QCOMPARE(QFileInfo(m_path).symLinkTarget(), target);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(WriterVariable))
        return runWriter(qEnvironmentVariable(WriterVariable));
    TestPracticeHistory test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_practicehistory.moc"
