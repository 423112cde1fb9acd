// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/staff/staffcontrol.h"
#include "tests/music/staff/staffpicture.h"

#include <QPalette>
#include <QTest>

using StaffLayout::Clef;

// The staff drawn to an image, and what an eye finds there before any note: the lines, crisp
// in the palette's colour, and the clef on its line, located in the pixels rather than taken
// from the layout code.
class TestStaffRendering : public QObject
{
    Q_OBJECT

private slots:
    void emptyStaffShowsOnlyLinesAndClef();
    void clefSitsOnItsLine_data();
    void clefSitsOnItsLine();
    void staffLinesAreCrispInThePaletteColour_data();
    void staffLinesAreCrispInThePaletteColour();
};

// Splits the picture at a third of its width: to the right, ink off the staff lines fails the
// test, and to the left there must be enough of it to be a clef.
void TestStaffRendering::emptyStaffShowsOnlyLinesAndClef()
{
    for (const Clef clef : {Clef::Treble, Clef::Bass}) {
        auto staff = makeStaff(clef);
        const StaffPicture picture = StaffPicture::of(*staff, 1);
        const StaffLines staffLines = StaffLines::find(picture);
        // The line positions mean something only when the lines were found. QVERIFY leaves the
        // function on failure, so nothing below works with a bad spacing.
        QVERIFY(staffLines.isValid());
        // Right of the clef, nothing but the lines.
        for (int x = picture.width() / 3; x < picture.width(); ++x) {
            for (int y = 0; y < picture.height(); ++y) {
                // Rows are excused by their y alone, so anything drawn exactly on a line's rows
                // goes unnoticed here.
                if (picture.isInk(x, y) && !staffLines.isOnLine(y))
                    QFAIL(qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
            }
        }
        // And a clef on the left.
        int clefInk = 0;
        for (int x = 0; x < picture.width() / 3; ++x) {
            // Each pixel adds 0 or 1, as the condition is a bool.
            for (int y = 0; y < picture.height(); ++y)
                clefInk += picture.isInk(x, y) && !staffLines.isOnLine(y);
        }
        // The area must exceed one square space: with a spacing of 9 pixels, more than 81 pixels
        // of ink, so a stray speck is not taken for a clef.
        QVERIFY(clefInk > staffLines.space * staffLines.space);
    }
}

void TestStaffRendering::clefSitsOnItsLine_data()
{
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<qreal>("dpr");

    QTest::newRow("treble") << Clef::Treble << 1.0;
    QTest::newRow("treble 2x") << Clef::Treble << 2.0;
    QTest::newRow("bass") << Clef::Bass << 1.0;
    QTest::newRow("bass 2x") << Clef::Bass << 2.0;
}

// Takes the bounding box of the clef's ink and compares its top and bottom with the outer staff
// lines, then looks at the two dots of the F clef one by one.
void TestStaffRendering::clefSitsOnItsLine()
{
    QFETCH(Clef, clef);
    QFETCH(qreal, dpr);

    auto staff = makeStaff(clef);
    const StaffPicture picture = StaffPicture::of(*staff, dpr);
    const StaffLines staffLines = StaffLines::find(picture);
    QVERIFY(staffLines.isValid());
    const qreal space = staffLines.space;

    // Starts as a null rectangle, which a union ignores, so the box grows from the first ink pixel
    // found. Pixels on the staff lines are left out, or the box would span the whole staff.
    QRect clefInk;
    for (int x = 0; x < picture.width() / 3; ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (picture.isInk(x, y) && !staffLines.isOnLine(y))
                clefInk |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!clefInk.isEmpty());
    // Both distances are positive outside the staff and negative inside it. With the top line at y
    // 40, a clef top at y 25 and a spacing of 10, this gives 1.5.
    const qreal aboveTopLine = (staffLines.y(8) - clefInk.top()) / space;
    const qreal belowBottomLine = (clefInk.bottom() - staffLines.y(0)) / space;
    if (clef == Clef::Treble) {
        // The G clef stands about a space and a half out of the staff at either end.
        QVERIFY2(aboveTopLine > 1.0 && aboveTopLine < 2.0,
                 qPrintable(QString::number(aboveTopLine)));
        QVERIFY2(belowBottomLine > 1.2 && belowBottomLine < 2.2,
                 qPrintable(QString::number(belowBottomLine)));
    } else {
        // The F clef starts at the top line; its dots sit in the spaces either side of the F
        // line, centred, with paper between them and the lines.
        QVERIFY2(qAbs(aboveTopLine) < 0.3, qPrintable(QString::number(aboveTopLine)));
        // A negative value means that the clef ends above the bottom line, here by more than a
        // fifth of a space.
        QVERIFY(belowBottomLine < -0.2);
        QList<StaffPicture::Run> dots;
        // The dots are the rightmost part of the F clef, so a column slightly inside the right
        // edge cuts through them: with a spacing of 20, the column 3 pixels in from the edge.
        const int throughDots = clefInk.right() - qRound(0.15 * space);
        for (const StaffPicture::Run &run : picture.columnRuns(throughDots)) {
            // The staff lines cross this column as well and are runs of their own. They are
            // dropped, and so is a run that touches one, so a dot that had grown into a line would
            // be missing from the count.
            const bool clearOfLines =
                !staffLines.isOnLine(run.first - 1) && !staffLines.isOnLine(run.last + 1);
            if (clearOfLines && !staffLines.isOnLine(run.first) && !staffLines.isOnLine(run.last))
                dots.append(run);
        }
        // Must hold before the loop, which reads two entries by index.
        QCOMPARE(dots.size(), 2);
        for (int i = 0; i < 2; ++i) {
            // Position 6 is the F line, so the spaces around it are 7 above and 5 below. The first
            // run is expected to be the upper dot.
            const qreal middle = staffLines.y(i == 0 ? 7 : 5);
            QVERIFY2(qAbs(dots.at(i).centre() - middle) <= 0.08 * space,
                     qPrintable(QStringLiteral("dot at %1, space middle at %2")
                                    .arg(dots.at(i).centre())
                                    .arg(middle)));
        }
    }
}

void TestStaffRendering::staffLinesAreCrispInThePaletteColour_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<bool>("dark");

    QTest::newRow("1x light") << 1.0 << false;
    QTest::newRow("2x light") << 2.0 << false;
    QTest::newRow("1x dark") << 1.0 << true;
    QTest::newRow("2x dark") << 2.0 << true;
}

// Reads exact pixel values in one column through all five lines, so antialiasing, an uneven gap or
// a wrong palette role shows up as a mismatch.
void TestStaffRendering::staffLinesAreCrispInThePaletteColour()
{
    QFETCH(qreal, dpr);
    QFETCH(bool, dark);

    auto staff = makeStaff(Clef::Treble, dark);
    const StaffPicture picture = StaffPicture::of(*staff, dpr);
    const StaffLines staffLines = StaffLines::find(picture);
    QVERIFY(staffLines.isValid());

    const QRgb ink = paperPalette(dark).color(QPalette::WindowText).rgb();
    const QRgb paper = paperPalette(dark).color(QPalette::Window).rgb();
    // Nine tenths of the way across is well right of the clef, and no note is shown, so this
    // column holds nothing but the lines.
    const int x = picture.width() * 9 / 10;
    // The bottom line sets the thickness that the other four must match.
    const int thickness = staffLines.lines.first().length();
    // At most 2 pixels at 1x and 4 pixels at 2x.
    QVERIFY(thickness <= dpr * 2);
    for (int i = 0; i < 5; ++i) {
        const StaffPicture::Run &line = staffLines.lines.at(i);
        // Every line pixel is pure ink with pure paper on either side: no blurred edges.
        QCOMPARE(line.length(), thickness);
        for (int y = line.first; y <= line.last; ++y)
            QCOMPARE(picture.image().pixel(x, y), ink);
        QCOMPARE(picture.image().pixel(x, line.first - 1), paper);
        QCOMPARE(picture.image().pixel(x, line.last + 1), paper);
        // The line before this one in the list is lower on the page and has the larger y, so the
        // difference is positive. Comparing whole pixels makes all four gaps equal.
        if (i > 0)
            QCOMPARE(staffLines.lines.at(i - 1).first - line.first, qRound(staffLines.space));
    }
}

QTEST_MAIN(TestStaffRendering)
#include "tst_staffrendering.moc"
