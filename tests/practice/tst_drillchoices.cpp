// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/path.h"
#include "tests/practice/drillsessionfixture.h"

#include <QSignalSpy>
#include <QTest>

// What the drill asks, on a log that only writes down what it is told: choices made before a
// key or during a round, the path's levels, nothing to ask, and boxes that start from the
// answers given before.
class TestDrillChoices : public DrillSessionFixture
{
    Q_OBJECT

private slots:
    void choicesBeforeAnyKeyTakeEffectAtOnce();
    void choicesDuringARoundWaitForTheNext();
    void choicesChangedBackWaitNoMore();
    void aLevelWidensOnceMastered();
    void aLevelGoneBackToStaysPut();
    void nothingToAskAsksNothing();
    void boxesStartFromTheFirstKeysGivenBefore();
};

void TestDrillChoices::choicesBeforeAnyKeyTakeEffectAtOnce()
{
    m_session = start(TrebleOnly);
    const PracticeChoices bass = range(Staves::Bass, 2, Accidentals::None, 20);
    QCOMPARE(m_session->setChoices(bass), DrillSession::Taken::Now);
    QCOMPARE(m_session->choices(), bass);
    QCOMPARE(m_session->round().length(), 20);
    QCOMPARE(waiting().clef, Clef::Bass);
    QVERIFY(!m_session->pendingChoices());
    QCOMPARE(m_session->setChoices(bass), DrillSession::Taken::Unchanged);
}

void TestDrillChoices::choicesDuringARoundWaitForTheNext()
{
    m_session = start(TrebleOnly);
    answerRight();
    answerRight();
    m_session->notePlayed(waiting().midi == 64 ? 65 : 64); // a wrong key
    const Question missed = waiting();
    QSignalSpy changed(m_session.get(), &DrillSession::choicesChanged);
    const PracticeChoices bass = range(Staves::Bass, 2, Accidentals::None, 20);
    QCOMPARE(m_session->setChoices(bass), DrillSession::Taken::NextRound);
    QCOMPARE(changed.size(), 1);
    // The round goes on as it was: its score, its note, its length.
    QCOMPARE(m_session->choices(), TrebleOnly);
    QCOMPARE(m_session->pendingChoices(), bass);
    QCOMPARE(m_session->round().done(), 2);
    QCOMPARE(m_session->round().right(), 2);
    QCOMPARE(waiting(), missed);
    QCOMPARE(m_log.calls.size(), 3);
    playRound();
    QCOMPARE(m_session->round().done(), 10);
    QCOMPARE(m_session->round().right(), 9);
    for (const Question &question : std::as_const(m_asked))
        QCOMPARE(question.clef, Clef::Treble);
    // The round over, the choices are the next round's.
    QCOMPARE(m_session->choices(), bass);
    QVERIFY(!m_session->pendingChoices());
    m_session->newRound();
    QCOMPARE(m_session->round().length(), 20);
    QCOMPARE(waiting().clef, Clef::Bass);
}

void TestDrillChoices::choicesChangedBackWaitNoMore()
{
    m_session = start(TrebleOnly);
    answerRight();
    QCOMPARE(m_session->setChoices(path(2)), DrillSession::Taken::NextRound);
    QCOMPARE(m_session->setChoices(TrebleOnly), DrillSession::Taken::Unchanged);
    QVERIFY(!m_session->pendingChoices());
    // Cut short by hand, a round by the choices waiting begins; its answers stay recorded.
    QCOMPARE(m_session->setChoices(path(2)), DrillSession::Taken::NextRound);
    m_session->newRound();
    QCOMPARE(m_session->choices(), path(2));
    QCOMPARE(m_log.calls.size(), 1);
}

void TestDrillChoices::aLevelWidensOnceMastered()
{
    // Each landmark found once before, so a second quick find masters it.
    qint64 at = 0;
    for (const Question &note : Path::questions(1))
        m_log.given << Answer{++at, note, note.midi, true, 1, 900};
    m_session = start(path(1));
    QSignalSpy mastered(m_session.get(), &DrillSession::levelMastered);
    for (int round = 0; round < 5 && mastered.isEmpty(); ++round) {
        QCOMPARE(m_session->choices().level, 1);
        for (const Question &question : m_asked.mid(m_asked.size() - 1))
            QVERIFY(Path::questions(1).contains(question));
        playRound();
        // The level moves on only once every one of its notes is mastered.
        QCOMPARE(mastered.isEmpty(), !Path::mastery(1, m_session->leitner()).done());
        m_session->newRound();
    }
    QCOMPARE(mastered.size(), 1);
    QCOMPARE(mastered.first().first().toInt(), 1);
    QCOMPARE(m_session->choices().level, 2);
    QCOMPARE(m_session->reached(), 2);
    // The next level asks what the first did and more.
    const QList<Question> wider = m_session->choices().questions();
    for (const Question &note : Path::questions(1))
        QVERIFY(wider.contains(note));
    QVERIFY(wider.size() > Path::questions(1).size());
    QCOMPARE(m_log.given.last().level, 1);
    answerRight();
    QCOMPARE(m_log.given.last().level, 2);
}

void TestDrillChoices::aLevelGoneBackToStaysPut()
{
    qint64 at = 0;
    for (int i = 0; i < 3; ++i) {
        for (const Question &note : Path::questions(1))
            m_log.given << Answer{++at, note, note.midi, true, 1, 900};
    }
    m_session = start(path(1));
    m_session->setReached(3);
    QVERIFY(Path::mastery(1, m_session->leitner()).done());
    QSignalSpy mastered(m_session.get(), &DrillSession::levelMastered);
    playRound();
    QVERIFY(mastered.isEmpty());
    QCOMPARE(m_session->choices().level, 1);
}

void TestDrillChoices::nothingToAskAsksNothing()
{
    m_session = start(picked({}, 10));
    QVERIFY(!m_session->hasNotes());
    QVERIFY(m_asked.isEmpty());
    m_session->notePlayed(60);
    QVERIFY(m_log.calls.isEmpty());
    // Notes picked later are asked at once: no key was played.
    QCOMPARE(m_session->setChoices(picked({60, 64}, 10)), DrillSession::Taken::Now);
    QCOMPARE(m_asked.size(), 1);
}

void TestDrillChoices::boxesStartFromTheFirstKeysGivenBefore()
{
    const Question e4{64, Accidental::Natural, Clef::Treble};
    const Question g4{67, Accidental::Natural, Clef::Treble};
    const Question a4{69, Accidental::Natural, Clef::Treble};
    m_log.given = {
        {1, e4, 64, true, 1, 900},  {2, e4, 64, true, 1, 900},  // up two boxes
        {3, g4, 65, false, 1, 900}, {4, g4, 67, true, 2, 1200}, // missed: a second key moves none
        {5, a4, 69, true, 1, 800},  {6, a4, 71, false, 1, 900}, // up, then down to the first
    };
    m_session = start(TrebleOnly);
    QCOMPARE(m_session->leitner().box(e4), Leitner::NewBox + 2);
    QCOMPARE(m_session->leitner().box(g4), 0);
    QCOMPARE(m_session->leitner().box(a4), 0);
    QCOMPARE(m_session->leitner().box({72, Accidental::Natural, Clef::Treble}), Leitner::NewBox);
    QVERIFY(m_log.calls.isEmpty()); // reading is not writing
}

QTEST_MAIN(TestDrillChoices)
#include "tst_drillchoices.moc"
