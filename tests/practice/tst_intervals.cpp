// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/pitch/pitch.h"
#include "practice/drill/intervals.h"
#include "practice/drill/item.h"
#include "practice/drill/practicechoices.h"

#include <QTest>

using A = WrittenNote::Accidental;
using StaffLayout::Clef;
using Ways = Intervals::Ways;

// Checks interval questions at three levels: the spelling of one second note, the lists of
// questions that practice choices produce, and the items those questions are grouped under. The
// first test calls Intervals directly with known answers. The others go through
// PracticeChoices::questions() and take the question itself as the first note and the single entry
// of its others as the second. Declaring the metatypes lets the data slots carry these types in
// their columns.
Q_DECLARE_METATYPE(Ways)
Q_DECLARE_METATYPE(WrittenNote)
Q_DECLARE_METATYPE(PracticeChoices)

namespace {

PracticeChoices intervalsOn(QList<int> treble, Ways ways, PracticeChoices::Accidentals accidentals)
{
    PracticeChoices c;
    c.notes = PracticeChoices::Notes::Picked;
    c.trebleKeys = std::move(treble);
    c.accidentals = accidentals;
    c.subject = PracticeChoices::Subject::Intervals;
    c.intervals = ways;
    // Room for an octave down from the keys used here: E4 down to E3 hangs below the third ledger
    // line, so a limit of two could drop questions and upset the counts the tests expect.
    c.ledgerLines = 4;
    return c;
}

// The letters from one written note to another, counted up.
int lettersBetween(const WrittenNote &low, const WrittenNote &high)
{
    // The difference is signed, so the lower note has to come first; the caller swaps its
    // arguments for an interval going down.
    return int(Pitch::diatonicStep(high.writtenKey()) - Pitch::diatonicStep(low.writtenKey()));
}

} // namespace

// Intervals as the drill asks them: each on its own letters, within the staves, as an item of
// its kind.
class TestIntervals : public QObject
{
    Q_OBJECT

private slots:
    void eachIsSpeltOnItsLetters_data();
    void eachIsSpeltOnItsLetters();
    void everyQuestionIsSpeltAndShown_data();
    void everyQuestionIsSpeltAndShown();
    void theWaysChosenAreAsked_data();
    void theWaysChosenAreAsked();
    void anIntervalIsAnItemByItsKind();
};

void TestIntervals::eachIsSpeltOnItsLetters_data()
{
    QTest::addColumn<WrittenNote>("from");
    QTest::addColumn<int>("semitones");
    QTest::addColumn<QString>("second"); // empty: not written without a double sharp or flat
    const WrittenNote e4{64, A::Natural, Clef::Treble};
    const WrittenNote c4{60, A::Natural, Clef::Treble};
    const WrittenNote fs4{66, A::Sharp, Clef::Treble};
    const WrittenNote db4{61, A::Flat, Clef::Treble};
    QTest::newRow("a major third above E is G sharp") << e4 << 4 << "G#4";
    QTest::newRow("a minor third above E is G") << e4 << 3 << "G4";
    QTest::newRow("a minor second above E is F") << e4 << 1 << "F4";
    QTest::newRow("a major second above E is F sharp") << e4 << 2 << "F#4";
    QTest::newRow("a minor sixth above E is C") << e4 << 8 << "C5";
    QTest::newRow("a minor third below E is C sharp") << e4 << -3 << "C#4";
    QTest::newRow("a minor seventh above C is B flat") << c4 << 10 << "Bb4";
    QTest::newRow("a minor second above C is D flat") << c4 << 1 << "Db4";
    QTest::newRow("an octave above C") << c4 << 12 << "C5";
    QTest::newRow("a perfect fourth above F sharp is B") << fs4 << 5 << "B4";
    QTest::newRow("a major third above F sharp is A sharp") << fs4 << 4 << "A#4";
    QTest::newRow("a minor third below D flat is B flat") << db4 << -3 << "Bb3";
    // The letter is counted first and the sign follows: one letter below D is C, and 61 - 2 = 59
    // is a semitone under C4, so the name is C flat 4 and not B3.
    QTest::newRow("a major second below D flat is C flat") << db4 << -2 << "Cb4";
    QTest::newRow("a major third above D flat is F") << db4 << 4 << "F4";
    QTest::newRow("a major seventh above F sharp is E sharp") << fs4 << 11 << "E#5";
    QTest::newRow("a minor second below D flat is C") << db4 << -1 << "C4";
    // A third above D is F, key 65, but 63 + 4 = 67 is two semitones higher, more than one sharp
    // can reach. The next row misses the other way: 61 + 8 = 69 is two below B4.
    QTest::newRow("a major third above D sharp needs F double sharp")
        << WrittenNote{63, A::Sharp, Clef::Treble} << 4 << "";
    QTest::newRow("a minor sixth above D flat needs B double flat") << db4 << 8 << "";
}

void TestIntervals::eachIsSpeltOnItsLetters()
{
    QFETCH(WrittenNote, from);
    QFETCH(int, semitones);
    QFETCH(QString, second);
    const QList<int> steps = Intervals::letterSteps(qAbs(semitones));
    // The table leaves out six semitones, which can be written as a fourth or a fifth, so one
    // letter count is expected. A failed QCOMPARE returns at once, so first() below never sees an
    // empty list.
    QCOMPARE(steps.size(), 1);
    const std::optional<WrittenNote> spelled =
        Intervals::spelled(from, semitones, steps.first(), 1);
    // A missing spelling becomes an empty name, so one comparison serves both kinds of row, and
    // the checks on the note itself are then skipped.
    QCOMPARE(spelled ? spelled->name() : QString(), second);
    if (spelled) {
        QCOMPARE(spelled->midi, from.midi + semitones);
        QCOMPARE(spelled->clef, from.clef);
        QCOMPARE(spelled->place, 1);
    }
}

void TestIntervals::everyQuestionIsSpeltAndShown_data()
{
    QTest::addColumn<PracticeChoices>("choices");
    for (const auto [name, accidentals] :
         {std::pair{"white keys", PracticeChoices::Accidentals::None},
          std::pair{"sharps and flats", PracticeChoices::Accidentals::Both}}) {
        PracticeChoices range;
        range.notes = PracticeChoices::Notes::Range;
        range.ledgerLines = 2;
        range.accidentals = accidentals;
        range.subject = PracticeChoices::Subject::Intervals;
        QTest::newRow(name) << range;
    }
    // The path's last level of intervals, on notes up to four ledger lines away.
    PracticeChoices path;
    path.level = 15;
    path.ledgerLines = 4;
    QTest::newRow("the path's intervals") << path;
}

// Every interval asked: its second note on the staff of its first, within the ledger lines,
// and the letters between them those of its size.
void TestIntervals::everyQuestionIsSpeltAndShown()
{
    QFETCH(PracticeChoices, choices);
    const QList<Question> questions = choices.questions();
    // Guards the loop below, whose checks would all pass on an empty list.
    QVERIFY(questions.size() > 100);
    QSet<int> sizes;
    for (const Question &question : questions) {
        QCOMPARE(question.others.size(), 1);
        const WrittenNote second = *question.others.begin();
        const QString name = question.name() + " " + second.name();
        const int semitones = qAbs(second.midi - question.midi);
        QVERIFY2(semitones >= Intervals::Smallest && semitones <= Intervals::Largest,
                 qPrintable(name));
        sizes << semitones;
        const bool down = second.midi < question.midi;
        const int letters =
            down ? lettersBetween(second, question) : lettersBetween(question, second);
        QVERIFY2(Intervals::letterSteps(semitones).contains(letters), qPrintable(name));
        QCOMPARE(second.clef, question.clef);
        // The rows ask for two and four ledger lines, so the floor of two changes neither limit.
        QVERIFY2(second.fitsWithin(std::max(choices.ledgerLines, 2)), qPrintable(name));
        QCOMPARE(question.place, 0);
    }
    QCOMPARE(sizes.size(), 12);
    // A set drops repeats, so equal sizes mean no question is listed twice.
    QCOMPARE(questions.size(), QSet<Question>(questions.begin(), questions.end()).size());
}

void TestIntervals::theWaysChosenAreAsked_data()
{
    QTest::addColumn<Ways>("ways");
    QTest::addColumn<QStringList>("places"); // each way asked: second note's place, direction
    QTest::newRow("harmonic") << Ways::Harmonic << QStringList{"0 up"};
    QTest::newRow("melodic up") << Ways::MelodicUp << QStringList{"1 up"};
    QTest::newRow("melodic down") << Ways::MelodicDown << QStringList{"1 down"};
    // The order counts: the test gathers the ways as they first appear and compares lists, so
    // harmonic questions must come before rising ones, and those before falling ones.
    QTest::newRow("all") << Ways::All << QStringList{"0 up", "1 up", "1 down"};
}

void TestIntervals::theWaysChosenAreAsked()
{
    QFETCH(Ways, ways);
    QFETCH(QStringList, places);
    // B4, the treble's middle line: an octave either way lies on the staff.
    const QList<Question> questions =
        intervalsOn({71}, ways, PracticeChoices::Accidentals::None).questions();
    QStringList seen;
    for (const Question &question : questions) {
        const WrittenNote second = *question.others.begin();
        const QString way = QStringLiteral("%1 %2")
                                .arg(second.place)
                                .arg(second.midi < question.midi ? "down" : "up");
        if (!seen.contains(way))
            seen << way;
        QCOMPARE(question.midi, 71);
    }
    QCOMPARE(seen, places);
    // Twelve sizes for each way, so 36 for all three. Choosing no accidentals does not thin out
    // the second notes: two semitones above B4 is C sharp 5.
    QCOMPARE(questions.size(), 12 * places.size());
}

void TestIntervals::anIntervalIsAnItemByItsKind()
{
    const QList<Question> questions =
        intervalsOn({64, 67}, Ways::All, PracticeChoices::Accidentals::None).questions();
    QHash<Item, int> items;
    for (const Question &question : questions) {
        const Item item = Item::of(question);
        QCOMPARE(item.kind, Item::Kind::Interval);
        const WrittenNote second = *question.others.begin();
        // G4 falling to E4, one note after the other, gives the parts 3, 1, 1; G4 sounded together
        // with the B4 above it gives 4, 0, 0.
        QCOMPARE(item.parts[0], qAbs(second.midi - question.midi));
        QCOMPARE(item.parts[1], second.place == 1 ? 1 : 0);
        QCOMPARE(item.parts[2], second.midi < question.midi ? 1 : 0);
        ++items[item];
    }
    // Each kind on E4 and on G4: twelve sizes in three ways.
    QCOMPARE(items.size(), 36);
    // Two starting notes make 72 questions, and each item collects one from either note; an item
    // that held its first note would give 72 items of one. as_const keeps the loop from detaching
    // the hash.
    for (const int count : std::as_const(items))
        QCOMPARE(count, 2);
    QCOMPARE(ItemText::kind(Item::Kind::Interval), QStringLiteral("interval"));
    Item::Kind kind = Item::Kind::Note;
    QVERIFY(ItemText::kindFrom(QStringLiteral("interval"), kind));
    QCOMPARE(kind, Item::Kind::Interval);
    // A single note stays a note.
    QCOMPARE(Item::of(Question{64}).kind, Item::Kind::Note);
}

QTEST_GUILESS_MAIN(TestIntervals)
#include "tst_intervals.moc"
