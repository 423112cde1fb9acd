// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/path.h"
#include "practice/drill/practicechoices.h"

#include <QTest>

using Accidental = Question::Accidental;
using StaffLayout::Clef;
using Staves = PracticeChoices::Staves;
using Accidentals = PracticeChoices::Accidentals;
using Notes = PracticeChoices::Notes;
using Subject = PracticeChoices::Subject;

// addColumn and QFETCH carry a Notes value through Qt's metatype system. The macro has to stand at
// global scope, outside the unnamed namespace that follows.
Q_DECLARE_METATYPE(PracticeChoices::Notes)

namespace {

// Joins the names in list order, each with its staff letter, so comparing the result checks order
// and repeats as well as which notes are there. Middle C on both staves gives "C4t C4b"; an empty
// list gives an empty string.
QString names(const QList<Question> &questions)
{
    QStringList list;
    for (const Question &question : questions)
        list << question.name() + (question.clef == Clef::Bass ? "b" : "t");
    return list.join(u' ');
}

} // namespace

// The notes a drill asks, as the learner's choices make them, and how each is named.
class TestPracticeQuestions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds a test's rows by name: the slot called the same with _data at the end fills
    // the table, and the test then runs once for each row. Rename the two together.
    void namedAsWritten_data();
    void namedAsWritten();
    void choicesMakeTheQuestions_data();
    void choicesMakeTheQuestions();
    void everyQuestionKeepsWithinTheLedgerLines_data();
    void everyQuestionKeepsWithinTheLedgerLines();
    void oneKeyTwoSpellingsAreTwoQuestions();
    void aRangeOnEachStaff_data();
    void aRangeOnEachStaff();
    void theSetsTeachersUse_data();
    void theSetsTeachersUse();
    void keysPickedInTheirSpellings();
    void thePathWidensLevelByLevel();
    void namedInEachNamingSystem_data();
    void namedInEachNamingSystem();
};

void TestPracticeQuestions::namedAsWritten_data()
{
    QTest::addColumn<int>("midi");
    QTest::addColumn<Accidental>("accidental");
    QTest::addColumn<QString>("name");
    // In these rows the octave is midi / 12 - 1 in whole numbers: 60 / 12 - 1 = 4, 21 / 12 - 1 =
    // 0. The accidental picks the letter: 61 is C with a sharp or D with a flat.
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
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The clef can stay treble even for A0, as the expected names carry no staff.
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
    // With no ledger lines there are 9 places on the staff and one more on either side, 11 in all.
    // Each further line adds two places at both ends, so the count is 11 + 4L: 19 for two lines,
    // 27 for four.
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
    // Eight of the eleven letters from D4 to G5 have a black key below them (D, E, G, A, B, D, E,
    // G), hence 11 + 8. The flat comes before its natural, so Db4 is first.
    QTest::newRow("treble, no lines, flats")
        << Staves::Treble << 0 << Accidentals::Flats << 11 + 8 << "Db4"
        << "G5";
    // A black key is asked once as a sharp and once as a flat, so both eights are added: 11 + 8 +
    // 8 = 27.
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
    // The ledger lines and staves decide the list only for this kind of choice, so it is set
    // rather than left to the default.
    choices.notes = PracticeChoices::Notes::Range;
    choices.staves = staves;
    choices.ledgerLines = ledgerLines;
    choices.accidentals = accidentals;
    const QList<Question> questions = choices.questions();
    // Has to come before first() and last(): a failed QCOMPARE leaves the test, so neither is
    // called on an empty list.
    QCOMPARE(questions.size(), count);
    // The treble questions come before the bass ones. With both staves and two lines the treble
    // runs G3 to D6 and the bass B1 to F4, so the list starts at G3 and ends at F4.
    QCOMPARE(questions.first().name(), first);
    QCOMPARE(questions.last().name(), last);
    // No question may come twice. Keys both staves can write, such as middle C, still count as
    // two, so equality and hash must take the clef into account.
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
    choices.notes = PracticeChoices::Notes::Range;
    choices.staves = staves;
    choices.ledgerLines = ledgerLines;
    choices.accidentals = accidentals;
    for (const Question &question : choices.questions()) {
        const StaffLayout::Placement placement = question.placement();
        QVERIFY(placement.shown());
        // A note drawn under an octave sign would need fewer ledger lines than its real place
        // does, so the line count below means something only without one.
        QCOMPARE(placement.ottava, StaffLayout::Ottava::None);
        QVERIFY(qAbs(placement.ledgerLines) <= ledgerLines);
        // The drawn sign must match the spelling in both directions: a natural sets neither flag,
        // and a sharp must not also set the flat.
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
    choices.notes = PracticeChoices::Notes::Range;
    choices.staves = Staves::Treble;
    // One line is needed for the sharp: C#4 is written on C4's ledger line, while Db4 hangs just
    // below the staff without one.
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

void TestPracticeQuestions::aRangeOnEachStaff_data()
{
    // Names with the staff: "C4t" on the treble, "C4b" on the bass.
    QTest::addColumn<Staves>("staves");
    QTest::addColumn<int>("ledgerLines");
    QTest::addColumn<Accidentals>("accidentals");
    QTest::addColumn<QList<int>>("range"); // treble from, to, bass from, to; 0 to the end
    QTest::addColumn<QString>("notes");
    QTest::newRow("treble, C4 to G4") << Staves::Treble << 2 << Accidentals::None
                                      << QList<int>{60, 67, 0, 0} << "C4t D4t E4t F4t G4t";
    // The bounds apply to the written place, not the key: Eb4 is key 63, below the lower bound of
    // 64, yet it is written on E4's line and so belongs.
    QTest::newRow("a flat on the lowest place is in")
        << Staves::Treble << 2 << Accidentals::Flats << QList<int>{64, 65, 0, 0} << "Eb4t E4t F4t";
    // The treble bounds 60 and 67 must have no effect here, as only the bass is asked. The upper 0
    // leaves the end to the ledger lines: one line above the bass staff reaches D4.
    QTest::newRow("bass from F3 to its end, one line")
        << Staves::Bass << 1 << Accidentals::None << QList<int>{60, 67, 53, 0}
        << "F3b G3b A3b B3b C4b D4b";
    QTest::newRow("both, each narrowed") << Staves::Both << 2 << Accidentals::None
                                         << QList<int>{67, 69, 41, 43} << "G4t A4t F2b G2b";
    // C3 (48) is cut to D4, the lowest place without a ledger line, while the upper bound C5 (72)
    // lies on the staff and holds.
    QTest::newRow("a range beyond the ledger lines stops at them")
        << Staves::Treble << 0 << Accidentals::None << QList<int>{48, 72, 0, 0}
        << "D4t E4t F4t G4t A4t B4t C5t";
}

void TestPracticeQuestions::aRangeOnEachStaff()
{
    QFETCH(Staves, staves);
    QFETCH(int, ledgerLines);
    QFETCH(Accidentals, accidentals);
    QFETCH(QList<int>, range);
    QFETCH(QString, notes);
    PracticeChoices choices;
    choices.notes = Notes::Range;
    choices.staves = staves;
    choices.ledgerLines = ledgerLines;
    choices.accidentals = accidentals;
    choices.trebleFrom = range.at(0);
    choices.trebleTo = range.at(1);
    choices.bassFrom = range.at(2);
    choices.bassTo = range.at(3);
    QCOMPARE(names(choices.questions()), notes);
}

void TestPracticeQuestions::theSetsTeachersUse_data()
{
    QTest::addColumn<Notes>("set");
    QTest::addColumn<Staves>("staves");
    QTest::addColumn<int>("ledgerLines");
    QTest::addColumn<Accidentals>("accidentals");
    QTest::addColumn<QString>("notes");
    QTest::newRow("landmarks") << Notes::Landmarks << Staves::Both << 2 << Accidentals::None
                               << "C4t G4t C5t C6t C2b C3b F3b C4b";
    // A3 is the lowest of the five and needs both ledger lines.
    QTest::newRow("middle C and its neighbours, treble")
        << Notes::MiddleC << Staves::Treble << 2 << Accidentals::None << "A3t B3t C4t D4t E4t";
    // Only the staff's own five lines count; the two ledger lines allowed add neither C4 nor A5.
    QTest::newRow("treble lines") << Notes::Lines << Staves::Treble << 2 << Accidentals::None
                                  << "E4t G4t B4t D5t F5t";
    QTest::newRow("bass spaces") << Notes::Spaces << Staves::Bass << 2 << Accidentals::None
                                 << "A2b C3b E3b G3b";
    // A sharp is added only where it falls on a black key: G#4, D#5 and F#5, but no E#4 or B#4.
    QTest::newRow("treble lines with sharps")
        << Notes::Lines << Staves::Treble << 2 << Accidentals::Sharps
        << "E4t G4t G#4t B4t D5t D#5t F5t F#5t";
    QTest::newRow("treble spaces with flats") << Notes::Spaces << Staves::Treble << 2
                                              << Accidentals::Flats << "F4t Ab4t A4t C5t Eb5t E5t";
    // D4 and G5 lie outside the staff but need no ledger line, so they are left out; B3 hangs
    // below C4's line and is in.
    QTest::newRow("one ledger line, treble")
        << Notes::LedgerLines << Staves::Treble << 1 << Accidentals::None << "B3t C4t A5t B5t";
    QTest::newRow("ledger lines chosen as none still has one")
        << Notes::LedgerLines << Staves::Bass << 0 << Accidentals::None << "D2b E2b C4b D4b";
}

void TestPracticeQuestions::theSetsTeachersUse()
{
    QFETCH(Notes, set);
    QFETCH(Staves, staves);
    QFETCH(int, ledgerLines);
    QFETCH(Accidentals, accidentals);
    QFETCH(QString, notes);
    PracticeChoices choices;
    choices.notes = set;
    choices.staves = staves;
    choices.ledgerLines = ledgerLines;
    choices.accidentals = accidentals;
    QCOMPARE(names(choices.questions()), notes);
}

void TestPracticeQuestions::keysPickedInTheirSpellings()
{
    PracticeChoices choices;
    choices.notes = Notes::Picked;
    // Out of order and with 67 twice, to show that the questions come sorted and each key once.
    choices.trebleKeys = {67, 61, 60, 67};
    choices.bassKeys = {43, 108}; // C8 is not written on the bass staff without a sign
    QCOMPARE(names(choices.questions()), QStringLiteral("C4t C#4t G4t G2b"));
    // Key 61 now gives two questions. Before, with the accidentals left at their default, it was
    // asked as a sharp only.
    choices.accidentals = Accidentals::Both;
    QCOMPARE(names(choices.questions()), QStringLiteral("C4t C#4t Db4t G4t G2b"));
    choices.accidentals = Accidentals::Flats;
    QCOMPARE(names(choices.questions()), QStringLiteral("C4t Db4t G4t G2b"));
}

void TestPracticeQuestions::thePathWidensLevelByLevel()
{
    // A new learner starts with a few notes around the landmarks.
    const QList<Question> first = Path::questions(1);
    QVERIFY(first.size() >= 3 && first.size() <= 8);
    QCOMPARE(names(first), QStringLiteral("C4t G4t F3b C4b"));
    QList<Question> before = first;
    // The levels of notes; those of intervals and chords follow them (tst_path).
    int level = 2;
    // level is declared outside the loop because its value at the stop, the first level that is
    // not notes, is checked afterwards.
    for (; level <= Path::Levels && Path::level(level).subject == Subject::Notes; ++level) {
        const QList<Question> now = Path::questions(level);
        for (const Question &question : std::as_const(before))
            QVERIFY2(
                now.contains(question),
                qPrintable(QStringLiteral("level %1 lost %2").arg(level).arg(question.name())));
        QVERIFY(now.size() > before.size());
        // As nothing was lost, the growth in size is exactly the number of new questions, which
        // added() must agree with.
        QCOMPARE(Path::added(level).size(), now.size() - before.size());
        before = now;
    }
    // Eleven, as there always were: a level stored by an earlier version is the same level.
    QCOMPARE(level, 12);
    // The last level of notes is the whole grand staff.
    PracticeChoices whole;
    whole.notes = Notes::Range;
    whole.ledgerLines = PracticeChoices::MaxLedgerLines;
    whole.accidentals = Accidentals::Both;
    const QList<Question> all = whole.questions();
    // Compared as sets, so the order in which the path lists its questions does not matter.
    QCOMPARE(QSet<Question>(before.cbegin(), before.cend()),
             QSet<Question>(all.cbegin(), all.cend()));
    QVERIFY(Path::questions(0).isEmpty());
    // A level past the end gives the last level's questions, whereas level 0 gives none.
    QCOMPARE(Path::questions(Path::Levels + 1), Path::questions(Path::Levels));

    // Mastered once every note is in the third box.
    Leitner leitner(1);
    QCOMPARE(Path::mastery(1, leitner), (Path::Mastery{0, 4}));
    for (const Question &question : first)
        leitner.record(question, true, 900);
    // One right answer each is not enough; the second brings a note to the third box.
    QCOMPARE(Path::mastery(1, leitner), (Path::Mastery{0, 4}));
    // Leaves out the first note, so three of the four have two right answers and the level is not
    // yet done.
    for (const Question &question : first.mid(1))
        leitner.record(question, true, 900);
    QCOMPARE(Path::mastery(1, leitner), (Path::Mastery{3, 4}));
    QVERIFY(!Path::mastery(1, leitner).done());
    leitner.record(first.first(), true, 900);
    QVERIFY(Path::mastery(1, leitner).done());
}

void TestPracticeQuestions::namedInEachNamingSystem_data()
{
    QTest::addColumn<int>("midi");
    QTest::addColumn<Accidental>("accidental");
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("name");
    using S = NoteNames::System;
    QTest::newRow("English") << 61 << Accidental::Flat << int(S::English) << "Db4";
    QTest::newRow("German C sharp") << 61 << Accidental::Sharp << int(S::German) << "Cis4";
    // In German B is the flat and H the natural, so this row and the next together catch the two
    // being swapped.
    QTest::newRow("German B flat") << 70 << Accidental::Flat << int(S::German) << "B4";
    QTest::newRow("German B") << 71 << Accidental::Natural << int(S::German) << "H4";
    // The French octave number is one lower than the English: key 60 is C4 there and Do3 here.
    QTest::newRow("French middle C") << 60 << Accidental::Natural << int(S::French) << "Do3";
}

void TestPracticeQuestions::namedInEachNamingSystem()
{
    QFETCH(int, midi);
    QFETCH(Accidental, accidental);
    QFETCH(int, system);
    QFETCH(QString, name);
    const Question question{midi, accidental, Clef::Treble};
    // The system travels through the table as an int and is turned back into the enum here.
    QCOMPARE(question.name({NoteNames::System(system), NoteNames::Octaves::AsTaught}), name);
}

// Runs without an application object, so nothing in these tests may need widgets or an event loop.
QTEST_APPLESS_MAIN(TestPracticeQuestions)
#include "tst_practicequestions.moc"
