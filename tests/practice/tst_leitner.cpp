// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/leitner.h"

#include <QSet>
#include <QTest>

using Accidental = Question::Accidental;
using StaffLayout::Clef;

namespace {

// Tests the Leitner scheduler, which keeps each note in one of five boxes and draws the next
// question with a weight set by its box. Answers go in through record(), which moves the note and
// feeds the times of right answers into a median shared between notes; box(), medianMs() and
// draw() show the effect. Several tests write their answers as short texts that steps() turns into
// calls. Each Leitner is given a seed, so its draws can be repeated. Two of the notes here are one
// key in different spellings.
const Question E4{64, Accidental::Natural, Clef::Treble};
const Question Db4{61, Accidental::Flat, Clef::Treble};
const Question Cs4{61, Accidental::Sharp, Clef::Treble};
const Question G2{43, Accidental::Natural, Clef::Bass};

// "r800": right at the first key after 800 ms; "m": missed.
struct Step
{
    bool right;
    qint64 ms;
};

QList<Step> steps(const QString &text)
{
    QList<Step> list;
    // Skipping empty parts makes an empty text mean no answers at all, not one miss. A bare "m"
    // leaves nothing to convert, which toLongLong() turns into 0 ms.
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts))
        list << Step{word.startsWith(u'r'), word.mid(1).toLongLong()};
    return list;
}

} // namespace

// Which box a note is in, and how often each box comes back.
class TestLeitner : public QObject
{
    Q_OBJECT

private slots:
    void boxFollowsTheAnswers_data();
    void boxFollowsTheAnswers();
    void eachBoxComesBackHalfAsOften_data();
    void eachBoxComesBackHalfAsOften();
    void medianOfTheRecentRightTimes_data();
    void medianOfTheRecentRightTimes();
    void aSeedRepeatsTheDraws();
    void theKeyJustAskedIsNotAskedAgain_data();
    void theKeyJustAskedIsNotAskedAgain();
    void hardNotesAreDrawnMoreOften();
    void eachItemHasABoxOfItsOwn();
};

void TestLeitner::boxFollowsTheAnswers_data()
{
    QTest::addColumn<QString>("others"); // answers on other notes first: the learner's median
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("box");

    QTest::newRow("never asked") << ""
                                 << "" << Leitner::NewBox;
    QTest::newRow("right once") << ""
                                << "r900" << 2;
    // A new note starts in box 1, so three right answers take it through 2 and 3 to 4.
    QTest::newRow("right three times reaches the top") << ""
                                                       << "r900 r900 r900" << 4;
    QTest::newRow("and stays there") << ""
                                     << "r900 r900 r900 r900 r900" << 4;
    QTest::newRow("missed") << ""
                            << "m" << 0;
    QTest::newRow("missed at the top") << ""
                                       << "r900 r900 r900 m" << 0;
    QTest::newRow("right after a miss") << ""
                                        << "m r900" << 1;
    // With no earlier times there is no median to compare with, so even 9000 ms counts as an
    // ordinary right answer and moves the note up.
    QTest::newRow("slowness needs a median first") << ""
                                                   << "r9000" << 2;
    // The limit is one and a half times the median: 1000 gives 1500, so 1600 is slow and moves the
    // note from box 1 to 0 although the answer was right.
    QTest::newRow("slow against the median moves down") << "r1000 r1000 r1000 r1000 r1000"
                                                        << "r1600" << 0;
    QTest::newRow("slow never goes below the first box") << "r1000 r1000 r1000 r1000 r1000"
                                                         << "m r1600" << 0;
    QTest::newRow("just within half as long again moves up") << "r1000 r1000 r1000 r1000 r1000"
                                                             << "r1500" << 2;
    // Three quick answers reach box 4. Five times of 1000 and three of 700 keep the median at
    // 1000, so 2000 is slow and costs one box, where a miss would send the note back to 0.
    QTest::newRow("quick again and again, then slow") << "r1000 r1000 r1000 r1000 r1000"
                                                      << "r700 r700 r700 r2000" << 3;
}

void TestLeitner::boxFollowsTheAnswers()
{
    QFETCH(QString, others);
    QFETCH(QString, answers);
    QFETCH(int, box);
    Leitner leitner(1);
    for (const Step &step : steps(others))
        leitner.record(G2, step.right, step.ms);
    for (const Step &step : steps(answers))
        leitner.record(E4, step.right, step.ms);
    QCOMPARE(leitner.box(E4), box);
    // A spelling is a question of its own.
    QCOMPARE(leitner.box(Db4), Leitner::NewBox);
}

void TestLeitner::eachBoxComesBackHalfAsOften_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("weight");
    QTest::newRow("first box") << 0 << 16;
    QTest::newRow("new notes' box") << 1 << 8;
    QTest::newRow("third") << 2 << 4;
    QTest::newRow("fourth") << 3 << 2;
    QTest::newRow("top") << 4 << 1;
}

void TestLeitner::eachBoxComesBackHalfAsOften()
{
    QFETCH(int, box);
    QFETCH(int, weight);
    QCOMPARE(Leitner::weight(box), weight);
}

void TestLeitner::medianOfTheRecentRightTimes_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<qint64>("median"); // -1: none yet
    QTest::newRow("none") << "" << qint64(-1);
    QTest::newRow("four are not enough") << "r1 r2 r3 r4" << qint64(-1);
    QTest::newRow("five, odd") << "r500 r100 r300 r200 r400" << qint64(300);
    // An even number of times takes the mean of the middle two: (300 + 400) / 2.
    QTest::newRow("six, even") << "r100 r200 r300 r400 r500 r600" << qint64(350);
    // Five right times remain, with 300 in the middle; counting the misses as 0 ms would pull the
    // median down to 150.
    QTest::newRow("misses have no time") << "r100 m m m r200 r300 r400 r500" << qint64(300);
}

void TestLeitner::medianOfTheRecentRightTimes()
{
    QFETCH(QString, answers);
    QFETCH(qint64, median);
    Leitner leitner(1);
    for (const Step &step : steps(answers))
        leitner.record(E4, step.right, step.ms);
    QCOMPARE(leitner.medianMs().value_or(-1), median);
}

void TestLeitner::aSeedRepeatsTheDraws()
{
    const QList<Question> pool{E4, Db4, Cs4, G2};
    Leitner first(42), second(42), other(43);
    QList<Question> a, b, c;
    for (int i = 0; i < 50; ++i) {
        // Each scheduler is told the key of its own last draw, and none at first; equal seeds must
        // then agree on all 50 draws.
        a << first.draw(pool, a.isEmpty() ? std::nullopt : std::optional(a.last().midi));
        b << second.draw(pool, b.isEmpty() ? std::nullopt : std::optional(b.last().midi));
        c << other.draw(pool, c.isEmpty() ? std::nullopt : std::optional(c.last().midi));
    }
    QCOMPARE(a, b);
    QVERIFY(a != c);
}

void TestLeitner::theKeyJustAskedIsNotAskedAgain_data()
{
    QTest::addColumn<QList<Question>>("pool");
    QTest::addColumn<int>("previous");
    QTest::addColumn<QList<Question>>("drawn"); // every question that may come
    QTest::newRow("the note itself") << QList<Question>{E4, G2} << 64 << QList<Question>{G2};
    QTest::newRow("nor the key's other spelling")
        << QList<Question>{Db4, Cs4, E4} << 61 << QList<Question>{E4};
    QTest::newRow("one note: nothing else to ask")
        << QList<Question>{E4} << 64 << QList<Question>{E4};
    // Leaving out the key would empty the pool, so both spellings remain possible.
    QTest::newRow("one key in two spellings")
        << QList<Question>{Db4, Cs4} << 61 << QList<Question>{Db4, Cs4};
}

void TestLeitner::theKeyJustAskedIsNotAskedAgain()
{
    QFETCH(QList<Question>, pool);
    QFETCH(int, previous);
    QFETCH(QList<Question>, drawn);
    Leitner leitner(7);
    for (const Question &question : pool) {
        if (question.midi == previous)
            leitner.record(question, false, 0); // the hardest, drawn most
    }
    QSet<Question> seen;
    for (int i = 0; i < 200; ++i)
        seen << leitner.draw(pool, previous);
    // Equality checks both ways: nothing barred was drawn, and each allowed question turned up
    // within 200 draws. The miss recorded above gives the barred key weight 16, so a failure to
    // bar it would hardly go unnoticed.
    QCOMPARE(seen, QSet<Question>(drawn.cbegin(), drawn.cend()));
}

void TestLeitner::hardNotesAreDrawnMoreOften()
{
    Leitner leitner(2024);
    leitner.record(Db4, false, 0); // first box
    for (int i = 0; i < 3; ++i)
        leitner.record(E4, true, 800); // top box
    const QList<Question> pool{E4, Db4, Cs4, G2};
    QHash<Question, int> drawn;
    // No previous key is given, so nothing is barred and the shares depend on the weights alone.
    for (int i = 0; i < 20000; ++i)
        ++drawn[leitner.draw(pool, std::nullopt)];
    // Weights 1 (E4), 16 (Db4), 8 and 8 (the new ones): a seeded run, so fixed counts; the
    // shares must follow the weights.
    const double total = 20000;
    // The weights add up to 33, so about 9697 draws should fall on D flat, 4848 on C sharp and 606
    // on E4, whose small share gets the tighter limit.
    QVERIFY(qAbs(drawn[Db4] / total - 16.0 / 33) < 0.02);
    QVERIFY(qAbs(drawn[E4] / total - 1.0 / 33) < 0.01);
    QVERIFY(qAbs(drawn[Cs4] / total - 8.0 / 33) < 0.02);
}

// A box per item: a note as written, so the same key on the other staff, or by its other
// name, is another item; an item reads back as the note it is.
void TestLeitner::eachItemHasABoxOfItsOwn()
{
    const Question e4Bass{64, Accidental::Natural, Clef::Bass};
    const Question fb4{64, Accidental::Flat, Clef::Treble};
    Leitner leitner(1);
    // One answer is recorded through an Item and the next through a Question; each is then read
    // back in the other form, so both must lead to the same box.
    leitner.record(Item::of(E4), false, 900);
    leitner.record(Cs4, true, 900);
    QCOMPARE(leitner.box(E4), 0);
    QCOMPARE(leitner.box(Item::of(E4)), 0);
    QCOMPARE(leitner.box(e4Bass), Leitner::NewBox);
    QCOMPARE(leitner.box(fb4), Leitner::NewBox);
    QCOMPARE(leitner.box(Item::of(Cs4)), Leitner::NewBox + 1);
    QCOMPARE(leitner.box(Db4), Leitner::NewBox);
    for (const Question &note : {E4, e4Bass, fb4, Cs4, Db4, G2}) {
        QCOMPARE(Item::of(note).kind, Item::Kind::Note);
        QCOMPARE(Item::of(note).note(), std::optional(note));
    }
    QVERIFY(Item::of(E4) != Item::of(e4Bass));
    QVERIFY(Item::of(E4) != Item::of(fb4));
}

QTEST_APPLESS_MAIN(TestLeitner)
#include "tst_leitner.moc"
