// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/drillsession.h"
#include "tests/support/fakeanswerlog.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using Input = Answer::Input;
using Ways = Intervals::Ways;

Q_DECLARE_METATYPE(Ways)
Q_DECLARE_METATYPE(Input)

namespace {

// The intervals on E4 in the ways chosen, asked in a mode.
PracticeChoices intervals(Ways ways, PracticeChoices::Mode mode = PracticeChoices::Mode::FindTheKey)
{
    PracticeChoices c;
    c.notes = PracticeChoices::Notes::Picked;
    c.trebleKeys = {64};
    c.subject = PracticeChoices::Subject::Intervals;
    c.intervals = ways;
    c.mode = mode;
    c.roundLength = 10;
    return c;
}

// The keys of the question waiting, as written: its first note first.
QList<int> keysOf(const Question &question)
{
    QList<int> keys;
    for (const WrittenNote &note : question.notes())
        keys << note.midi;
    return keys;
}

} // namespace

// An interval asked by the drill, on its fake log: its keys played together or in turn, by the
// mouse one at a time and handed in, or its name given.
class TestIntervalDrill : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void keysPlayedAreJudged_data();
    void keysPlayedAreJudged();
    void theMouseBuildsTheAnswerToHandIn_data();
    void theMouseBuildsTheAnswerToHandIn();
    void anIntervalIsNamedBySize_data();
    void anIntervalIsNamedBySize();
    void eachKindHasABoxOfItsOwn();

private:
    void start(const PracticeChoices &choices);
    Question waiting() const { return m_session->round().waiting().value_or(Question{-1}); }
    // The keys played for the question waiting, each from `input`.
    void play(const QList<int> &keys, Input input);

    FakeAnswerLog m_log;
    std::unique_ptr<DrillSession> m_session;
    QList<Round::Outcome> m_outcomes;
    QList<int> m_said; // the key each answer is said to have played
};

void TestIntervalDrill::init()
{
    m_log.given.clear();
    m_log.calls.clear();
    m_session.reset();
    m_outcomes.clear();
    m_said.clear();
}

void TestIntervalDrill::start(const PracticeChoices &choices)
{
    m_session = std::make_unique<DrillSession>(m_log, choices, 7, 60'000);
    connect(m_session.get(), &DrillSession::answered, this,
            [this](const Question &, int played, Round::Outcome outcome) {
                m_outcomes << outcome;
                m_said << played;
            });
    m_session->newRound();
    QVERIFY(m_session->round().waiting());
}

void TestIntervalDrill::play(const QList<int> &keys, Input input)
{
    for (const int key : keys)
        m_session->notePlayed(key, input);
}

void TestIntervalDrill::keysPlayedAreJudged_data()
{
    QTest::addColumn<Ways>("ways");
    QTest::addColumn<QString>("how"); // the keys asked: in order, reversed, one wrong, a key again
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("recorded"); // keys in the answer recorded
    QTest::newRow("harmonic, lower first") << Ways::Harmonic << "in order" << true << 2;
    QTest::newRow("harmonic, upper first") << Ways::Harmonic << "reversed" << true << 2;
    QTest::newRow("harmonic, one wrong key") << Ways::Harmonic << "one wrong" << false << 2;
    QTest::newRow("harmonic, a key again") << Ways::Harmonic << "again" << true << 2;
    QTest::newRow("melodic up, in turn") << Ways::MelodicUp << "in order" << true << 2;
    QTest::newRow("melodic up, wrong order") << Ways::MelodicUp << "reversed" << false << 1;
    QTest::newRow("melodic down, in turn") << Ways::MelodicDown << "in order" << true << 2;
    QTest::newRow("melodic down, wrong order") << Ways::MelodicDown << "reversed" << false << 1;
    QTest::newRow("melodic, one wrong key") << Ways::MelodicUp << "one wrong" << false << 2;
}

// Keys from a MIDI keyboard are judged as they come: the interval is found once both are down
// (a melodic one's in order), and any key not asked is wrong at once.
void TestIntervalDrill::keysPlayedAreJudged()
{
    QFETCH(Ways, ways);
    QFETCH(QString, how);
    QFETCH(bool, right);
    QFETCH(int, recorded);
    start(intervals(ways));
    const Question asked = waiting();
    QList<int> keys = keysOf(asked);
    QCOMPARE(keys.size(), 2);
    if (how == "reversed")
        std::reverse(keys.begin(), keys.end());
    else if (how == "one wrong")
        keys[1] += keys[1] > keys[0] ? 1 : -1;
    else if (how == "again")
        keys.insert(1, keys[0]);
    // Until the answer is judged.
    for (int i = 0; i < keys.size() && m_log.given.isEmpty(); ++i)
        m_session->notePlayed(keys.at(i), Input::Midi);
    QCOMPARE(m_log.given.size(), 1);
    const Answer answer = m_log.given.first();
    QCOMPARE(answer.right, right);
    QCOMPARE(answer.asked, asked);
    QCOMPARE(answer.item().kind, Item::Kind::Interval);
    QCOMPARE(1 + answer.otherKeys.size(), recorded);
    // A key held again is no new key.
    QCOMPARE(QList<int>{answer.played} + answer.otherKeys.list(),
             how == "again" ? keysOf(asked) : keys.first(recorded));
    QCOMPARE(m_outcomes, QList{right ? Round::Outcome::Right : Round::Outcome::Wrong});
    // The key said as played is the one that made the answer: a wrong one, when wrong.
    QCOMPARE(m_said, QList{how == "again" ? keys.last() : keys.at(recorded - 1)});
    // A wrong answer leaves the interval to be found, from its first key again.
    QCOMPARE(m_session->gathered(), QList<int>());
    if (!right) {
        QCOMPARE(waiting(), asked);
        play(keysOf(asked), Input::Midi);
        QCOMPARE(m_outcomes.last(), Round::Outcome::Found);
        QCOMPARE(m_log.given.last().attempt, 2);
    }
}

void TestIntervalDrill::theMouseBuildsTheAnswerToHandIn_data()
{
    QTest::addColumn<Ways>("ways");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("right");
    QTest::newRow("harmonic, both clicked") << Ways::Harmonic << "in order" << true;
    QTest::newRow("harmonic, upper first") << Ways::Harmonic << "reversed" << true;
    QTest::newRow("harmonic, a key more") << Ways::Harmonic << "one more" << false;
    QTest::newRow("harmonic, one key only") << Ways::Harmonic << "one only" << false;
    QTest::newRow("melodic, in turn") << Ways::MelodicDown << "in order" << true;
    QTest::newRow("melodic, wrong order") << Ways::MelodicDown << "reversed" << false;
}

// The mouse plays one key at a time: the keys clicked wait, a wrong one too, until handed in.
void TestIntervalDrill::theMouseBuildsTheAnswerToHandIn()
{
    QFETCH(Ways, ways);
    QFETCH(QString, how);
    QFETCH(bool, right);
    start(intervals(ways));
    QSignalSpy changed(m_session.get(), &DrillSession::gatheredChanged);
    // Nothing clicked: nothing to hand in.
    m_session->handIn(Input::Mouse);
    QVERIFY(m_log.given.isEmpty());
    QList<int> keys = keysOf(waiting());
    if (how == "reversed")
        std::reverse(keys.begin(), keys.end());
    else if (how == "one more")
        keys << keys.first() + 7;
    else if (how == "one only")
        keys.removeLast();
    play(keys, Input::Mouse);
    QVERIFY(m_log.given.isEmpty());
    QCOMPARE(m_session->gathered(), keys);
    QCOMPARE(changed.size(), keys.size());
    m_session->handIn(Input::Mouse);
    QCOMPARE(m_log.given.size(), 1);
    const Answer answer = m_log.given.first();
    QCOMPARE(answer.right, right);
    QCOMPARE(answer.input, Input::Mouse);
    QCOMPARE(QList<int>{answer.played} + answer.otherKeys.list(), keys);
    QCOMPARE(m_session->gathered(), QList<int>());
}

void TestIntervalDrill::anIntervalIsNamedBySize_data()
{
    QTest::addColumn<PracticeChoices::Mode>("mode");
    QTest::newRow("named") << PracticeChoices::Mode::NameTheNote;
    QTest::newRow("heard") << PracticeChoices::Mode::HearTheNote;
}

// Named or heard, an interval is answered by its size's name; keys and note names are no
// answer to it.
void TestIntervalDrill::anIntervalIsNamedBySize()
{
    QFETCH(PracticeChoices::Mode, mode);
    start(intervals(Ways::All, mode));
    QVERIFY(!m_session->choices().answersByKey());
    const Question asked = waiting();
    const Intervals::Kind kind = *Intervals::kindOf(asked);
    play(keysOf(asked), Input::Midi);
    m_session->noteNamed(NoteName::of(asked), Input::Mouse);
    QVERIFY(m_log.given.isEmpty());
    const int wrong = kind.semitones == 12 ? 11 : kind.semitones + 1;
    m_session->intervalNamed(wrong, Input::Mouse);
    m_session->intervalNamed(kind.semitones, Input::ComputerKeys);
    QCOMPARE(m_log.given.size(), 2);
    QCOMPARE(m_log.given.at(0).right, false);
    QCOMPARE(m_log.given.at(0).played, asked.midi + (kind.down ? -wrong : wrong));
    QCOMPARE(m_log.given.at(1).right, true);
    QCOMPARE(m_log.given.at(1).played, keysOf(asked).at(1));
    QCOMPARE(m_log.given.at(1).mode, mode);
    QCOMPARE(m_outcomes, (QList{Round::Outcome::Wrong, Round::Outcome::Found}));
}

// The boxes keep an interval by its kind: a major third found on E counts for a major third
// asked on G, and a harmonic third is not a melodic one.
void TestIntervalDrill::eachKindHasABoxOfItsOwn()
{
    PracticeChoices choices = intervals(Ways::All);
    choices.trebleKeys = {64, 67};
    start(choices);
    const Question asked = waiting();
    play(keysOf(asked), Input::Midi);
    const Leitner &boxes = m_session->leitner();
    QCOMPARE(boxes.box(asked), Leitner::NewBox + 1);
    const Intervals::Kind kind = *Intervals::kindOf(asked);
    int same = 0;
    int others = 0;
    for (const Question &question : m_session->choices().questions()) {
        const bool alike = Intervals::kindOf(question) == kind;
        QCOMPARE(boxes.box(question), alike ? Leitner::NewBox + 1 : Leitner::NewBox);
        (alike ? same : others) += 1;
    }
    QVERIFY(same >= 2);
    QVERIFY(others > 30);
    // The boxes start from the log: a new session finds the kind where this one left it.
    DrillSession again(m_log, choices, 9, 0);
    QCOMPARE(again.leitner().box(asked), Leitner::NewBox + 1);
}

QTEST_GUILESS_MAIN(TestIntervalDrill)
#include "tst_intervaldrill.moc"
