// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/keyboard/pianolayout.h"

#include <QTest>

// 1040 px wide makes a white key exactly 20 px, a black key 12 px, so expected edges are exact.
static const QSizeF Even(1040, 100);

// Checks the geometry PianoLayout computes for notes 21 to 108: which are black, where each key
// lies, and which keys a point or a move meets. Tests fed by sizes() work out the expected edges
// from the width and must hold at four sizes. The tables of keyRect, noteAt and notesAlong give
// pixel values instead, for the Even layout. Qt Test runs a _data slot first, then its partner
// once per row.
class TestPianoLayout : public QObject
{
    Q_OBJECT

private slots:
    void isBlack_data();
    void isBlack();
    void whiteKeysTileTheWidth_data() { sizes(); }
    void whiteKeysTileTheWidth();
    void blackKeysSitOverTheirGap_data() { sizes(); }
    void blackKeysSitOverTheirGap();
    void keyRect_data();
    void keyRect();
    void noteAt_data();
    void noteAt();
    void noteAtFindsEveryKey_data() { sizes(); }
    void noteAtFindsEveryKey();
    void notesAlong_data();
    void notesAlong();

private:
    static void sizes();
};

// The rows go into the table of the test being prepared, so this has to be called from a _data
// slot; a size added here reaches three tests at once. Standing outside the slots section keeps it
// from being run as a test itself.
void TestPianoLayout::sizes()
{
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("main window") << QSizeF(841, 85);
    QTest::newRow("whole pixels per key") << Even;
    QTest::newRow("fractional") << QSizeF(1234.5, 67.25);
    QTest::newRow("smallest") << QSizeF(208, 40);
}

void TestPianoLayout::isBlack_data()
{
    QTest::addColumn<int>("note");
    QTest::addColumn<bool>("black");
    QTest::newRow("A0, lowest key") << 21 << false;
    QTest::newRow("A#0") << 22 << true;
    QTest::newRow("B0") << 23 << false;
    QTest::newRow("C4") << 60 << false;
    QTest::newRow("C#4") << 61 << true;
    QTest::newRow("D4") << 62 << false;
    QTest::newRow("D#4") << 63 << true;
    QTest::newRow("E4") << 64 << false;
    QTest::newRow("F4") << 65 << false;
    QTest::newRow("F#4") << 66 << true;
    QTest::newRow("G4") << 67 << false;
    QTest::newRow("G#4") << 68 << true;
    QTest::newRow("A4") << 69 << false;
    QTest::newRow("A#4") << 70 << true;
    QTest::newRow("B4") << 71 << false;
    QTest::newRow("C8, highest key") << 108 << false;
}

void TestPianoLayout::isBlack()
{
    QFETCH(int, note);
    QFETCH(bool, black);
    QCOMPARE(PianoLayout::isBlack(note), black);
}

// Walks the white keys from left to right carrying the last right edge along, so a gap or an
// overlap is reported at the note where it starts.
void TestPianoLayout::whiteKeysTileTheWidth()
{
    QFETCH(QSizeF, size);
    const PianoLayout layout(size);
    const qreal width = size.width() / 52;
    qreal right = 0;
    int whites = 0;
    for (int note = 21; note <= 108; ++note) {
        if (PianoLayout::isBlack(note))
            continue;
        const QRectF key = layout.keyRect(note);
        // qFuzzyCompare scales its tolerance to the smaller operand, so against 0, where the first
        // key starts, almost nothing but 0 passes. Adding 1 to both sides avoids that.
        QVERIFY2(qFuzzyCompare(1 + key.left(), 1 + right), qPrintable(QString::number(note)));
        QCOMPARE(key.width(), width);
        QCOMPARE(key.top(), 0.0);
        QCOMPARE(key.height(), size.height());
        right = key.right();
        ++whites;
    }
    // Guards the loop itself: were isBlack true for every note, nothing above would have been
    // compared.
    QCOMPARE(whites, 52);
    QCOMPARE(right, size.width());
}

void TestPianoLayout::blackKeysSitOverTheirGap()
{
    QFETCH(QSizeF, size);
    const PianoLayout layout(size);
    const qreal whiteWidth = size.width() / 52;
    int blacks = 0;
    for (int note = 21; note <= 108; ++note) {
        if (!PianoLayout::isBlack(note))
            continue;
        const QRectF key = layout.keyRect(note);
        // The neighbours stay on the keyboard: black keys run from 22 to 106, so the notes asked
        // for here lie within 21 to 107.
        const QRectF below = layout.keyRect(note - 1);
        const QRectF above = layout.keyRect(note + 1);
        QVERIFY(!PianoLayout::isBlack(note - 1) && !PianoLayout::isBlack(note + 1));
        QCOMPARE(below.right(), above.left());
        // A black key is centred on the line between its neighbours: in the even layout A#0 runs
        // from 14 to 26, around the 20 where A0 ends and B0 starts.
        QCOMPARE(key.center().x(), below.right());
        QCOMPARE(key.width(), whiteWidth * 0.6);
        QCOMPARE(key.top(), 0.0);
        QCOMPARE(key.height(), size.height() * 0.62);
        ++blacks;
    }
    QCOMPARE(blacks, 36);
}

// Expected edges come from counting white keys: C4 has 23 before it (A0, B0 and three octaves of
// seven), so it starts at 23 * 20 = 460. C#4 starts half its width before C4's right edge, 480 - 6
// = 474. Notes outside 21..108 give a null rectangle.
void TestPianoLayout::keyRect_data()
{
    QTest::addColumn<int>("note");
    QTest::addColumn<QRectF>("rect");
    QTest::newRow("A0, first") << 21 << QRectF(0, 0, 20, 100);
    QTest::newRow("A#0, first black") << 22 << QRectF(14, 0, 12, 62);
    QTest::newRow("C1, first C") << 24 << QRectF(40, 0, 20, 100);
    QTest::newRow("C4") << 60 << QRectF(460, 0, 20, 100);
    QTest::newRow("C#4") << 61 << QRectF(474, 0, 12, 62);
    QTest::newRow("F#4") << 66 << QRectF(534, 0, 12, 62);
    QTest::newRow("A#7, last black") << 106 << QRectF(994, 0, 12, 62);
    QTest::newRow("C8, last") << 108 << QRectF(1020, 0, 20, 100);
    QTest::newRow("below the keys") << 20 << QRectF();
    QTest::newRow("above the keys") << 109 << QRectF();
    QTest::newRow("negative") << -1 << QRectF();
}

void TestPianoLayout::keyRect()
{
    QFETCH(int, note);
    QFETCH(QRectF, rect);
    QCOMPARE(PianoLayout(Even).keyRect(note), rect);
}

// A key owns its left and top edges but not its right and bottom ones, so a point on a shared edge
// belongs to one key. Where a black key overlaps a white one, the black key wins. Off the keys the
// answer is -1.
void TestPianoLayout::noteAt_data()
{
    // In the even layout C4 is 460..480, C#4 474..486 down to y 62, A#0 14..26, A#7 994..1006.
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("note");
    QTest::newRow("top-left corner") << QPointF(0, 0) << 21;
    QTest::newRow("A0 just left of A#0") << QPointF(13.9, 10) << 21;
    QTest::newRow("A#0 left edge") << QPointF(14, 10) << 22;
    QTest::newRow("A#0 just inside right edge") << QPointF(25.9, 10) << 22;
    QTest::newRow("A#0 right edge is B0") << QPointF(26, 10) << 23;
    QTest::newRow("A#0 just above its bottom") << QPointF(19.9, 61.9) << 22;
    QTest::newRow("A#0 bottom edge is A0") << QPointF(19.9, 62) << 21;
    QTest::newRow("B0 under A#0 bottom") << QPointF(20, 62) << 23;
    QTest::newRow("C4 top, left of C#4") << QPointF(470, 30) << 60;
    QTest::newRow("C#4 over C4") << QPointF(477, 30) << 61;
    QTest::newRow("C4 front, below C#4") << QPointF(477, 80) << 60;
    QTest::newRow("D4 top between C#4 and D#4") << QPointF(490, 10) << 62;
    QTest::newRow("E4 right edge, no black") << QPointF(519.9, 10) << 64;
    QTest::newRow("F4 left edge") << QPointF(520, 10) << 65;
    QTest::newRow("A#7 over B7") << QPointF(1000, 10) << 106;
    QTest::newRow("B7 right of A#7") << QPointF(1006, 10) << 107;
    QTest::newRow("bottom-right corner") << QPointF(1039.9, 99.9) << 108;
    QTest::newRow("right of the keys") << QPointF(1040, 50) << -1;
    QTest::newRow("left of the keys") << QPointF(-0.1, 50) << -1;
    QTest::newRow("above the keys") << QPointF(500, -0.1) << -1;
    QTest::newRow("below the keys") << QPointF(500, 100) << -1;
}

void TestPianoLayout::noteAt()
{
    QFETCH(QPointF, point);
    QFETCH(int, note);
    QCOMPARE(PianoLayout(Even).noteAt(point), note);
}

// keyRect and noteAt must agree at each size: a point taken from a key's rectangle has to lead
// back to its note. The point for a white key lies at 0.9 of the height, clear of the black keys,
// which end at 0.62.
void TestPianoLayout::noteAtFindsEveryKey()
{
    QFETCH(QSizeF, size);
    const PianoLayout layout(size);
    for (int note = 21; note <= 108; ++note) {
        const QRectF key = layout.keyRect(note);
        // The middle of a black key; the front of a white key, which nothing covers.
        const QPointF point(key.center().x(), PianoLayout::isBlack(note)
                                                  ? key.center().y()
                                                  : key.bottom() - 0.1 * key.height());
        QCOMPARE(layout.noteAt(point), note);
    }
}

// Notes are listed in the order of travel, both ends included, with -1 for the part off the keys.
void TestPianoLayout::notesAlong_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QList<int>>("notes");
    QList<int> all, whites;
    for (int note = 21; note <= 108; ++note) {
        all.append(note);
        if (!PianoLayout::isBlack(note))
            whites.append(note);
    }
    QTest::newRow("front row, C4 to E4")
        << QPointF(470, 90) << QPointF(510, 90) << QList<int>{60, 62, 64};
    // At y 20 the black keys are in the way: going right from 465, C4 lasts to 474, C#4 to 486, D4
    // to 494, D#4 to 506, and 510 is on E4.
    QTest::newRow("top row, C4 to E4")
        << QPointF(465, 20) << QPointF(510, 20) << QList<int>{60, 61, 62, 63, 64};
    QTest::newRow("top row, E4 down to C4")
        << QPointF(510, 20) << QPointF(465, 20) << QList<int>{64, 63, 62, 61, 60};
    QTest::newRow("within one key") << QPointF(465, 90) << QPointF(468, 70) << QList<int>{60};
    QTest::newRow("not moving") << QPointF(465, 90) << QPointF(465, 90) << QList<int>{60};
    QTest::newRow("down off a black key")
        << QPointF(477, 10) << QPointF(477, 90) << QList<int>{61, 60};
    QTest::newRow("off the right end")
        << QPointF(1030, 90) << QPointF(1060, 90) << QList<int>{108, -1};
    QTest::newRow("in from the left")
        << QPointF(-10, 90) << QPointF(30, 90) << QList<int>{-1, 21, 23};
    // x 510 is right of D#4, which ends at 506, so the move up stays on E4 until it leaves the
    // top.
    QTest::newRow("up off the top") << QPointF(510, 90) << QPointF(510, -50) << QList<int>{64, -1};
    // Ending at 1039 keeps the move on C8; at 1040 it would be off the keys and add a -1.
    QTest::newRow("whole keyboard, front row") << QPointF(0, 90) << QPointF(1039, 90) << whites;
    QTest::newRow("whole keyboard, top row") << QPointF(0, 20) << QPointF(1039, 20) << all;
}

void TestPianoLayout::notesAlong()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QList<int>, notes);
    QCOMPARE(PianoLayout(Even).notesAlong(from, to), notes);
}

QTEST_APPLESS_MAIN(TestPianoLayout)
#include "tst_pianolayout.moc"
