// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/noteorder.h"
#include "practice/drill/round.h"

#include <QTest>

using Accidental = Question::Accidental;
using StaffLayout::Clef;
using Outcome = Round::Outcome;

// Plays scripted keys into a Round and compares what it reports after each key and at the end:
// outcome, attempt number, hint, score, missed notes and median time. It also checks the order
// apartOrder gives notes that are played again. The table-driven tests come in pairs, a _data
// method that fills the rows and the method of the same name that Qt Test runs once for each row.
// Each run builds its own Round, so nothing carries over. Within a run, ask() must come before
// answer(), since a key with no note waiting is ignored.
Q_DECLARE_METATYPE(Round::Outcome)

namespace {

// Gives a black key such as 61 a natural sign too, which does no harm where only the key number
// counts. Expected and asked notes both come from here, so whole Questions can be compared.
Question note(int midi)
{
    return {midi, Accidental::Natural, Clef::Treble};
}

} // namespace

// A round as the learner plays it: each note shown until found, right only at the first key,
// the right key shown after three wrong ones.
class TestRound : public QObject
{
    Q_OBJECT

private slots:
    void keysPlayedForOneNote_data();
    void keysPlayedForOneNote();
    void scoreOverARound();
    void keysWithNoNoteWaitingAreNotAnswers();
    void missedNotesOnceEachInOrder();
    void medianTimeToFind_data();
    void medianTimeToFind();
    void playedAgainNeverOneKeyTwiceRunning_data();
    void playedAgainNeverOneKeyTwiceRunning();
};

void TestRound::keysPlayedForOneNote_data()
{
    // The three lists run in step: entry i of outcomes and of hints belongs to key i, so they need
    // to be as long as keys.
    QTest::addColumn<QList<int>>("keys"); // the note asked is 64
    QTest::addColumn<QList<Outcome>>("outcomes");
    QTest::addColumn<QList<bool>>("hints"); // after each key
    QTest::addColumn<int>("right");

    const auto R = Outcome::Right, W = Outcome::Wrong, F = Outcome::Found, I = Outcome::Ignored;
    QTest::newRow("right") << QList<int>{64} << QList<Outcome>{R} << QList<bool>{false} << 1;
    QTest::newRow("wrong then right")
        << QList<int>{65, 64} << QList<Outcome>{W, F} << QList<bool>{false, false} << 0;
    QTest::newRow("the same wrong key twice") << QList<int>{62, 62, 64} << QList<Outcome>{W, W, F}
                                              << QList<bool>{false, false, false} << 0;
    // The hint turns on with the third wrong key, 65, and off again once 64 is found. Finding the
    // note that way gives Found, not Right, so the score stays 0.
    QTest::newRow("three wrong keys show the key")
        << QList<int>{62, 63, 65, 64} << QList<Outcome>{W, W, W, F}
        << QList<bool>{false, false, true, false} << 0;
    QTest::newRow("more wrong keys keep it shown")
        << QList<int>{62, 63, 65, 66, 64} << QList<Outcome>{W, W, W, W, F}
        << QList<bool>{false, false, true, true, false} << 0;
    // The first 64 settles the note; the second 64 and the 60 are ignored and leave the score at
    // 1.
    QTest::newRow("keys after it is found are not answers")
        << QList<int>{64, 64, 60} << QList<Outcome>{R, I, I} << QList<bool>{false, false, false}
        << 1;
    // 76 is 64 + 12: the same note name, but the key itself has to match.
    QTest::newRow("the octave above is wrong")
        << QList<int>{76, 64} << QList<Outcome>{W, F} << QList<bool>{false, false} << 0;
}

void TestRound::keysPlayedForOneNote()
{
    QFETCH(QList<int>, keys);
    QFETCH(QList<Outcome>, outcomes);
    QFETCH(QList<bool>, hints);
    QFETCH(int, right);
    Round round(10);
    round.ask(note(64));
    int expectedAttempt = 1;
    for (int i = 0; i < keys.size(); ++i) {
        int attempt = 0;
        QCOMPARE(round.answer(keys.at(i), 1000, &attempt), outcomes.at(i));
        // Only keys that count as answers move the attempt number on: 62, 62, 64 give 1, 2, 3, the
        // repeated wrong key included.
        if (outcomes.at(i) != Outcome::Ignored)
            QCOMPARE(attempt, expectedAttempt++);
        QCOMPARE(round.hintDue(), hints.at(i));
    }
    // Each row ends with the note found, so one note is done whether or not it scored.
    QCOMPARE(round.done(), 1);
    QCOMPARE(round.right(), right);
    QVERIFY(!round.waiting());
}

void TestRound::scoreOverARound()
{
    // Right; wrong then right; right: two of three.
    Round round(3);
    QCOMPARE(round.length(), 3);
    // keys.at(i) holds what is played for asked.at(i). The second note takes 61 and then 62, so it
    // is done but not right.
    const QList<QList<int>> keys = {{60}, {61, 62}, {64}};
    const QList<int> asked = {60, 62, 64};
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!round.finished());
        round.ask(note(asked.at(i)));
        QCOMPARE(round.asked().size(), i + 1);
        for (int key : keys.at(i))
            round.answer(key, 500);
    }
    QCOMPARE(round.done(), 3);
    QCOMPARE(round.right(), 2);
    QVERIFY(round.finished());
    round.ask(note(65)); // past the round's length
    QVERIFY(!round.waiting());
    QCOMPARE(round.asked().size(), 3);
}

void TestRound::keysWithNoNoteWaitingAreNotAnswers()
{
    Round round(2);
    // Without an attempt pointer, as here, answer() still returns its outcome.
    QCOMPARE(round.answer(60, 0), Outcome::Ignored);
    QVERIFY(!round.hintDue());
    QCOMPARE(round.done(), 0);
    // A second note asked while one waits does not replace it.
    round.ask(note(60));
    round.ask(note(62));
    QCOMPARE(round.waiting()->midi, 60);
}

void TestRound::missedNotesOnceEachInOrder()
{
    Round round(5);
    // 64 is missed by 67, 60 is right, 62 is missed by 61, 64 is then right at once, and 60 is
    // missed by 50. The extra 62 and 64 come after their notes are found.
    const QList<QList<int>> keys = {{67, 64}, {60}, {61, 62, 62}, {64, 64}, {50, 60}};
    const QList<int> asked = {64, 60, 62, 64, 60};
    for (int i = 0; i < asked.size(); ++i) {
        round.ask(note(asked.at(i)));
        for (int key : keys.at(i))
            round.answer(key, 100);
    }
    // The order is that of the first miss. 64 stays listed although it was right the second time,
    // and 60 joins although it was right the first time.
    QCOMPARE(round.missed(), (QList<Question>{note(64), note(62), note(60)}));
    QCOMPARE(round.right(), 2);
}

void TestRound::medianTimeToFind_data()
{
    QTest::addColumn<QList<qint64>>("times"); // each note found at once after this long
    QTest::addColumn<qint64>("median");       // -1: none
    QTest::newRow("nothing found") << QList<qint64>{} << qint64(-1);
    QTest::newRow("one") << QList<qint64>{1200} << qint64(1200);
    QTest::newRow("odd") << QList<qint64>{3000, 1000, 2000} << qint64(2000);
    // Sorted, the middle two are 2000 and 3000, and their mean is 2500. The times are given out of
    // order so that the median can't come from their positions.
    QTest::newRow("even") << QList<qint64>{1000, 4000, 2000, 3000} << qint64(2500);
}

void TestRound::medianTimeToFind()
{
    QFETCH(QList<qint64>, times);
    QFETCH(qint64, median);
    Round round(10);
    for (qint64 ms : times) {
        // The key must find the note before the next ask(), because a waiting note is not
        // replaced.
        round.ask(note(60));
        round.answer(60, ms);
    }
    QCOMPARE(round.medianMs().value_or(-1), median);
}

void TestRound::playedAgainNeverOneKeyTwiceRunning_data()
{
    QTest::addColumn<QList<int>>("keys"); // the round's notes
    QTest::addColumn<int>("previous");    // the key asked last
    QTest::addColumn<int>("repeats");     // the fewest keys twice running the notes allow
    QTest::newRow("all different") << QList<int>{60, 62, 64, 65, 67} << 67 << 0;
    QTest::newRow("one key three times among seven")
        << QList<int>{61, 61, 61, 60, 62, 64, 65} << 61 << 0;
    // With 61 asked last, the order has to start with another key and then alternate, as in 60,
    // 61, 62, 61, 64, 61.
    QTest::newRow("half of them one key, that key last asked")
        << QList<int>{61, 61, 61, 60, 62, 64} << 61 << 0;
    QTest::newRow("two keys taking turns") << QList<int>{60, 62, 60, 62, 60, 62} << 60 << 0;
    // The single 60 can split the four 61s only into two groups, as in 61, 61, 60, 61, 61, which
    // leaves two repeats.
    QTest::newRow("most of them one key") << QList<int>{61, 61, 61, 61, 60} << 70 << 2;
    // The first 61 also follows the previous 61, so three keys make three repeats.
    QTest::newRow("one key only") << QList<int>{61, 61, 61} << 61 << 3;
    QTest::newRow("nothing") << QList<int>{} << 60 << 0;
}

void TestRound::playedAgainNeverOneKeyTwiceRunning()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, previous);
    QFETCH(int, repeats);
    QList<Question> notes;
    for (const int key : keys)
        notes << note(key);
    // Two spellings of a black key are the one key.
    if (!notes.isEmpty() && notes.first().midi == 61)
        notes.first().accidental = Accidental::Flat;
    // The order depends on the random generator, so each row is tried with fifty fixed seeds,
    // which makes a failure repeatable.
    for (quint32 seed = 1; seed <= 50; ++seed) {
        QRandomGenerator random(seed);
        const QList<Question> ordered = apartOrder(notes, previous, random);
        QList<int> sortedKeys, orderedKeys;
        for (const Question &question : ordered)
            orderedKeys << question.midi;
        sortedKeys = orderedKeys;
        std::sort(sortedKeys.begin(), sortedKeys.end());
        QList<int> expected = keys;
        std::sort(expected.begin(), expected.end());
        // Sorted, both lists must be equal: no note is lost, added or doubled by the reordering.
        QCOMPARE(sortedKeys, expected);
        int twice = 0;
        // Starting from the previous key counts a repeat across the join between the old notes and
        // the new order. std::exchange stores the current key and returns the one before it.
        int last = previous;
        for (const int key : orderedKeys)
            twice += std::exchange(last, key) == key ? 1 : 0;
        QCOMPARE(twice, repeats);
    }
}

QTEST_APPLESS_MAIN(TestRound)
#include "tst_round.moc"
