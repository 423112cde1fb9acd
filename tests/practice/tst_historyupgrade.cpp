// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/progress.h"
#include "practice/history/practicehistory.h"
#include "tests/practice/historyfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using A = Question::Accidental;
using C = StaffLayout::Clef;
using I = Answer::Input;
using M = Answer::Mode;
using HistoryFiles::ask;

namespace {

constexpr qint64 Day = 1717200000000;

// One answer as the fixtures hold it; what a version did not keep is left at its default.
Answer answer(qint64 at, Question asked, int played, bool right, int attempt, qint64 ms,
              qint64 round = -1, I input = I::Unknown, int level = 0, M mode = M::FindTheKey)
{
    Answer a;
    a.at = Day + at;
    a.asked = asked;
    a.played = played;
    a.right = right;
    a.attempt = attempt;
    a.ms = ms;
    a.round = round >= 0 ? Day + round : 0; // none: not known
    a.input = input;
    a.level = level;
    a.mode = mode;
    return a;
}

Answer named(Answer a, A sign)
{
    a.sign = sign;
    return a;
}

Answer inKey(Answer a, int keySignature, int notesAtOnce)
{
    a.keySignature = keySignature;
    a.notesAtOnce = notesAtOnce;
    return a;
}

// Twelve answers over two days, finding keys: the program before rounds, modes and inputs.
QList<Answer> firstVersion()
{
    return {
        answer(1000, {60, A::Natural, C::Treble}, 60, true, 1, 1800),
        answer(4000, {67, A::Natural, C::Treble}, 65, false, 1, 2500),
        answer(5200, {67, A::Natural, C::Treble}, 67, true, 2, 3700),
        answer(9000, {53, A::Natural, C::Bass}, 53, true, 1, 1200),
        answer(12000, {61, A::Sharp, C::Treble}, 61, true, 1, 2100),
        answer(15000, {63, A::Flat, C::Treble}, 62, false, 1, 1900),
        answer(16000, {63, A::Flat, C::Treble}, 64, false, 2, 2600),
        answer(17500, {63, A::Flat, C::Treble}, 63, true, 3, 4100),
        answer(86400000, {48, A::Natural, C::Bass}, 48, true, 1, 1500),
        answer(86405000, {60, A::Natural, C::Bass}, 60, true, 1, 900),
        answer(86409000, {43, A::Natural, C::Bass}, 45, false, 1, 3000),
        answer(86411000, {43, A::Natural, C::Bass}, 43, true, 2, 4200),
    };
}

// Ten, with their rounds, what played them and the path's level: finding keys still.
QList<Answer> secondVersion()
{
    return {
        answer(1000, {60, A::Natural, C::Treble}, 60, true, 1, 1800, 0, I::Mouse, 1),
        answer(4000, {67, A::Natural, C::Treble}, 65, false, 1, 2500, 0, I::Mouse, 1),
        answer(5200, {67, A::Natural, C::Treble}, 67, true, 2, 3700, 0, I::Mouse, 1),
        answer(9000, {53, A::Natural, C::Bass}, 53, true, 1, 1200, 0, I::ComputerKeys, 1),
        answer(12000, {61, A::Sharp, C::Treble}, 61, true, 1, 2100, 11000, I::Midi),
        answer(15000, {63, A::Flat, C::Treble}, 62, false, 1, 1900, 11000, I::Midi),
        answer(17500, {63, A::Flat, C::Treble}, 63, true, 2, 4100, 11000, I::Touch),
        answer(86400000, {48, A::Natural, C::Bass}, 48, true, 1, 1500, 86399000, I::Unknown, 2),
        answer(86409000, {43, A::Natural, C::Bass}, 45, false, 1, 3000, 86399000, I::Midi, 2),
        answer(86411000, {43, A::Natural, C::Bass}, 43, true, 2, 4200, 86399000, I::Midi, 2),
    };
}

// Eleven in every mode: keys found, notes named (their signs), rows in a key, notes heard.
QList<Answer> thirdVersion()
{
    const M name = M::NameTheNote, hear = M::HearTheNote;
    return {
        answer(1000, {60, A::Natural, C::Treble}, 60, true, 1, 1800, 0, I::Mouse, 1),
        answer(4000, {67, A::Natural, C::Treble}, 65, false, 1, 2500, 0, I::Mouse, 1),
        answer(5200, {67, A::Natural, C::Treble}, 67, true, 2, 3700, 0, I::Mouse, 1),
        named(answer(12000, {61, A::Sharp, C::Treble}, 61, true, 1, 2100, 11000, I::ComputerKeys, 0,
                     name),
              A::Sharp),
        named(answer(15000, {63, A::Flat, C::Treble}, 64, false, 1, 1900, 11000, I::Mouse, 0, name),
              A::Natural),
        named(answer(17500, {63, A::Flat, C::Treble}, 63, true, 2, 4100, 11000, I::Mouse, 0, name),
              A::Flat),
        inKey(answer(30000, {70, A::Flat, C::Treble}, 70, true, 1, 1300, 29000, I::Midi), -2, 4),
        inKey(answer(31000, {66, A::Sharp, C::Treble}, 66, true, 1, 900, 29000, I::Midi), 1, 4),
        answer(86400000, {48, A::Natural, C::Bass}, 48, true, 1, 1500, 86399000, I::Midi, 0, hear),
        answer(86409000, {43, A::Natural, C::Bass}, 45, false, 1, 3000, 86399000, I::Midi, 0, hear),
        answer(86411000, {43, A::Natural, C::Bass}, 43, true, 2, 4200, 86399000, I::Touch, 0, hear),
    };
}

} // namespace

// Histories that earlier versions of the program wrote with their own history class (the
// fixtures), opened by this one: brought up to date in place, every row kept and read as it
// was written, each mode's answers counted as that program counted them.
class TestHistoryUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void anOlderHistoryKeepsEveryAnswer_data();
    void anOlderHistoryKeepsEveryAnswer();
    void eachModeIsWrittenInItsOwnWords_data();
    void eachModeIsWrittenInItsOwnWords();
    void aQuestionOfSeveralNotesIsKeptWhole();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestHistoryUpgrade::anOlderHistoryKeepsEveryAnswer_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("version");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QList<int>>("perMode"); // find the key, name the note, hear the note
    QTest::newRow("version 1") << "history-v1.sqlite" << 1 << firstVersion()
                               << QList<int>{12, 0, 0};
    QTest::newRow("version 2") << "history-v2.sqlite" << 2 << secondVersion()
                               << QList<int>{10, 0, 0};
    QTest::newRow("version 3") << "history-v3.sqlite" << 3 << thirdVersion() << QList<int>{5, 3, 3};
}

void TestHistoryUpgrade::anOlderHistoryKeepsEveryAnswer()
{
    QFETCH(QString, fixture);
    QFETCH(int, version);
    QFETCH(QList<Answer>, answers);
    QFETCH(QList<int>, perMode);
    const QString path = m_dir->filePath(QStringLiteral("practice.sqlite"));
    QVERIFY(QFile::copy(QStringLiteral(SOLVARIO_FIXTURES "/") + fixture, path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(ask(path, QStringLiteral("PRAGMA user_version")).toInt(), version);

    Answer now = answers.last();
    now.at += 60000;
    {
        PracticeHistory history(path);
        QVERIFY2(history.problem().isEmpty(), qPrintable(history.problem()));
        QCOMPARE(history.answers(), answers);
        QCOMPARE(history.keptCount(), answers.size());
        QTRY_COMPARE(ask(path, QStringLiteral("PRAGMA user_version")).toInt(),
                     PracticeHistory::SchemaVersion);
        history.record(now);
        QTRY_COMPARE(history.keptCount(), answers.size() + 1);
    }
    // In place: every row where it was, the new one after them; read again, each answer as it
    // was, and each mode's as many as before.
    QCOMPARE(ask(path, QStringLiteral("SELECT count(*) FROM answers")).toInt(), answers.size() + 1);
    QCOMPARE(ask(path, QStringLiteral("SELECT max(id) FROM answers")).toInt(), answers.size() + 1);
    // Each an answer to a note, as every answer before was.
    QCOMPARE(ask(path, QStringLiteral("SELECT count(*) FROM answers WHERE item = 'note'")).toInt(),
             answers.size() + 1);
    const PracticeHistory again(path);
    QCOMPARE(again.answers(), answers + QList<Answer>{now});
    const M modes[] = {M::FindTheKey, M::NameTheNote, M::HearTheNote};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(Progress::inMode(again.answers(), modes[i]).size(),
                 perMode.at(i) + (now.mode == modes[i] ? 1 : 0));
}

// What each row says of its mode, as every version reads it: the mode's words, and the sign
// only of a name given (a key played has none, whatever sign the drill last saw).
void TestHistoryUpgrade::eachModeIsWrittenInItsOwnWords_data()
{
    QTest::addColumn<M>("mode");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QVariant>("sign");
    QTest::newRow("find the key") << M::FindTheKey << "find the key" << QVariant();
    QTest::newRow("name the note")
        << M::NameTheNote << "name the note" << QVariant(QStringLiteral("sharp"));
    QTest::newRow("hear the note") << M::HearTheNote << "hear the note" << QVariant();
}

void TestHistoryUpgrade::eachModeIsWrittenInItsOwnWords()
{
    QFETCH(M, mode);
    QFETCH(QString, words);
    QFETCH(QVariant, sign);
    const QString path = m_dir->filePath(QStringLiteral("practice.sqlite"));
    Answer given = answer(1000, {61, A::Sharp, C::Treble}, 61, true, 1, 800, 0, I::Midi);
    given.mode = mode;
    given.sign = A::Sharp;
    {
        PracticeHistory history(path);
        history.record(given);
        QTRY_COMPARE(history.keptCount(), 1);
    }
    QCOMPARE(ask(path, QStringLiteral("SELECT mode FROM answers")).toString(), words);
    const QVariant written = ask(path, QStringLiteral("SELECT sign FROM answers"));
    QCOMPARE(written.isNull(), sign.isNull());
    if (!sign.isNull())
        QCOMPARE(written.toString(), sign.toString());
}

// A question may write more than one note, and an answer play more than one key: kept and read
// back whole, beside answers of one note.
void TestHistoryUpgrade::aQuestionOfSeveralNotesIsKeptWhole()
{
    const QString path = m_dir->filePath(QStringLiteral("practice.sqlite"));
    Answer chord = answer(1000, {60, A::Natural, C::Treble}, 60, true, 1, 2400, 0, I::Midi);
    chord.asked.others = {{63, A::Flat, C::Treble, 0}, {67, A::Natural, C::Treble, 0}};
    chord.otherKeys = {67, 63};
    Answer interval = answer(5000, {48, A::Natural, C::Bass}, 48, true, 1, 1900, 0, I::Midi);
    interval.asked.others = {{54, A::Sharp, C::Bass, 1}};
    interval.otherKeys = {54};
    const Answer single = answer(9000, {64, A::Natural, C::Treble}, 64, true, 1, 700, 0, I::Midi);
    QCOMPARE(chord.asked.notes().size(), 3);
    {
        PracticeHistory history(path);
        for (const Answer &each : {chord, interval, single})
            history.record(each);
        QTRY_COMPARE(history.keptCount(), 3);
    }
    QCOMPARE(ask(path, QStringLiteral("SELECT other_notes FROM answers WHERE id = 1")).toString(),
             QStringLiteral("63 flat treble 0;67 natural treble 0"));
    QCOMPARE(ask(path, QStringLiteral("SELECT other_keys FROM answers WHERE id = 1")).toString(),
             QStringLiteral("67 63"));
    QCOMPARE(ask(path, QStringLiteral("SELECT count(*) FROM answers WHERE other_notes IS NULL AND "
                                      "other_keys IS NULL"))
                 .toInt(),
             1);
    QCOMPARE(PracticeHistory(path).answers(), (QList<Answer>{chord, interval, single}));
    // Each kept under its item's kind: the interval by its own words, the single note as older
    // rows are.
    QCOMPARE(ask(path, QStringLiteral("SELECT item FROM answers WHERE id = 2")).toString(),
             QStringLiteral("interval"));
    QCOMPARE(ask(path, QStringLiteral("SELECT item FROM answers WHERE id = 3")).toString(),
             QStringLiteral("note"));
    QCOMPARE(PracticeHistory(path).answers().at(1).item(), interval.item());
}

QTEST_GUILESS_MAIN(TestHistoryUpgrade)
#include "tst_historyupgrade.moc"
