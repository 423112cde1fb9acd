// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/practice/drillsessionfixture.h"

#include <QSignalSpy>
#include <QTest>

// The drill's rounds, on a log that only writes down what it is told: a round asked and ended,
// the answers recorded with what played them, keys that are no answers, never one key twice
// running, Again, and the round's pace.
class TestDrillSession : public DrillSessionFixture
{
    Q_OBJECT

private slots:
    void aRoundAsksItsLengthAndEnds();
    void everyKeyPlayedIsRecordedAsAnswered();
    void keysWithNoNoteWaitingAreNotRecorded();
    void notesOffThePianoAreNoAnswers_data();
    void notesOffThePianoAreNoAnswers();
    void neverOneKeyTwiceRunning_data();
    void neverOneKeyTwiceRunning();
    void againAsksTheSameNotesInAnotherOrder();
    void thePaceOfTheRound();
};

void TestDrillSession::aRoundAsksItsLengthAndEnds()
{
    m_session = start(TrebleOnly);
    const QList<Question> pool = TrebleOnly.questions();
    for (int i = 0; i < 10; ++i) {
        // Read before the answer is given, so it equals the number of notes already found.
        QCOMPARE(m_session->round().done(), i);
        QVERIFY(pool.contains(answerRight()));
    }
    QCOMPARE(m_finished, 1);
    QCOMPARE(m_asked.size(), 10);
    QCOMPARE(m_session->round().right(), 10);
    QVERIFY(!m_session->round().waiting());
    QCOMPARE(m_log.calls.size(), 10);
}

// Plays two wrong keys and then the right one, by three kinds of input, and compares the log's
// text entry by entry.
void TestDrillSession::everyKeyPlayedIsRecordedAsAnswered()
{
    m_session = start(path(1));
    QSignalSpy answered(m_session.get(), &DrillSession::answered);
    const Question note = waiting();
    // 65 unless that is the note asked, then 67, so the key is wrong whichever note came up.
    const int wrong = note.midi == 65 ? 67 : 65;
    m_session->notePlayed(wrong, Answer::Input::Midi);
    // The same wrong key again is a new attempt and is recorded as such.
    m_session->notePlayed(wrong, Answer::Input::Touch);
    m_session->notePlayed(note.midi, Answer::Input::ComputerKeys);
    const QString name = note.name();
    QCOMPARE(
        m_log.calls,
        (QStringList{QStringLiteral("record %1 played %2 wrong attempt 1 by midi level 1")
                         .arg(name)
                         .arg(wrong),
                     QStringLiteral("record %1 played %2 wrong attempt 2 by touch level 1")
                         .arg(name)
                         .arg(wrong),
                     QStringLiteral("record %1 played %2 right attempt 3 by computer keys level 1")
                         .arg(name)
                         .arg(note.midi)}));
    QCOMPARE(answered.size(), 3);
    // The third argument of the signal is the outcome. It is Found and not Right, because wrong
    // keys came first.
    QCOMPARE(answered.at(2).at(2).value<Round::Outcome>(), Round::Outcome::Found);
    // Only the first key moves the note's box: missed, it drops to the first.
    QCOMPARE(m_session->leitner().box(note), 0);
    // Each answer names its round, the same for all three, and the drill's one mode.
    for (const Answer &answer : std::as_const(m_log.given)) {
        QCOMPARE(answer.round, m_session->roundStart());
        QCOMPARE(answer.mode, Answer::Mode::FindTheKey);
        QCOMPARE(answer.asked, note);
    }
    // The time counts from the same question, so it cannot shrink from one attempt to the next.
    QVERIFY(m_log.given.last().ms >= m_log.given.first().ms);
    // Off the path, no level.
    m_session = start(TrebleOnly);
    m_session->notePlayed(waiting().midi, Answer::Input::Mouse);
    // The text must end after the input, where an answer on the path would go on with its level.
    QVERIFY(m_log.calls.last().endsWith(QStringLiteral("right attempt 1 by mouse")));
}

void TestDrillSession::keysWithNoNoteWaitingAreNotRecorded()
{
    m_session = start(TrebleOnly);
    playRound();
    QVERIFY(m_session->round().finished());
    // No question is open after the round's end, so the key must leave the ten records as they
    // are.
    m_session->notePlayed(64);
    QCOMPARE(m_log.calls.size(), 10);
}

void TestDrillSession::notesOffThePianoAreNoAnswers_data()
{
    QTest::addColumn<int>("note");
    QTest::newRow("MIDI 0") << 0;
    // 20 and 109 are the nearest numbers outside the piano's 21 to 108.
    QTest::newRow("just below A0") << 20;
    QTest::newRow("just above C8") << 109;
    QTest::newRow("MIDI 127") << 127;
}

void TestDrillSession::notesOffThePianoAreNoAnswers()
{
    QFETCH(int, note);
    m_session = start(TrebleOnly);
    const Question asked = waiting();
    m_session->notePlayed(note, Answer::Input::Midi);
    QVERIFY(m_log.calls.isEmpty());
    QCOMPARE(waiting(), asked);
    // An ignored note must not count as a miss either, which could bring up the hint.
    QVERIFY(!m_session->round().hintDue());
    // The piano's own ends are answers.
    m_session->notePlayed(asked.midi == 21 ? 108 : 21, Answer::Input::Midi);
    QCOMPARE(m_log.calls.size(), 1);
}

void TestDrillSession::neverOneKeyTwiceRunning_data()
{
    QTest::addColumn<PracticeChoices>("choices");
    QTest::addColumn<bool>("oneKey"); // the set holds one key: it may come again
    QTest::newRow("eleven white keys, fifty a round")
        << range(Staves::Treble, 0, Accidentals::None, 50) << false;
    // C sharp and D flat are different questions on the same key, so the test compares MIDI
    // numbers and not questions.
    QTest::newRow("two spellings of each black key")
        << range(Staves::Treble, 0, Accidentals::Both, 50) << false;
    // Middle C can be asked in either clef, and the two must not follow each other.
    QTest::newRow("middle C on both staves")
        << range(Staves::Both, 1, Accidentals::None, 50) << false;
    QTest::newRow("the path's first level") << path(1, 50) << false;
    QTest::newRow("two keys picked") << picked({60, 62}, 50) << false;
    // The function is called on the spot, to give one row its altered choices.
    QTest::newRow("one key picked, in both spellings") << [] {
        PracticeChoices c = picked({61}, 10);
        c.accidentals = Accidentals::Both;
        return c;
    }() << true;
}

void TestDrillSession::neverOneKeyTwiceRunning()
{
    QFETCH(PracticeChoices, choices);
    QFETCH(bool, oneKey);
    m_session = start(choices, 17);
    for (int round = 0; round < 3; ++round) {
        playRound();
        // The second round is followed by its repeat and the others by a new round, so both kinds
        // of join between rounds are tested.
        round == 1 ? m_session->again() : m_session->newRound();
    }
    // Makes sure that enough was asked for the comparison below to mean anything.
    QVERIFY(m_asked.size() >= 2 * choices.roundLength);
    // Runs over the whole list, so the last note of one round is compared with the first of the
    // next.
    for (qsizetype i = 1; i < m_asked.size(); ++i) {
        if (oneKey)
            QCOMPARE(m_asked.at(i).midi, 61);
        else
            QVERIFY2(
                m_asked.at(i).midi != m_asked.at(i - 1).midi,
                qPrintable(QStringLiteral("%1 twice, at %2").arg(m_asked.at(i).name()).arg(i)));
    }
}

void TestDrillSession::againAsksTheSameNotesInAnotherOrder()
{
    m_session = start(TrebleOnly, 5);
    playRound();
    const QList<Question> first = m_asked;
    m_session->again();
    QCOMPARE(m_session->round().done(), 0);
    playRound();
    // The first ten questions belong to the first round; what follows is the repeat.
    QList<Question> second = m_asked.mid(10);
    QVERIFY(second != first);
    // The repeat must not open with the key that closed the round before it.
    QVERIFY(second.first().midi != first.last().midi);
    // Ordering by key is enough to line up the two lists, because this set has one question for
    // each key.
    const auto byKey = [](const Question &a, const Question &b) { return a.midi < b.midi; };
    QList<Question> sortedFirst = first;
    std::sort(sortedFirst.begin(), sortedFirst.end(), byKey);
    std::sort(second.begin(), second.end(), byKey);
    QCOMPARE(second, sortedFirst);
}

void TestDrillSession::thePaceOfTheRound()
{
    m_session = start(TrebleOnly);
    QCOMPARE(m_session->pace().found, 0);
    answerRight();
    m_session->notePlayed(waiting().midi == 64 ? 65 : 64);
    answerRight();
    Pace pace = m_session->pace();
    // Two notes found, one of them at the first try: 1 of 2 makes 50 percent.
    QCOMPARE(pace.found, 2);
    QCOMPARE(pace.right, 1);
    QCOMPARE(pace.accuracy().value(), 50.0);
    playRound();
    // Over, the round's time stands still.
    pace = m_session->pace();
    // Long enough for a clock that was still running to show a different time.
    QTest::qWait(20);
    QCOMPARE(m_session->pace().ms, pace.ms);
    QCOMPARE(pace.found, 10);
}

QTEST_MAIN(TestDrillSession)
#include "tst_drillsession.moc"
