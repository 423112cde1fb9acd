// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/drillsession.h"
#include "practice/drill/path.h"
#include "tests/support/fakeanswerlog.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using Accidental = Question::Accidental;
using StaffLayout::Clef;
using Notes = PracticeChoices::Notes;
using Staves = PracticeChoices::Staves;
using Accidentals = PracticeChoices::Accidentals;

Q_DECLARE_METATYPE(PracticeChoices)
Q_DECLARE_METATYPE(Round::Outcome)

namespace {

PracticeChoices range(Staves staves, int ledgerLines, Accidentals accidentals, int length)
{
    PracticeChoices c;
    c.notes = Notes::Range;
    c.staves = staves;
    c.ledgerLines = ledgerLines;
    c.accidentals = accidentals;
    c.roundLength = length;
    return c;
}

PracticeChoices picked(const QList<int> &treble, int length)
{
    PracticeChoices c;
    c.notes = Notes::Picked;
    c.trebleKeys = treble;
    c.roundLength = length;
    return c;
}

PracticeChoices path(int level, int length = 10)
{
    PracticeChoices c;
    c.notes = Notes::Path;
    c.level = level;
    c.roundLength = length;
    return c;
}

// One key picked on the treble staff, asked by its name.
PracticeChoices named(int key, Accidentals accidentals = Accidentals::None, int signature = 0)
{
    PracticeChoices c = picked({key}, 10);
    c.accidentals = accidentals;
    c.keySignature = signature;
    c.mode = PracticeChoices::Mode::NameTheNote;
    return c;
}

// The treble staff's eleven white keys without ledger lines, ten notes a round.
const PracticeChoices TrebleOnly = range(Staves::Treble, 0, Accidentals::None, 10);

} // namespace

// The drill's rules, on a log that only writes down what it is told: a round, the answers
// recorded with what played them, keys that are no answers, never one key twice running,
// Again, choices made during a round, the path's levels, and boxes that start from the answers
// given before.
class TestDrillSession : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void aRoundAsksItsLengthAndEnds();
    void everyKeyPlayedIsRecordedAsAnswered();
    void keysWithNoNoteWaitingAreNotRecorded();
    void notesOffThePianoAreNoAnswers_data();
    void notesOffThePianoAreNoAnswers();
    void neverOneKeyTwiceRunning_data();
    void neverOneKeyTwiceRunning();
    void againAsksTheSameNotesInAnotherOrder();
    void choicesBeforeAnyKeyTakeEffectAtOnce();
    void choicesDuringARoundWaitForTheNext();
    void choicesChangedBackWaitNoMore();
    void aLevelWidensOnceMastered();
    void aLevelGoneBackToStaysPut();
    void nothingToAskAsksNothing();
    void boxesStartFromTheFirstKeysGivenBefore();
    void thePaceOfTheRound();
    void aNameIsJudgedByLetterAndSign_data();
    void aNameIsJudgedByLetterAndSign();
    void eachModeTakesItsOwnAnswers();
    void eachModeHasBoxesOfItsOwn();
    void aRowIsAnsweredInOrder_data();
    void aRowIsAnsweredInOrder();
    void aNoteHeardComesAloneAndIsFoundByItsKey();

private:
    std::unique_ptr<DrillSession> start(const PracticeChoices &choices, quint32 seed = 3);
    // Plays the note asked and waits for the next one (or the round's end); returns it.
    Question answerRight(Answer::Input input = Answer::Input::Unknown);
    void playRound();
    Question waiting() const { return m_session->round().waiting().value_or(Question{-1}); }

    FakeAnswerLog m_log;
    std::unique_ptr<DrillSession> m_session;
    QList<Question> m_asked;
    int m_finished = 0;
};

void TestDrillSession::init()
{
    m_log.given.clear();
    m_log.calls.clear();
    m_session.reset();
    m_asked.clear();
    m_finished = 0;
}

std::unique_ptr<DrillSession> TestDrillSession::start(const PracticeChoices &choices, quint32 seed)
{
    auto session = std::make_unique<DrillSession>(m_log, choices, seed, 0);
    connect(session.get(), &DrillSession::asked, this,
            [this](const Question &question) { m_asked << question; });
    connect(session.get(), &DrillSession::finished, this, [this] { ++m_finished; });
    session->newRound();
    return session;
}

Question TestDrillSession::answerRight(Answer::Input input)
{
    const qsizetype before = m_asked.size();
    const int finished = m_finished;
    const Question note = waiting();
    m_session->notePlayed(note.midi, input);
    // The next note, or the round's end, comes from the event loop; the callers count them.
    if (!QTest::qWaitFor([&] { return m_asked.size() > before || m_finished > finished; }))
        qWarning("nothing came after %s", qPrintable(note.name()));
    return note;
}

void TestDrillSession::playRound()
{
    const int finished = m_finished;
    while (m_finished == finished && m_session->round().waiting())
        answerRight();
}

void TestDrillSession::aRoundAsksItsLengthAndEnds()
{
    m_session = start(TrebleOnly);
    const QList<Question> pool = TrebleOnly.questions();
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(m_session->round().done(), i);
        QVERIFY(pool.contains(answerRight()));
    }
    QCOMPARE(m_finished, 1);
    QCOMPARE(m_asked.size(), 10);
    QCOMPARE(m_session->round().right(), 10);
    QVERIFY(!m_session->round().waiting());
    QCOMPARE(m_log.calls.size(), 10);
}

void TestDrillSession::everyKeyPlayedIsRecordedAsAnswered()
{
    m_session = start(path(1));
    QSignalSpy answered(m_session.get(), &DrillSession::answered);
    const Question note = waiting();
    const int wrong = note.midi == 65 ? 67 : 65;
    m_session->notePlayed(wrong, Answer::Input::Midi);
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
    QCOMPARE(answered.at(2).at(2).value<Round::Outcome>(), Round::Outcome::Found);
    // Only the first key moves the note's box: missed, it drops to the first.
    QCOMPARE(m_session->leitner().box(note), 0);
    // Each answer names its round, the same for all three, and the drill's one mode.
    for (const Answer &answer : std::as_const(m_log.given)) {
        QCOMPARE(answer.round, m_session->roundStart());
        QCOMPARE(answer.mode, Answer::Mode::FindTheKey);
        QCOMPARE(answer.asked, note);
    }
    QVERIFY(m_log.given.last().ms >= m_log.given.first().ms);
    // Off the path, no level.
    m_session = start(TrebleOnly);
    m_session->notePlayed(waiting().midi, Answer::Input::Mouse);
    QVERIFY(m_log.calls.last().endsWith(QStringLiteral("right attempt 1 by mouse")));
}

void TestDrillSession::keysWithNoNoteWaitingAreNotRecorded()
{
    m_session = start(TrebleOnly);
    playRound();
    QVERIFY(m_session->round().finished());
    m_session->notePlayed(64);
    QCOMPARE(m_log.calls.size(), 10);
}

void TestDrillSession::notesOffThePianoAreNoAnswers_data()
{
    QTest::addColumn<int>("note");
    QTest::newRow("MIDI 0") << 0;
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
    QTest::newRow("two spellings of each black key")
        << range(Staves::Treble, 0, Accidentals::Both, 50) << false;
    QTest::newRow("middle C on both staves")
        << range(Staves::Both, 1, Accidentals::None, 50) << false;
    QTest::newRow("the path's first level") << path(1, 50) << false;
    QTest::newRow("two keys picked") << picked({60, 62}, 50) << false;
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
        round == 1 ? m_session->again() : m_session->newRound();
    }
    QVERIFY(m_asked.size() >= 2 * choices.roundLength);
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
    QList<Question> second = m_asked.mid(10);
    QVERIFY(second != first);
    QVERIFY(second.first().midi != first.last().midi);
    const auto byKey = [](const Question &a, const Question &b) { return a.midi < b.midi; };
    QList<Question> sortedFirst = first;
    std::sort(sortedFirst.begin(), sortedFirst.end(), byKey);
    std::sort(second.begin(), second.end(), byKey);
    QCOMPARE(second, sortedFirst);
}

void TestDrillSession::choicesBeforeAnyKeyTakeEffectAtOnce()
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

void TestDrillSession::choicesDuringARoundWaitForTheNext()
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

void TestDrillSession::choicesChangedBackWaitNoMore()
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

void TestDrillSession::aLevelWidensOnceMastered()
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

void TestDrillSession::aLevelGoneBackToStaysPut()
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

void TestDrillSession::nothingToAskAsksNothing()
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

void TestDrillSession::thePaceOfTheRound()
{
    m_session = start(TrebleOnly);
    QCOMPARE(m_session->pace().found, 0);
    answerRight();
    m_session->notePlayed(waiting().midi == 64 ? 65 : 64);
    answerRight();
    Pace pace = m_session->pace();
    QCOMPARE(pace.found, 2);
    QCOMPARE(pace.right, 1);
    QCOMPARE(pace.accuracy().value(), 50.0);
    playRound();
    // Over, the round's time stands still.
    pace = m_session->pace();
    QTest::qWait(20);
    QCOMPARE(m_session->pace().ms, pace.ms);
    QCOMPARE(pace.found, 10);
}

void TestDrillSession::aNameIsJudgedByLetterAndSign_data()
{
    QTest::addColumn<PracticeChoices>("choices");
    QTest::addColumn<NoteName>("name");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<Round::Outcome>("outcome");
    constexpr int C = 0, D = 1, E = 2, F = 3, B = 6;
    QTest::newRow("its letter") << named(64) << NoteName{E} << "record E4 named E4 right attempt 1"
                                << Round::Outcome::Right;
    QTest::newRow("another letter")
        << named(64) << NoteName{F} << "record E4 named F4 wrong attempt 1"
        << Round::Outcome::Wrong;
    QTest::newRow("its sharp") << named(61, Accidentals::Sharps) << NoteName{C, Accidental::Sharp}
                               << "record C#4 named C#4 right attempt 1" << Round::Outcome::Right;
    QTest::newRow("its key by another name")
        << named(61, Accidentals::Sharps) << NoteName{D, Accidental::Flat}
        << "record C#4 named Db4 wrong attempt 1" << Round::Outcome::Wrong;
    QTest::newRow("its letter without its sign")
        << named(70, Accidentals::Flats) << NoteName{B} << "record Bb4 named B4 wrong attempt 1"
        << Round::Outcome::Wrong;
    QTest::newRow("a white key as another letter's sharp")
        << named(65, Accidentals::Sharps) << NoteName{E, Accidental::Sharp}
        << "record F4 named E#4 wrong attempt 1" << Round::Outcome::Wrong;
    QTest::newRow("an F in G major is F sharp")
        << named(65, Accidentals::None, 1) << NoteName{F, Accidental::Sharp}
        << "record F#4 named F#4 right attempt 1 key 1" << Round::Outcome::Right;
    QTest::newRow("an F in G major named F")
        << named(65, Accidentals::None, 1) << NoteName{F}
        << "record F#4 named F4 wrong attempt 1 key 1" << Round::Outcome::Wrong;
    QTest::newRow("a B in F major is B flat")
        << named(71, Accidentals::None, -1) << NoteName{B, Accidental::Flat}
        << "record Bb4 named Bb4 right attempt 1 key -1" << Round::Outcome::Right;
}

void TestDrillSession::aNameIsJudgedByLetterAndSign()
{
    QFETCH(PracticeChoices, choices);
    QFETCH(NoteName, name);
    QFETCH(QString, logged);
    QFETCH(Round::Outcome, outcome);
    m_session = start(choices);
    QSignalSpy answered(m_session.get(), &DrillSession::answered);
    m_session->noteNamed(name, Answer::Input::ComputerKeys);
    QCOMPARE(m_log.calls, QStringList{logged + QStringLiteral(" by computer keys")});
    QCOMPARE(m_log.given.last().mode, Answer::Mode::NameTheNote);
    QCOMPARE(answered.size(), 1);
    QCOMPARE(answered.at(0).at(2).value<Round::Outcome>(), outcome);
    QCOMPARE(m_session->round().waiting().has_value(), outcome == Round::Outcome::Wrong);
}

void TestDrillSession::eachModeTakesItsOwnAnswers()
{
    // A key played while a name is asked for sounds, and is no answer; and the other way round.
    m_session = start(named(64));
    m_session->notePlayed(64, Answer::Input::Midi);
    QVERIFY(m_log.calls.isEmpty());
    m_session->noteNamed(NoteName{2}, Answer::Input::Mouse);
    QCOMPARE(m_log.calls, QStringList{"record E4 named E4 right attempt 1 by mouse"});

    init();
    m_session = start(picked({64}, 10));
    m_session->noteNamed(NoteName{2}, Answer::Input::Mouse);
    QVERIFY(m_log.calls.isEmpty());
    m_session->notePlayed(64, Answer::Input::Midi);
    QCOMPARE(m_log.calls, QStringList{"record E4 played 64 right attempt 1 by midi"});
    QCOMPARE(m_log.given.last().mode, Answer::Mode::FindTheKey);
}

void TestDrillSession::eachModeHasBoxesOfItsOwn()
{
    // E4 named wrongly before: back in the first box when names are asked, new to finding.
    Answer before;
    before.asked = Question{64};
    before.played = 65;
    before.mode = Answer::Mode::NameTheNote;
    m_log.given = {before};
    m_session = start(named(64));
    QCOMPARE(m_session->leitner().box(Question{64}), 0);
    m_session = start(picked({64}, 10));
    QCOMPARE(m_session->leitner().box(Question{64}), Leitner::NewBox);
    // Choosing to name notes brings their boxes.
    m_session->setChoices(named(64));
    QCOMPARE(m_session->leitner().box(Question{64}), 0);
}

void TestDrillSession::aRowIsAnsweredInOrder_data()
{
    QTest::addColumn<int>("atOnce");
    QTest::addColumn<QList<int>>("rows"); // the lengths of the round's rows
    QTest::newRow("one at a time") << 1 << QList<int>(10, 1);
    QTest::newRow("four at once") << 4 << QList<int>{4, 4, 2};
    QTest::newRow("eight at once") << 8 << QList<int>{8, 2};
}

void TestDrillSession::aRowIsAnsweredInOrder()
{
    QFETCH(int, atOnce);
    QFETCH(QList<int>, rows);
    PracticeChoices choices = TrebleOnly;
    choices.notesAtOnce = atOnce;
    m_session = start(choices);
    QList<int> seen;
    while (!m_session->round().finished()) {
        const QList<Question> row = m_session->line();
        seen << int(row.size());
        for (int i = 0; i < row.size(); ++i) {
            QCOMPARE(m_session->line(), row);
            QCOMPARE(m_session->lineAt(), i);
            QCOMPARE(waiting(), row.at(i));
            // A wrong key marks the note and waits: the row stays where it is.
            const int wrong = row.at(i).midi == 65 ? 67 : 65;
            if (i == 1) {
                m_session->notePlayed(wrong);
                QCOMPARE(m_session->lineAt(), 1);
                QCOMPARE(waiting(), row.at(1));
            }
            answerRight();
            QCOMPARE(m_log.given.last().notesAtOnce, int(row.size()));
            QCOMPARE(m_log.given.last().asked, row.at(i));
        }
    }
    QCOMPARE(seen, rows);
    // Never one key twice running, within a row or across.
    for (qsizetype i = 1; i < m_asked.size(); ++i)
        QVERIFY(m_asked.at(i).midi != m_asked.at(i - 1).midi);
}

void TestDrillSession::aNoteHeardComesAloneAndIsFoundByItsKey()
{
    PracticeChoices choices = TrebleOnly;
    choices.notesAtOnce = 4;
    choices.mode = PracticeChoices::Mode::HearTheNote;
    m_session = start(choices);
    QCOMPARE(m_session->line().size(), 1);
    const Question note = waiting();
    m_session->noteNamed(NoteName::of(note));
    QVERIFY(m_log.calls.isEmpty());
    m_session->notePlayed(note.midi == 65 ? 67 : 65, Answer::Input::Midi);
    m_session->notePlayed(note.midi, Answer::Input::Midi);
    QCOMPARE(m_log.calls.size(), 2);
    QVERIFY(m_log.calls.last().startsWith(
        QStringLiteral("record %1 played %2 right attempt 2").arg(note.name()).arg(note.midi)));
    QCOMPARE(m_log.given.last().mode, Answer::Mode::HearTheNote);
    QCOMPARE(m_log.given.last().notesAtOnce, 1);
}

QTEST_MAIN(TestDrillSession)
#include "tst_drillsession.moc"
