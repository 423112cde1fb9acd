// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/pitch/harmony.h"
#include "music/pitch/pitch.h"

#include <QTest>

using Harmony::Held;
using Harmony::Quality;
using NoteNames::Accidental;

namespace {

// The chord on a root in the octave from C3, its notes stacked in root position, then each lowest
// note in turn taken up an octave as often as the inversion says.
QList<int> chordNotes(Quality quality, int root, int inversion)
{
    QList<int> notes;
    for (int semitones : Harmony::semitonesAboveRoot(quality))
        notes << 48 + root + semitones;
    for (int i = 0; i < inversion; ++i)
        notes << notes.takeFirst() + 12;
    return notes;
}

bool dividesTheOctaveEvenly(Quality quality)
{
    return quality == Quality::Augmented || quality == Quality::DiminishedSeventh;
}

} // namespace

// What a set of held notes is: an interval, a chord with its root, spelling and inversion, or
// notes that make no chord.
class TestHarmony : public QObject
{
    Q_OBJECT

private slots:
    void everyChordOnEveryRootFromEveryInversion();
    void heldSets_data();
    void heldSets();
    void aBlackRootIsSpeltWithFewerAccidentals_data();
    void aBlackRootIsSpeltWithFewerAccidentals();
};

void TestHarmony::everyChordOnEveryRootFromEveryInversion()
{
    for (Quality quality : Harmony::Qualities) {
        for (int root = 0; root < 12; ++root) {
            for (int inversion = 0; inversion <= Harmony::inversions(quality); ++inversion) {
                const QList<int> notes = chordNotes(quality, root, inversion);
                const QByteArray where = QByteArray::number(int(quality)) + " on " +
                                         QByteArray::number(root) + ", inversion " +
                                         QByteArray::number(inversion);
                const Held held = Harmony::recognise(notes);
                QVERIFY2(held.kind == Held::Kind::Chord, where);
                QVERIFY2(held.chord.quality == quality, where);
                QCOMPARE(held.notes, int(notes.size()));
                if (dividesTheOctaveEvenly(quality)) {
                    // The lowest note is the root, whichever was stacked first.
                    QVERIFY2(held.chord.root == Pitch::pitchClass(notes.first()), where);
                    QVERIFY2(held.chord.inversion == 0, where);
                } else {
                    QVERIFY2(held.chord.root == root, where);
                    QVERIFY2(held.chord.inversion == inversion, where);
                }
                // In any order, and with the lowest note doubled three octaves up.
                QList<int> shuffled(notes.rbegin(), notes.rend());
                shuffled << notes.first() + 36;
                QCOMPARE(Harmony::recognise(shuffled).chord, held.chord);
            }
        }
    }
}

void TestHarmony::heldSets_data()
{
    QTest::addColumn<QList<int>>("notes");
    QTest::addColumn<Held>("expected");

    using Kind = Held::Kind;
    const auto N = Accidental::Natural, Sh = Accidental::Sharp;
    QTest::newRow("nothing") << QList<int>{} << Held{Kind::Nothing, 0, 0, {}};
    QTest::newRow("one note") << QList<int>{60} << Held{Kind::Nothing, 1, 0, {}};
    QTest::newRow("a third") << QList<int>{60, 64} << Held{Kind::Interval, 2, 4, {}};
    QTest::newRow("a fifth, higher note first")
        << QList<int>{67, 60} << Held{Kind::Interval, 2, 7, {}};
    QTest::newRow("a tenth") << QList<int>{48, 64} << Held{Kind::Interval, 2, 16, {}};
    QTest::newRow("the lowest and highest keys")
        << QList<int>{21, 108} << Held{Kind::Interval, 2, 87, {}};
    QTest::newRow("C major with its root doubled below")
        << QList<int>{48, 60, 64, 67} << Held{Kind::Chord, 4, 0, {Quality::Major, 0, N, 0}};
    QTest::newRow("C major with E below, spread")
        << QList<int>{40, 60, 67, 72} << Held{Kind::Chord, 4, 0, {Quality::Major, 0, N, 1}};
    // C E G A: the A minor seventh, as C6 is not among the chords known.
    QTest::newRow("C E G A") << QList<int>{60, 64, 67, 69}
                             << Held{Kind::Chord, 4, 0, {Quality::MinorSeventh, 9, N, 1}};
    QTest::newRow("F# A C# E over A")
        << QList<int>{57, 61, 64, 66} << Held{Kind::Chord, 4, 0, {Quality::MinorSeventh, 6, Sh, 1}};
    QTest::newRow("a cluster") << QList<int>{60, 61, 62} << Held{Kind::Unnamed, 3, 0, {}};
    QTest::newRow("two pitch classes in three notes")
        << QList<int>{60, 64, 72} << Held{Kind::Unnamed, 3, 0, {}};
    QTest::newRow("a triad with a note added")
        << QList<int>{60, 62, 64, 67} << Held{Kind::Unnamed, 4, 0, {}};
    QTest::newRow("a dominant ninth")
        << QList<int>{55, 59, 62, 65, 69} << Held{Kind::Unnamed, 5, 0, {}};
}

void TestHarmony::heldSets()
{
    QFETCH(QList<int>, notes);
    QFETCH(Held, expected);
    const Held held = Harmony::recognise(notes);
    QCOMPARE(int(held.kind), int(expected.kind));
    QCOMPARE(held.notes, expected.notes);
    QCOMPARE(held.semitones, expected.semitones);
    if (expected.kind == Held::Kind::Chord) {
        QCOMPARE(int(held.chord.quality), int(expected.chord.quality));
        QCOMPARE(held.chord.root, expected.chord.root);
        QCOMPARE(int(held.chord.rootSpelling), int(expected.chord.rootSpelling));
        QCOMPARE(held.chord.inversion, expected.chord.inversion);
    }
}

void TestHarmony::aBlackRootIsSpeltWithFewerAccidentals_data()
{
    QTest::addColumn<Quality>("quality");
    // For the roots C#/Db, D#/Eb, F#/Gb, G#/Ab and A#/Bb: s for the sharp, b for the flat,
    // counted by hand: C# E# G# has three sharps, Db F Ab two flats, so Db major.
    QTest::addColumn<QString>("spellings");
    QTest::newRow("major") << Quality::Major << "bbsbb";
    QTest::newRow("minor") << Quality::Minor << "ssssb";
    QTest::newRow("diminished") << Quality::Diminished << "sssss";
    QTest::newRow("augmented") << Quality::Augmented << "bbbbb";
    QTest::newRow("dominant seventh") << Quality::DominantSeventh << "sbsbb";
    QTest::newRow("major seventh") << Quality::MajorSeventh << "bbbbb";
    QTest::newRow("minor seventh") << Quality::MinorSeventh << "ssssb";
    QTest::newRow("half-diminished seventh") << Quality::HalfDiminishedSeventh << "sssss";
    QTest::newRow("diminished seventh") << Quality::DiminishedSeventh << "sssss";
}

void TestHarmony::aBlackRootIsSpeltWithFewerAccidentals()
{
    QFETCH(Quality, quality);
    QFETCH(QString, spellings);
    const int blackRoots[5] = {1, 3, 6, 8, 10};
    for (int i = 0; i < 5; ++i) {
        const Accidental expected = spellings.at(i) == u's' ? Accidental::Sharp : Accidental::Flat;
        QCOMPARE(int(Harmony::spelling(quality, blackRoots[i])), int(expected));
    }
    for (int white : {0, 2, 4, 5, 7, 9, 11})
        QCOMPARE(int(Harmony::spelling(quality, white)), int(Accidental::Natural));
}

QTEST_APPLESS_MAIN(TestHarmony)
#include "tst_harmony.moc"
