#include "practice/drill/practicechoices.h"

#include <QTest>

using Accidental = Question::Accidental;
using StaffLayout::Clef;
using Staves = PracticeChoices::Staves;
using Accidentals = PracticeChoices::Accidentals;

// The notes a drill asks, as the learner's choices make them, and how each is named.
class TestPracticeQuestions : public QObject
{
    Q_OBJECT

private slots:
    void namedAsWritten_data();
    void namedAsWritten();
    void choicesMakeTheQuestions_data();
    void choicesMakeTheQuestions();
    void everyQuestionKeepsWithinTheLedgerLines_data();
    void everyQuestionKeepsWithinTheLedgerLines();
    void oneKeyTwoSpellingsAreTwoQuestions();
};

void TestPracticeQuestions::namedAsWritten_data()
{
    QTest::addColumn<int>("midi");
    QTest::addColumn<Accidental>("accidental");
    QTest::addColumn<QString>("name");
    QTest::newRow("middle C") << 60 << Accidental::Natural << "C4";
    QTest::newRow("C sharp 4") << 61 << Accidental::Sharp << "C#4";
    QTest::newRow("D flat 4") << 61 << Accidental::Flat << "Db4";
    QTest::newRow("B flat 3") << 58 << Accidental::Flat << "Bb3";
    QTest::newRow("A sharp 4") << 70 << Accidental::Sharp << "A#4";
    QTest::newRow("G flat 2") << 42 << Accidental::Flat << "Gb2";
    QTest::newRow("lowest key") << 21 << Accidental::Natural << "A0";
    QTest::newRow("highest key") << 108 << Accidental::Natural << "C8";
}

void TestPracticeQuestions::namedAsWritten()
{
    QFETCH(int, midi);
    QFETCH(Accidental, accidental);
    QFETCH(QString, name);
    QCOMPARE((Question{midi, accidental, Clef::Treble}.name()), name);
}

void TestPracticeQuestions::choicesMakeTheQuestions_data()
{
    QTest::addColumn<Staves>("staves");
    QTest::addColumn<int>("ledgerLines");
    QTest::addColumn<Accidentals>("accidentals");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    // Counted by hand on the staff: with L ledger lines a staff writes the white keys from
    // 2L + 1 half spaces below its bottom line to as far above its top line.
    QTest::newRow("the beginner's: both staves, two lines, white keys")
        << Staves::Both << 2 << Accidentals::None << 19 + 19 << "G3"
        << "F4";
    QTest::newRow("treble, no ledger lines")
        << Staves::Treble << 0 << Accidentals::None << 11 << "D4"
        << "G5";
    QTest::newRow("bass, no ledger lines") << Staves::Bass << 0 << Accidentals::None << 11 << "F2"
                                           << "B3";
    QTest::newRow("bass, four lines") << Staves::Bass << 4 << Accidentals::None << 27 << "E1"
                                      << "C5";
    // D#4 to G#5 as sharps (C#4 would need a ledger line); Db4 to Gb5 as flats (Ab5 would).
    QTest::newRow("treble, no lines, sharps")
        << Staves::Treble << 0 << Accidentals::Sharps << 11 + 8 << "D4"
        << "G#5";
    QTest::newRow("treble, no lines, flats")
        << Staves::Treble << 0 << Accidentals::Flats << 11 + 8 << "Db4"
        << "G5";
    QTest::newRow("treble, no lines, both")
        << Staves::Treble << 0 << Accidentals::Both << 11 + 16 << "Db4"
        << "G#5";
}

void TestPracticeQuestions::choicesMakeTheQuestions()
{
    QFETCH(Staves, staves);
    QFETCH(int, ledgerLines);
    QFETCH(Accidentals, accidentals);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);

    PracticeChoices choices;
    choices.staves = staves;
    choices.ledgerLines = ledgerLines;
    choices.accidentals = accidentals;
    const QList<Question> questions = choices.questions();
    QCOMPARE(questions.size(), count);
    QCOMPARE(questions.first().name(), first);
    QCOMPARE(questions.last().name(), last);
    QCOMPARE(QSet<Question>(questions.begin(), questions.end()).size(), questions.size());
}

void TestPracticeQuestions::everyQuestionKeepsWithinTheLedgerLines_data()
{
    QTest::addColumn<Staves>("staves");
    QTest::addColumn<int>("ledgerLines");
    QTest::addColumn<Accidentals>("accidentals");
    for (int lines = 0; lines <= PracticeChoices::MaxLedgerLines; ++lines) {
        for (const auto accidentals :
             {Accidentals::None, Accidentals::Sharps, Accidentals::Flats, Accidentals::Both})
            QTest::addRow("%d lines, accidentals %d", lines, int(accidentals))
                << Staves::Both << lines << accidentals;
    }
}

void TestPracticeQuestions::everyQuestionKeepsWithinTheLedgerLines()
{
    QFETCH(Staves, staves);
    QFETCH(int, ledgerLines);
    QFETCH(Accidentals, accidentals);
    PracticeChoices choices;
    choices.staves = staves;
    choices.ledgerLines = ledgerLines;
    choices.accidentals = accidentals;
    for (const Question &question : choices.questions()) {
        const StaffLayout::Placement placement = question.placement();
        QVERIFY(placement.shown());
        QCOMPARE(placement.ottava, StaffLayout::Ottava::None);
        QVERIFY(qAbs(placement.ledgerLines) <= ledgerLines);
        QCOMPARE(placement.sharp, question.accidental == Accidental::Sharp);
        QCOMPARE(placement.flat, question.accidental == Accidental::Flat);
        if (accidentals == Accidentals::None)
            QCOMPARE(question.accidental, Accidental::Natural);
        if (accidentals == Accidentals::Sharps)
            QVERIFY(question.accidental != Accidental::Flat);
        if (accidentals == Accidentals::Flats)
            QVERIFY(question.accidental != Accidental::Sharp);
    }
}

void TestPracticeQuestions::oneKeyTwoSpellingsAreTwoQuestions()
{
    PracticeChoices choices;
    choices.staves = Staves::Treble;
    choices.ledgerLines = 1;
    choices.accidentals = Accidentals::Both;
    const QList<Question> questions = choices.questions();
    const Question sharp{61, Accidental::Sharp, Clef::Treble};
    const Question flat{61, Accidental::Flat, Clef::Treble};
    QVERIFY(questions.contains(sharp));
    QVERIFY(questions.contains(flat));
    QVERIFY(!(sharp == flat));
    QCOMPARE(sharp.midi, flat.midi);
}

QTEST_APPLESS_MAIN(TestPracticeQuestions)
#include "tst_practicequestions.moc"
