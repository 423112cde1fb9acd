// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/drillsession.h"
#include "tests/support/fakeanswerlog.h"
#include "tests/support/fakedrillclock.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using FakeClock = FakeDrillClock;

// One treble key picked, written 1, 4 or 8 at a time.
PracticeChoices picked(int notesAtOnce)
{
    PracticeChoices choices;
    choices.notes = PracticeChoices::Notes::Picked;
    choices.staves = PracticeChoices::Staves::Treble;
    choices.trebleKeys = {64};
    choices.roundLength = 10;
    choices.notesAtOnce = notesAtOnce;
    return choices;
}

} // namespace

// The drill's time on a clock of the test's: the round's from its first note asked, whatever
// came before it (the window opening, the history read, choices made); each note's from its own
// asking, in a row too; each answer's moment from the same clock.
class TestDrillClock : public QObject
{
    Q_OBJECT

private slots:
    void theRoundsClockStartsWithItsFirstNote_data();
    void theRoundsClockStartsWithItsFirstNote();
    void timeBeforeTheFirstAnswerIsNotTheNotes_data();
    void timeBeforeTheFirstAnswerIsNotTheNotes();
};

void TestDrillClock::theRoundsClockStartsWithItsFirstNote_data()
{
    QTest::addColumn<int>("notesAtOnce");
    QTest::newRow("one note at a time") << 1;
    QTest::newRow("four in a row") << 4;
}

void TestDrillClock::theRoundsClockStartsWithItsFirstNote()
{
    QFETCH(int, notesAtOnce);
    FakeAnswerLog log;
    FakeClock clock;
    DrillSession session(log, picked(notesAtOnce), 7, 0);
    session.setClock(clock);
    QSignalSpy asked(&session, &DrillSession::asked);
    // The window open for 50 s before the first note is asked: none of it counts.
    clock.advance(50000);
    QCOMPARE(session.pace().ms, 0);
    session.newRound();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(session.pace().ms, 0);
    clock.advance(1200);
    QCOMPARE(session.pace().ms, 1200);
    session.notePlayed(64, Answer::Input::Midi);
    QCOMPARE(log.given.size(), 1);
    QCOMPARE(log.given.at(0).ms, 1200);
    QCOMPARE(log.given.at(0).at, FakeClock::Epoch + 51200);
    QCOMPARE(log.given.at(0).round, FakeClock::Epoch + 50000);

    // The next note, asked 300 ms on (the found one shown a moment): its time is its own, a
    // wrong key and the right one both from its asking.
    clock.advance(300);
    QTRY_COMPARE(asked.size(), 2);
    clock.advance(900);
    session.notePlayed(65, Answer::Input::Midi);
    clock.advance(400);
    session.notePlayed(64, Answer::Input::Midi);
    QCOMPARE(log.given.size(), 3);
    QCOMPARE(log.given.at(1).ms, 900);
    QCOMPARE(log.given.at(2).ms, 1300);
    QCOMPARE(log.given.at(2).attempt, 2);
    QCOMPARE(session.pace().ms, 2800);

    // The round's time is held once its last note is found.
    while (!session.round().finished()) {
        QTRY_VERIFY(session.round().waiting().has_value());
        clock.advance(1000);
        session.notePlayed(64, Answer::Input::Midi);
    }
    const qint64 roundMs = 2800 + 8 * 1000;
    QCOMPARE(session.pace().ms, roundMs);
    clock.advance(60000);
    QCOMPARE(session.pace().ms, roundMs);

    // A new round's clock starts again with its own first note.
    session.newRound();
    QCOMPARE(session.pace().ms, 0);
    clock.advance(700);
    QCOMPARE(session.pace().ms, 700);
}

void TestDrillClock::timeBeforeTheFirstAnswerIsNotTheNotes_data()
{
    QTest::addColumn<int>("notesAtOnce");
    QTest::addColumn<bool>("wrongFirst");
    QTest::newRow("one note at a time") << 1 << false;
    QTest::newRow("four in a row") << 4 << false;
    QTest::newRow("a wrong key is an answer too") << 1 << true;
}

// The learner reads the choices, changes one or goes to another window before answering: the
// round's clock and its first note's time start again each time, until the first answer.
void TestDrillClock::timeBeforeTheFirstAnswerIsNotTheNotes()
{
    QFETCH(int, notesAtOnce);
    QFETCH(bool, wrongFirst);
    FakeAnswerLog log;
    FakeClock clock;
    DrillSession session(log, picked(notesAtOnce), 7, 0);
    session.setClock(clock);
    QSignalSpy asked(&session, &DrillSession::asked);
    session.notAnsweringYet(); // nothing asked yet: nothing to start again
    QCOMPARE(session.pace().ms, 0);
    session.newRound();
    clock.advance(48900); // the choices read
    QCOMPARE(session.pace().ms, 48900);
    session.notAnsweringYet();
    QCOMPARE(session.pace().ms, 0);
    clock.advance(20000); // in another window
    session.notAnsweringYet();
    clock.advance(1200);
    QCOMPARE(session.pace().ms, 1200);
    session.notePlayed(wrongFirst ? 65 : 64, Answer::Input::Midi);
    QCOMPARE(log.given.size(), 1);
    QCOMPARE(log.given.at(0).ms, 1200);
    // The round is named by when it began, whatever came after.
    QCOMPARE(log.given.at(0).round, FakeClock::Epoch);
    QCOMPARE(log.given.at(0).at, FakeClock::Epoch + 48900 + 20000 + 1200);

    // Answered once, each note keeps the time from its own asking, whatever the learner does.
    if (!wrongFirst) {
        clock.advance(300);
        QTRY_COMPARE(asked.size(), 2);
    }
    clock.advance(5000);
    session.notAnsweringYet();
    clock.advance(500);
    QCOMPARE(session.pace().ms, wrongFirst ? 6700 : 7000);
    session.notePlayed(64, Answer::Input::Midi);
    QCOMPARE(log.given.size(), 2);
    QCOMPARE(log.given.at(1).ms, wrongFirst ? 6700 : 5500);
    QCOMPARE(log.given.at(1).attempt, wrongFirst ? 2 : 1);
}

QTEST_GUILESS_MAIN(TestDrillClock)
#include "tst_drillclock.moc"
