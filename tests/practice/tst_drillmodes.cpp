// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/practice/drillsessionfixture.h"

#include <QSignalSpy>
#include <QTest>

// The drill's ways of asking, on a log that only writes down what it is told: a name judged by
// its letter and sign, each mode taking its own answers and keeping boxes of its own, a row of
// notes answered in order, and a note heard found by its key.
class TestDrillModes : public DrillSessionFixture
{
    Q_OBJECT

private slots:
    void aNameIsJudgedByLetterAndSign_data();
    void aNameIsJudgedByLetterAndSign();
    void eachModeTakesItsOwnAnswers();
    void eachModeHasBoxesOfItsOwn();
    void aRowIsAnsweredInOrder_data();
    void aRowIsAnsweredInOrder();
    void aNoteHeardComesAloneAndIsFoundByItsKey();
};

void TestDrillModes::aNameIsJudgedByLetterAndSign_data()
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

void TestDrillModes::aNameIsJudgedByLetterAndSign()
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

void TestDrillModes::eachModeTakesItsOwnAnswers()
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

void TestDrillModes::eachModeHasBoxesOfItsOwn()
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

void TestDrillModes::aRowIsAnsweredInOrder_data()
{
    QTest::addColumn<int>("atOnce");
    QTest::addColumn<QList<int>>("rows"); // the lengths of the round's rows
    QTest::newRow("one at a time") << 1 << QList<int>(10, 1);
    QTest::newRow("four at once") << 4 << QList<int>{4, 4, 2};
    QTest::newRow("eight at once") << 8 << QList<int>{8, 2};
}

void TestDrillModes::aRowIsAnsweredInOrder()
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

void TestDrillModes::aNoteHeardComesAloneAndIsFoundByItsKey()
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

QTEST_MAIN(TestDrillModes)
#include "tst_drillmodes.moc"
