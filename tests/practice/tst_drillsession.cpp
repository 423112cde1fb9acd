#include "practice/drill/drillsession.h"
#include "tests/support/fakeanswerlog.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using Accidental = Question::Accidental;
using StaffLayout::Clef;
using Staves = PracticeChoices::Staves;
using Accidentals = PracticeChoices::Accidentals;

Q_DECLARE_METATYPE(PracticeChoices)
Q_DECLARE_METATYPE(Round::Outcome)

namespace {

PracticeChoices choices(Staves staves, int ledgerLines, Accidentals accidentals, int length)
{
    PracticeChoices c;
    c.staves = staves;
    c.ledgerLines = ledgerLines;
    c.accidentals = accidentals;
    c.roundLength = length;
    return c;
}

// The treble staff's eleven white keys without ledger lines, ten notes a round.
const PracticeChoices TrebleOnly = choices(Staves::Treble, 0, Accidentals::None, 10);

} // namespace

// The drill's rules, on a log that only writes down what it is told: a round, the answers
// recorded, Again, new choices, and boxes that start from the answers given before.
class TestDrillSession : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void aRoundAsksItsLengthAndEnds();
    void everyKeyPlayedIsRecordedAsAnswered();
    void keysWithNoNoteWaitingAreNotRecorded();
    void neverOneKeyTwiceRunning_data();
    void neverOneKeyTwiceRunning();
    void againAsksTheSameNotesInAnotherOrder();
    void newChoicesStartANewRound();
    void boxesStartFromTheFirstKeysGivenBefore();

private:
    std::unique_ptr<DrillSession> start(const PracticeChoices &choices, quint32 seed = 3);
    // Plays the note asked, once the next one is asked; returns it.
    Question answerRight();
    Question waiting() const { return m_session->round().waiting().value(); }

    FakeAnswerLog m_log;
    std::unique_ptr<DrillSession> m_session;
    QList<Question> m_asked;
};

void TestDrillSession::init()
{
    m_log = {};
    m_session.reset();
    m_asked.clear();
}

std::unique_ptr<DrillSession> TestDrillSession::start(const PracticeChoices &choices, quint32 seed)
{
    auto session = std::make_unique<DrillSession>(m_log, choices, seed, 0);
    connect(session.get(), &DrillSession::asked, this,
            [this](const Question &question) { m_asked << question; });
    session->newRound();
    return session;
}

Question TestDrillSession::answerRight()
{
    const qsizetype before = m_asked.size();
    const Question note = waiting();
    m_session->notePlayed(note.midi);
    // The next note comes from the event loop; the callers count what was asked.
    if (!m_session->round().finished() && !QTest::qWaitFor([&] { return m_asked.size() > before; }))
        qWarning("no note came after %s", qPrintable(note.name()));
    return note;
}

void TestDrillSession::aRoundAsksItsLengthAndEnds()
{
    m_session = start(TrebleOnly);
    QSignalSpy finished(m_session.get(), &DrillSession::finished);
    const QList<Question> pool = TrebleOnly.questions();
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(m_session->round().done(), i);
        QVERIFY(pool.contains(answerRight()));
    }
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(m_asked.size(), 10);
    QCOMPARE(m_session->round().right(), 10);
    QVERIFY(!m_session->round().waiting());
    QCOMPARE(m_log.calls.size(), 10);
}

void TestDrillSession::everyKeyPlayedIsRecordedAsAnswered()
{
    m_session = start(TrebleOnly);
    QSignalSpy answered(m_session.get(), &DrillSession::answered);
    const Question note = waiting();
    const int wrong = note.midi == 65 ? 67 : 65;
    m_session->notePlayed(wrong);
    m_session->notePlayed(wrong);
    m_session->notePlayed(note.midi);
    const QString name = note.name();
    QCOMPARE(m_log.calls,
             (QStringList{
                 QStringLiteral("record %1 played %2 wrong attempt 1").arg(name).arg(wrong),
                 QStringLiteral("record %1 played %2 wrong attempt 2").arg(name).arg(wrong),
                 QStringLiteral("record %1 played %2 right attempt 3").arg(name).arg(note.midi)}));
    QCOMPARE(answered.size(), 3);
    QCOMPARE(answered.at(2).at(2).value<Round::Outcome>(), Round::Outcome::Found);
    // Only the first key moves the note's box: missed, it drops to the first.
    QCOMPARE(m_session->leitner().box(note), 0);
    const Answer last = m_log.given.last();
    QCOMPARE(last.asked, note);
    QVERIFY(last.at > 0);
    QVERIFY(last.ms >= m_log.given.first().ms);
}

void TestDrillSession::keysWithNoNoteWaitingAreNotRecorded()
{
    m_session = start(choices(Staves::Treble, 0, Accidentals::None, 10));
    for (int i = 0; i < 10; ++i)
        answerRight();
    QVERIFY(m_session->round().finished());
    m_session->notePlayed(64);
    QCOMPARE(m_log.calls.size(), 10);
}

void TestDrillSession::neverOneKeyTwiceRunning_data()
{
    QTest::addColumn<PracticeChoices>("choices");
    QTest::newRow("eleven white keys, fifty a round")
        << choices(Staves::Treble, 0, Accidentals::None, 50);
    QTest::newRow("two spellings of each black key")
        << choices(Staves::Treble, 0, Accidentals::Both, 50);
    QTest::newRow("middle C on both staves") << choices(Staves::Both, 1, Accidentals::None, 50);
}

void TestDrillSession::neverOneKeyTwiceRunning()
{
    QFETCH(PracticeChoices, choices);
    m_session = start(choices, 17);
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 50; ++i)
            answerRight();
        round == 1 ? m_session->again() : m_session->newRound();
    }
    for (qsizetype i = 1; i < m_asked.size(); ++i)
        QVERIFY2(m_asked.at(i).midi != m_asked.at(i - 1).midi,
                 qPrintable(QStringLiteral("%1 twice, at %2").arg(m_asked.at(i).name()).arg(i)));
}

void TestDrillSession::againAsksTheSameNotesInAnotherOrder()
{
    m_session = start(TrebleOnly, 5);
    for (int i = 0; i < 10; ++i)
        answerRight();
    const QList<Question> first = m_asked;
    m_session->again();
    QCOMPARE(m_session->round().done(), 0);
    for (int i = 0; i < 10; ++i)
        answerRight();
    QList<Question> second = m_asked.mid(10);
    QVERIFY(second != first);
    QVERIFY(second.first().midi != first.last().midi);
    const auto byKey = [](const Question &a, const Question &b) { return a.midi < b.midi; };
    QList<Question> sortedFirst = first;
    std::sort(sortedFirst.begin(), sortedFirst.end(), byKey);
    std::sort(second.begin(), second.end(), byKey);
    QCOMPARE(second, sortedFirst);
}

void TestDrillSession::newChoicesStartANewRound()
{
    m_session = start(TrebleOnly);
    answerRight();
    const PracticeChoices bass = choices(Staves::Bass, 2, Accidentals::None, 20);
    m_session->setChoices(bass);
    QCOMPARE(m_session->choices(), bass);
    QCOMPARE(m_session->round().length(), 20);
    QCOMPARE(m_session->round().done(), 0);
    QCOMPARE(waiting().clef, Clef::Bass);
    // The same choices again change nothing.
    answerRight();
    m_session->setChoices(bass);
    QCOMPARE(m_session->round().done(), 1);
}

void TestDrillSession::boxesStartFromTheFirstKeysGivenBefore()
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

QTEST_MAIN(TestDrillSession)
#include "tst_drillsession.moc"
