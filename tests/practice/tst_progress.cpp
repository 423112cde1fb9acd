// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/pitch/harmony.h"
#include "practice/drill/goal.h"
#include "practice/drill/progress.h"

#include <QTest>

using Accidental = Question::Accidental;
using StaffLayout::Clef;

namespace {

constexpr qint64 Day = 24 * 3600 * 1000;
// 2024-03-01 00:00 UTC.
constexpr qint64 March1 = 1709251200000;

// One answer from a compact text: "day hour:minute midi[b|#][t|b clef] played ms attempt".
Answer answer(int day, int minute, Question asked, int played, qint64 ms, int attempt = 1)
{
    Answer a;
    // The day part is computed in 64 bits because Day is qint64; the minute part is plain int.
    // Minutes may run past 59: 23 * 60 + 30 gives 23:30.
    a.at = March1 + day * Day + minute * 60000;
    a.asked = asked;
    a.played = played;
    // Worked out from the keys, so a test can't state a contradictory result. It is true for a
    // late find as well; only the attempt number tells that from right at first.
    a.right = played == asked.midi;
    a.attempt = attempt;
    a.ms = ms;
    return a;
}

const Question E4{64, Accidental::Natural, Clef::Treble};
// The same key as Cs4 but another spelling, which lets the tests tell grouping by key from
// grouping by written note.
const Question Db4{61, Accidental::Flat, Clef::Treble};
const Question Cs4{61, Accidental::Sharp, Clef::Treble};
const Question C4bass{60, Accidental::Natural, Clef::Bass};

} // namespace

// What the pictures of progress are drawn from: per key, per place on a staff, per day.
class TestProgress : public QObject
{
    Q_OBJECT

private slots:
    void perKeyRightAtFirstAndTimeToFind();
    void perPlaceOnTheStaff();
    void notesFoundPerMinuteDayByDay();
    void onlyTheAnswersSinceCount();
    void daysAreTheLearnersOwn();
    void howWellANoteIsKnown_data();
    void howWellANoteIsKnown();
    void weakestNotesFirst_data();
    void weakestNotesFirst();
    void playedInsteadMostOftenFirst();
    void answersWithinAScope();
    void intervalsByFamily();
    void paceAgainstTheGoal_data();
    void paceAgainstTheGoal();
};

void TestProgress::perKeyRightAtFirstAndTimeToFind()
{
    const QList<Answer> answers = {
        answer(0, 0, E4, 64, 1000),     // right
        answer(0, 1, E4, 65, 800),      // missed ...
        answer(0, 1, E4, 64, 2000, 2),  // ... then found
        answer(0, 2, Db4, 61, 3000),    // right, as a flat
        answer(0, 3, Cs4, 63, 500),     // missed, as a sharp ...
        answer(0, 3, Cs4, 62, 900, 2),  // ... missed again ...
        answer(0, 3, Cs4, 61, 4000, 3), // ... found
    };
    const Progress::Summary summary = Progress::of(answers, 0, QTimeZone::utc());
    const Progress::NoteStats e4 = summary.byKey.value(64);
    // Three answers but two questions: the second attempt is not a new asking. Both questions were
    // found, after 1000 and 2000 ms, and the median of two is their mean, 1500.
    QCOMPARE(e4.asked, 2);
    QCOMPARE(e4.right, 1);
    QCOMPARE(e4.rightShare().value(), 0.5);
    QCOMPARE(e4.medianMs().value(), qint64(1500));
    // Both spellings are the one key.
    const Progress::NoteStats key61 = summary.byKey.value(61);
    QCOMPARE(key61.asked, 2);
    QCOMPARE(key61.right, 1);
    // Only the time on the finding answer is kept: the 500 and 900 ms of the wrong keys are not
    // added to the 4000. The extra parentheses keep the macro from splitting at the comma in the
    // braces.
    QCOMPARE(key61.foundMs, (QList<qint64>{3000, 4000}));
    QVERIFY(!summary.byKey.contains(65)); // a key played is not a key asked
    // A key without an entry yields empty stats, whose share is no value rather than 0 of 0.
    QVERIFY(!summary.byKey.value(70).rightShare().has_value());
}

void TestProgress::perPlaceOnTheStaff()
{
    const QList<Answer> answers = {
        answer(0, 0, Db4, 61, 1000),    // written on D4: treble position -1
        answer(0, 1, Cs4, 61, 1000),    // written on C4: treble position -2
        answer(0, 2, C4bass, 62, 1000), // bass position 10
        answer(0, 2, C4bass, 60, 3000, 2),
    };
    const Progress::Summary summary = Progress::of(answers, 0, QTimeZone::utc());
    QCOMPARE(summary.byPlace.value({Clef::Treble, -1}).asked, 1);
    QCOMPARE(summary.byPlace.value({Clef::Treble, -2}).right, 1);
    const Progress::NoteStats bass = summary.byPlace.value({Clef::Bass, 10});
    QCOMPARE(bass.asked, 1);
    QCOMPARE(bass.right, 0);
    QCOMPARE(bass.medianMs().value(), qint64(3000));
    // Two keys give three places, since Db4 and Cs4 share key 61 but are written on different
    // steps.
    QCOMPARE(summary.byPlace.size(), 3);
}

void TestProgress::notesFoundPerMinuteDayByDay()
{
    const QList<Answer> answers = {
        // Day 0: two notes found in 30 s together: four a minute.
        answer(0, 10, E4, 64, 10000),
        answer(0, 11, E4, 60, 5000),
        answer(0, 11, E4, 64, 20000, 2),
        // Day 2 (none on day 1): one note in 6 s: ten a minute.
        answer(2, 0, Db4, 61, 6000),
        // Day 3: only a wrong key: no note found, no day.
        answer(3, 0, E4, 65, 1000),
    };
    const Progress::Summary summary = Progress::of(answers, 0, QTimeZone::utc());
    // Days without a found note get no entry, so index 1 below is 3 March and not 2 March.
    QCOMPARE(summary.days.size(), 2);
    QCOMPARE(summary.days.at(0).date, QDate(2024, 3, 1));
    QCOMPARE(summary.days.at(0).found, 2);
    // The 5000 ms of the wrong key stay out: 2 notes in 30 s make 4, while 35 s would make about
    // 3.4.
    QCOMPARE(summary.days.at(0).perMinute(), 4.0);
    QCOMPARE(summary.days.at(1).date, QDate(2024, 3, 3));
    QCOMPARE(summary.days.at(1).perMinute(), 10.0);
}

void TestProgress::onlyTheAnswersSinceCount()
{
    const QList<Answer> answers = {answer(0, 0, E4, 65, 1000), answer(0, 0, E4, 64, 2000, 2),
                                   answer(31, 0, E4, 64, 1000)};
    const Progress::Summary summary = Progress::of(answers, March1 + 30 * Day, QTimeZone::utc());
    // The count asked shows the cut: with the older question it would be 2. The count right would
    // be 1 either way, as that note was found only at the second attempt.
    QCOMPARE(summary.byKey.value(64).asked, 1);
    QCOMPARE(summary.byKey.value(64).right, 1);
    QCOMPARE(summary.days.size(), 1);
}

void TestProgress::daysAreTheLearnersOwn()
{
    // 23:30 UTC on 1 March is already 2 March two hours east.
    const QList<Answer> answers = {answer(0, 23 * 60 + 30, E4, 64, 1000)};
    QCOMPARE(Progress::of(answers, 0, QTimeZone::utc()).days.first().date, QDate(2024, 3, 1));
    QCOMPARE(Progress::of(answers, 0, QTimeZone(2 * 3600)).days.first().date, QDate(2024, 3, 2));
}

void TestProgress::howWellANoteIsKnown_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("right");
    QTest::addColumn<QList<qint64>>("found");
    QTest::addColumn<double>("byRight"); // -1: nothing to measure
    QTest::addColumn<double>("bySpeed");
    QTest::newRow("never asked") << 0 << 0 << QList<qint64>{} << -1.0 << -1.0;
    // No right answer is a measured 0, but without a found time there is no speed to judge.
    QTest::newRow("asked, never found") << 1 << 0 << QList<qint64>{} << 0.0 << -1.0;
    QTest::newRow("quick and right") << 2 << 2 << QList<qint64>{600, 1000} << 1.0 << 1.0;
    QTest::newRow("half right, three seconds") << 2 << 1 << QList<qint64>{3000} << 0.5 << 0.5;
    QTest::newRow("slower than slow") << 1 << 1 << QList<qint64>{9000} << 1.0 << 0.0;
}

void TestProgress::howWellANoteIsKnown()
{
    QFETCH(int, asked);
    QFETCH(int, right);
    QFETCH(QList<qint64>, found);
    QFETCH(double, byRight);
    QFETCH(double, bySpeed);
    const Progress::NoteStats stats{asked, right, found};
    // The -1 lies outside the 0 to 1 of the expected values, so no value can't be mistaken for a
    // bad one.
    QCOMPARE(Progress::goodness(stats, Progress::Measure::RightAtFirstKey).value_or(-1), byRight);
    QCOMPARE(Progress::goodness(stats, Progress::Measure::TimeToFind).value_or(-1), bySpeed);
}

void TestProgress::weakestNotesFirst_data()
{
    QTest::addColumn<QList<int>>("keys"); // the keys the learner practises
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("weakest");
    // 60 never right, 62 right one time in four, 64 and 65 half the time, 67 always, 69 not
    // practised any more, 71 asked but never right.
    QTest::newRow("weakest first, a tie to the lower key")
        << QList<int>{60, 62, 64, 65, 67} << 5 << QList<int>{60, 62, 64, 65};
    QTest::newRow("no more than asked for")
        << QList<int>{60, 62, 64, 65, 67} << 2 << QList<int>{60, 62};
    QTest::newRow("only the keys practised") << QList<int>{64, 67, 71} << 5 << QList<int>{71, 64};
    QTest::newRow("keys never asked are not weak") << QList<int>{72, 74} << 5 << QList<int>{};
}

void TestProgress::weakestNotesFirst()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, count);
    QFETCH(QList<int>, weakest);
    const QHash<int, Progress::NoteStats> byKey{
        {60, {3, 0, {}}},    {62, {4, 1, {2000}}}, {64, {2, 1, {900}}}, {65, {4, 2, {900}}},
        {67, {5, 5, {700}}}, {69, {3, 0, {}}},     {71, {1, 0, {}}},
    };
    // Neither the hash nor the set keeps an order, so the order of the result, ties included, has
    // to come from weakest itself.
    QCOMPARE(Progress::weakest(byKey, QSet<int>(keys.cbegin(), keys.cend()),
                               Progress::Measure::RightAtFirstKey, count),
             weakest);
}

void TestProgress::playedInsteadMostOftenFirst()
{
    const QList<Answer> answers = {
        answer(0, 0, E4, 65, 900),     answer(0, 0, E4, 64, 900, 2),  // F4 for E4
        answer(0, 1, Db4, 62, 900),    answer(0, 1, Db4, 61, 900, 2), // D4 for Db4
        answer(0, 2, E4, 65, 900),     answer(0, 2, E4, 64, 900, 2),  // F4 for E4, twice
        answer(0, 3, Cs4, 62, 900),    answer(0, 3, Cs4, 61, 900, 2), // D4 for C#4: another note
        answer(0, 4, C4bass, 62, 900), answer(0, 4, C4bass, 60, 900, 2),
    };
    const QList<Progress::Confusion> most = Progress::confusions(answers, 3);
    // Four different confusions occur; the limit of 3 drops D4 for Db4, the oldest of those played
    // once.
    QCOMPARE(most.size(), 3);
    QCOMPARE(most.at(0), (Progress::Confusion{E4, 65, 2}));
    // Of those played once, the most recent first.
    QCOMPARE(most.at(1), (Progress::Confusion{C4bass, 62, 1}));
    QCOMPARE(most.at(2), (Progress::Confusion{Cs4, 62, 1}));
    QVERIFY(Progress::confusions({answer(0, 0, E4, 64, 900)}, 3).isEmpty());
}

void TestProgress::answersWithinAScope()
{
    const QList<Answer> answers = {answer(0, 0, E4, 64, 900), answer(1, 0, Db4, 61, 900),
                                   answer(2, 0, Cs4, 61, 900), answer(3, 0, E4, 65, 900)};
    // The scope goes by written note, not key: Db4 drops out though Cs4 has the same key. Wrong
    // answers stay, in their old order.
    QCOMPARE(Progress::within(answers, {E4, Cs4}, 0),
             (QList<Answer>{answers.at(0), answers.at(2), answers.at(3)}));
    QCOMPARE(Progress::within(answers, {E4}, March1 + 2 * Day), QList<Answer>{answers.at(3)});
    // An empty scope lets nothing through; it does not mean every note.
    QVERIFY(Progress::within(answers, {}, 0).isEmpty());
}

// Intervals counted by their family at the first key: minor and major thirds both thirds, the
// tritone apart, a melodic third with the harmonic ones; single notes not at all.
void TestProgress::intervalsByFamily()
{
    const auto interval = [](int second, Accidental sign, int place) {
        Question question = E4;
        question.others = {{second, sign, Clef::Treble, place}};
        return question;
    };
    const Question majorThird = interval(68, Accidental::Sharp, 0);
    const Question minorThird = interval(67, Accidental::Natural, 1);
    const Question tritone = interval(70, Accidental::Sharp, 0);
    const QList<Answer> answers = {
        answer(0, 0, majorThird, 64, 900),    // right
        answer(0, 1, minorThird, 64, 800),    // right
        answer(0, 2, minorThird, 65, 800),    // missed ...
        answer(0, 2, minorThird, 64, 700, 2), // ... then found: not counted again
        answer(0, 3, tritone, 63, 500),       // missed
        answer(0, 4, E4, 64, 500),            // a note, not an interval
    };
    const std::map<Progress::IntervalFamily, Progress::NoteStats> families =
        Progress::byIntervalFamily(answers);
    QCOMPARE(families.size(), size_t(2));
    const Progress::NoteStats thirds = families.at(Progress::IntervalFamily::Third);
    QCOMPARE(thirds.asked, 3);
    QCOMPARE(thirds.right, 2);
    QCOMPARE(thirds.foundMs, (QList<qint64>{900, 800}));
    const Progress::NoteStats tritones = families.at(Progress::IntervalFamily::Tritone);
    QCOMPARE(tritones.asked, 1);
    QCOMPARE(tritones.right, 0);
    QCOMPARE(Progress::familyOf(1), Progress::IntervalFamily::Second);
    QCOMPARE(Progress::familyOf(7), Progress::IntervalFamily::Fifth);
    QCOMPARE(Progress::familyOf(12), Progress::IntervalFamily::Octave);
    // Chords by quality, whatever their inversion: C major in root position and first
    // inversion, both major.
    Question cMajor{60, Accidental::Natural, Clef::Treble};
    cMajor.others = {{64, Accidental::Natural, Clef::Treble, 0},
                     {67, Accidental::Natural, Clef::Treble, 0}};
    Question firstInversion = E4;
    firstInversion.others = {{67, Accidental::Natural, Clef::Treble, 0},
                             {72, Accidental::Natural, Clef::Treble, 0}};
    const std::map<int, Progress::NoteStats> qualities =
        Progress::byChordQuality(answers + QList<Answer>{answer(0, 5, cMajor, 60, 900),
                                                         answer(0, 6, firstInversion, 65, 900)});
    QCOMPARE(qualities.size(), size_t(1));
    QCOMPARE(qualities.at(int(Harmony::Quality::Major)).asked, 2);
    QCOMPARE(qualities.at(int(Harmony::Quality::Major)).right, 1);
    QCOMPARE(
        Progress::byIntervalFamily(answers + QList<Answer>{answer(0, 5, cMajor, 60, 900)}).size(),
        size_t(2));
}

void TestProgress::paceAgainstTheGoal_data()
{
    QTest::addColumn<int>("found");
    QTest::addColumn<int>("right");
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<int>("goal"); // its index among the goals offered
    QTest::addColumn<bool>("meets");
    // Offered: none; 10, 20, 30, 40 notes a minute; 80, 90, 100% right.
    QTest::newRow("no goal is always met") << 0 << 0 << qint64(0) << 0 << true;
    // A pace goal looks at notes found, so 15 right of 20 does no harm here.
    QTest::newRow("20 notes in a minute meet 20") << 20 << 15 << qint64(60000) << 2 << true;
    QTest::newRow("19 notes in a minute do not") << 19 << 19 << qint64(60000) << 2 << false;
    QTest::newRow("10 notes in 20 s are 30 a minute") << 10 << 10 << qint64(20000) << 3 << true;
    // One note in 500 ms would work out at 120 a minute, yet even the goal of 10 is not met.
    QTest::newRow("nothing to measure in the first second") << 1 << 1 << qint64(500) << 1 << false;
    QTest::newRow("9 of 10 right meet 90%") << 10 << 9 << qint64(40000) << 6 << true;
    QTest::newRow("9 of 10 right miss 100%") << 10 << 9 << qint64(40000) << 7 << false;
    QTest::newRow("no note found yet") << 0 << 0 << qint64(5000) << 5 << false;
}

void TestProgress::paceAgainstTheGoal()
{
    QFETCH(int, found);
    QFETCH(int, right);
    QFETCH(qint64, ms);
    QFETCH(int, goal);
    QFETCH(bool, meets);
    // The rows pick goals by index, so a changed list must fail here, before at() is reached. A
    // new or moved goal means renumbering the rows.
    QCOMPARE(Goal::offered().size(), 8);
    QCOMPARE((Pace{found, right, ms}.meets(Goal::offered().at(goal))), meets);
}

// No application object is created, so tests added here can't rely on one. The moc file is
// included because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestProgress)
#include "tst_progress.moc"
