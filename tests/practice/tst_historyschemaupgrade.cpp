// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/practice/historyfiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

using Accidental = Question::Accidental;
using StaffLayout::Clef;
using namespace HistoryFiles;

// A history of the first version, as that program wrote it, and one of the second: the file's
// schema brought up to date in place, every row kept, what the old rows never knew left
// unknown, and the answers given since read back whole beside them.
class TestHistorySchemaUpgrade : public HistoryFileFixture
{
    Q_OBJECT

private slots:
    void aFileOfTheFirstVersionIsBroughtUpToDate();
    void aFileOfTheSecondVersionIsBroughtUpToDate();
};

void TestHistorySchemaUpgrade::aFileOfTheFirstVersionIsBroughtUpToDate()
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

void TestHistorySchemaUpgrade::aFileOfTheSecondVersionIsBroughtUpToDate()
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

QTEST_GUILESS_MAIN(TestHistorySchemaUpgrade)
#include "tst_historyschemaupgrade.moc"
