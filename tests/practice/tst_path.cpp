// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/chords.h"
#include "practice/drill/drillsession.h"
#include "practice/drill/intervals.h"
#include "practice/drill/path.h"
#include "tests/support/fakeanswerlog.h"
#include "tests/support/fakedrillclock.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using Subject = PracticeChoices::Subject;
using Quality = Harmony::Quality;

Q_DECLARE_METATYPE(Subject)

namespace {

constexpr int LastOfNotes = 11;

QSet<Item> itemsOf(const QList<Question> &questions)
{
    QSet<Item> items;
    for (const Question &question : questions)
        items << Item::of(question);
    return items;
}

QSet<Question> setOf(const QList<Question> &questions)
{
    return {questions.cbegin(), questions.cend()};
}

Item interval(int semitones, bool melodic, bool down)
{
    return {Item::Kind::Interval, {semitones, int(melodic), int(down), 0}};
}

Item chord(Quality quality, int inversion)
{
    return {Item::Kind::Chord, {int(quality), inversion, 0, 0}};
}

// The path's level, as the learner's choices have it.
PracticeChoices path(int level)
{
    PracticeChoices c;
    c.notes = PracticeChoices::Notes::Path;
    c.level = level;
    c.roundLength = 20;
    return c;
}

} // namespace

// The path after its notes: the levels of intervals and chords, what each asks and on which
// notes, how the boxes of its items master it, and a learner going on the drill from the last
// level of notes to the last level of all.
class TestPath : public QObject
{
    Q_OBJECT

private slots:
    void eachLevelAsksItsItems_data();
    void eachLevelAsksItsItems();
    void eachLevelKeepsWhatTheLevelsOfItsSubjectAsked();
    void masteredByTheBoxesOfItsItems();
    void fromTheLastNotesToTheLastChords();
};

void TestPath::eachLevelAsksItsItems_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<int>("items");
    // Some of the items it asks, and some it does not ask yet.
    QTest::addColumn<QList<Item>>("asked");
    QTest::addColumn<QList<Item>>("notYet");
    const Item fifth = interval(7, false, false), sixth = interval(8, false, false);
    const Item secondUp = interval(2, true, false), secondDown = interval(2, true, true);
    const Item octaveDown = interval(12, true, true);
    QTest::newRow("harmonic, second to fifth")
        << 12 << Subject::Intervals << 7
        << QList{interval(1, false, false), interval(6, false, false), fifth}
        << QList{sixth, secondUp, secondDown};
    QTest::newRow("melodic, second to fifth")
        << 13 << Subject::Intervals << 21
        << QList{fifth, secondUp, secondDown, interval(7, true, true)} << QList{sixth, octaveDown};
    QTest::newRow("harmonic, sixth to octave")
        << 14 << Subject::Intervals << 26
        << QList{fifth, secondDown, sixth, interval(12, false, false)}
        << QList{interval(8, true, false), octaveDown};
    QTest::newRow("melodic, sixth to octave")
        << 15 << Subject::Intervals << 36 << QList{sixth, octaveDown, interval(9, true, false)}
        << QList<Item>{};
    QTest::newRow("major and minor triads")
        << 16 << Subject::Triads << 2 << QList{chord(Quality::Major, 0), chord(Quality::Minor, 0)}
        << QList{chord(Quality::Diminished, 0), chord(Quality::Major, 1)};
    QTest::newRow("diminished and augmented")
        << 17 << Subject::Triads << 4
        << QList{chord(Quality::Major, 0), chord(Quality::Augmented, 0)}
        << QList{chord(Quality::Minor, 2)};
    // The augmented triad's inversions sound as other augmented triads: they are not asked.
    QTest::newRow("triads inverted")
        << 18 << Subject::Triads << 10
        << QList{chord(Quality::Minor, 2), chord(Quality::Diminished, 1),
                 chord(Quality::Augmented, 0)}
        << QList{chord(Quality::Augmented, 1), chord(Quality::DominantSeventh, 0)};
    // A level of seventh chords asks seventh chords only.
    QTest::newRow("seventh chords")
        << 19 << Subject::Sevenths << 5
        << QList{chord(Quality::DominantSeventh, 0), chord(Quality::DiminishedSeventh, 0)}
        << QList{chord(Quality::Major, 0), chord(Quality::DominantSeventh, 1)};
    QTest::newRow("seventh chords inverted")
        << 20 << Subject::Sevenths << 17
        << QList{chord(Quality::DominantSeventh, 3), chord(Quality::HalfDiminishedSeventh, 2)}
        << QList{chord(Quality::DiminishedSeventh, 1), chord(Quality::Minor, 1)};
}

// Each level asks every one of its items, and nothing else, on the notes the levels of notes
// ended with: each interval's or chord's first note one of those of the whole grand staff.
void TestPath::eachLevelAsksItsItems()
{
    QFETCH(int, level);
    QFETCH(Subject, subject);
    QFETCH(int, items);
    QFETCH(QList<Item>, asked);
    QFETCH(QList<Item>, notYet);
    QCOMPARE(Path::level(level).subject, subject);
    QCOMPARE(path(level).subjectAsked(), subject);
    const QList<Item> listed = Path::items(level);
    QCOMPARE(listed.size(), items);
    QCOMPARE(QSet<Item>(listed.cbegin(), listed.cend()).size(), items);
    const QList<Question> questions = Path::questions(level);
    QCOMPARE(path(level).questions(), questions);
    QCOMPARE(itemsOf(questions), QSet<Item>(listed.cbegin(), listed.cend()));
    for (const Item &item : asked)
        QVERIFY(listed.contains(item));
    for (const Item &item : notYet)
        QVERIFY(!listed.contains(item));

    const QList<Question> notes = Path::notes(LastOfNotes);
    QCOMPARE(Path::notes(level), notes);
    const QSet<Question> onStaff = setOf(notes);
    QSet<Question> firstNotes;
    for (const Question &question : questions) {
        QVERIFY(!question.others.isEmpty());
        const Question first{question.midi, question.accidental, question.clef};
        QVERIFY2(onStaff.contains(first), qPrintable(first.name()));
        firstNotes << first;
        for (const WrittenNote &note : question.notes()) {
            QCOMPARE(note.clef, question.clef);
            QVERIFY(note.fitsWithin(PracticeChoices::MaxLedgerLines));
        }
    }
    // Up and down, every note of the grand staff carries an interval.
    if (level == 15)
        QCOMPARE(firstNotes, onStaff);
}

// Within a subject a level keeps what the levels before it asked; the first of a subject starts
// afresh, and the notes' levels stop at the eleventh.
void TestPath::eachLevelKeepsWhatTheLevelsOfItsSubjectAsked()
{
    QCOMPARE(Path::Levels, 20);
    QCOMPARE(Path::level(LastOfNotes).subject, Subject::Notes);
    QList<Subject> begun{Subject::Notes};
    for (int level = 2; level <= Path::Levels; ++level) {
        const Subject subject = Path::level(level).subject;
        const QList<Item> now = Path::items(level);
        const QSet<Question> asked = setOf(Path::questions(level));
        if (subject != Path::level(level - 1).subject) {
            // Each subject once, in the order teachers take them.
            QVERIFY(!begun.contains(subject));
            begun << subject;
            QCOMPARE(Path::added(level).size(), asked.size());
            continue;
        }
        for (const Item &item : Path::items(level - 1))
            QVERIFY2(now.contains(item), qPrintable(QStringLiteral("level %1").arg(level)));
        QVERIFY(now.size() > Path::items(level - 1).size());
        QVERIFY(asked.contains(setOf(Path::questions(level - 1))));
    }
    QCOMPARE(begun,
             (QList{Subject::Notes, Subject::Intervals, Subject::Triads, Subject::Sevenths}));
    QVERIFY(Path::items(0).isEmpty());
    QVERIFY(Path::items(Path::Levels + 1).isEmpty());
}

// An interval is mastered by its kind, wherever it is written, a chord by its quality and
// inversion; the boxes of the notes master no interval.
void TestPath::masteredByTheBoxesOfItsItems()
{
    Leitner leitner(1);
    for (int i = 0; i < 2; ++i) {
        for (const Question &note : Path::questions(LastOfNotes))
            leitner.record(note, true, 900);
    }
    QVERIFY(Path::mastery(LastOfNotes, leitner).done());
    QCOMPARE(Path::mastery(12, leitner), (Path::Mastery{0, 7}));
    QCOMPARE(Path::mastery(16, leitner), (Path::Mastery{0, 2}));

    // Each harmonic interval found quickly twice, on two notes of its own.
    const QList<Question> harmonic = Path::questions(12);
    for (const Item &item : Path::items(12)) {
        QList<Question> on;
        for (const Question &question : harmonic) {
            if (Item::of(question) == item && (on.isEmpty() || on.first().midi != question.midi))
                on << question;
            if (on.size() == 2)
                break;
        }
        QCOMPARE(on.size(), 2);
        for (const Question &question : on)
            leitner.record(question, true, 900);
    }
    QVERIFY(Path::mastery(12, leitner).done());
    // The melodic ones are another item: the next level has all its own to master.
    QCOMPARE(Path::mastery(13, leitner), (Path::Mastery{7, 21}));
    leitner.record(interval(3, true, false), true, 900);
    leitner.record(interval(3, true, false), true, 900);
    QCOMPARE(Path::mastery(13, leitner), (Path::Mastery{8, 21}));
    // Missed once, it is not mastered any more.
    leitner.record(interval(3, false, false), false, 900);
    QCOMPARE(Path::mastery(12, leitner), (Path::Mastery{6, 7}));

    for (const Item &item : {chord(Quality::Major, 0), chord(Quality::Major, 0),
                             chord(Quality::Minor, 1), chord(Quality::Minor, 1)})
        leitner.record(item, true, 900);
    QCOMPARE(Path::mastery(16, leitner), (Path::Mastery{1, 2}));
    QCOMPARE(Path::mastery(18, leitner), (Path::Mastery{2, 10}));
    leitner.record(chord(Quality::Minor, 0), true, 900);
    leitner.record(chord(Quality::Minor, 0), true, 900);
    QVERIFY(Path::mastery(16, leitner).done());
    QCOMPARE(Path::mastery(19, leitner), (Path::Mastery{0, 5}));
}

// A learner who has mastered the notes goes on, round by round, to the intervals and the chords,
// each round asking what its level asks, each played right: the keys together, a melodic
// interval's in turn.
void TestPath::fromTheLastNotesToTheLastChords()
{
    FakeAnswerLog log;
    qint64 at = 0;
    for (int i = 0; i < 2; ++i) {
        for (const Question &note : Path::questions(LastOfNotes))
            log.given << Answer{++at, note, note.midi, true, 1, 900};
    }
    FakeDrillClock clock;
    DrillSession session(log, path(LastOfNotes), 5, 0);
    session.setClock(clock);
    QSignalSpy mastered(&session, &DrillSession::levelMastered);
    int finished = 0, asked = 0;
    connect(&session, &DrillSession::finished, this, [&finished] { ++finished; });
    connect(&session, &DrillSession::asked, this, [&asked] { ++asked; });
    QList<int> levels;
    for (int round = 0; round < 200; ++round) {
        const int level = session.choices().level;
        if (levels.isEmpty() || levels.last() != level)
            levels << level;
        if (level == Path::Levels && Path::mastery(level, session.leitner()).done())
            break;
        const QList<Item> items = Path::items(level);
        session.newRound();
        const int over = finished;
        while (finished == over) {
            const std::optional<Question> waiting = session.round().waiting();
            QVERIFY(waiting);
            QVERIFY2(items.contains(Item::of(*waiting)), qPrintable(waiting->name()));
            const int before = asked;
            for (const WrittenNote &note : waiting->notes())
                session.notePlayed(note.midi, Answer::Input::Midi);
            QVERIFY(QTest::qWaitFor([&] { return asked > before || finished > over; }));
        }
        QVERIFY(log.given.last().right);
        QCOMPARE(log.given.last().level, level);
    }
    QCOMPARE(levels, (QList{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    QCOMPARE(mastered.size(), 9);
    QCOMPARE(mastered.first().first().toInt(), LastOfNotes);
    QCOMPARE(mastered.last().first().toInt(), 19);
    QCOMPARE(session.reached(), Path::Levels);
    QCOMPARE(session.choices().subjectAsked(), Subject::Sevenths);
    QVERIFY(Path::mastery(Path::Levels, session.leitner()).done());
}

QTEST_MAIN(TestPath)
#include "tst_path.moc"
