// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/staff/staffcontrol.h"
#include "tests/music/staff/staffpicture.h"

#include <QTest>

using StaffLayout::Clef;
using StaffLayout::Spelling;

// A note drawn on the staff, and what an eye finds there: the notehead on its line or space,
// ledger lines reaching just past it, and a sign on its side for a note no staff can write,
// located in the pixels rather than taken from the layout code.
class TestStaffNotes : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each test with its table by name: the slot ending in _data fills the rows,
    // then the test of the same name runs once per row.
    void noteheadSitsOnItsLineOrSpace_data();
    void noteheadSitsOnItsLineOrSpace();
    void ledgerLinesReachJustPastTheNotehead_data();
    void ledgerLinesReachJustPastTheNotehead();
    void outOfRangeNoteShowsASignOnItsSide_data();
    void outOfRangeNoteShowsASignOnItsSide();
};

void TestStaffNotes::noteheadSitsOnItsLineOrSpace_data()
{
    // Column names must match the QFETCH names in the test, and each row streams its values in
    // this column order with exactly these types.
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<int>("midi");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("position"); // half spaces above the bottom line, by the rules of music

    const auto T = Clef::Treble;
    const auto B = Clef::Bass;
    // Positions count from the clef's bottom line, E4 here: E4 is 0, F4 is 1, G4 is 2. An odd
    // position is a space, an even one a line.
    QTest::newRow("G4 on the treble second line") << T << 67 << 1.0 << false << 2;
    QTest::newRow("G4 on the treble second line 2x") << T << 67 << 2.0 << false << 2;
    QTest::newRow("G4 on the treble second line, dark") << T << 67 << 1.0 << true << 2;
    QTest::newRow("C3 in the bass second space") << B << 48 << 1.0 << false << 3;
    QTest::newRow("C3 in the bass second space 2x") << B << 48 << 2.0 << false << 3;
    QTest::newRow("C3 in the bass second space 2x dark") << B << 48 << 2.0 << true << 3;
    QTest::newRow("F5 on the treble top line") << T << 77 << 1.0 << false << 8;
    QTest::newRow("G2 on the bass bottom line") << B << 43 << 2.0 << false << 0;
    QTest::newRow("middle C below treble") << T << 60 << 1.0 << false << -2;
    QTest::newRow("middle C above bass") << B << 60 << 2.0 << false << 10;
    // An octave is seven positions, so the expected value belongs to the note as drawn, not as it
    // sounds: C5 is 5 in treble, and C6 is 5 + 7 = 12.
    QTest::newRow("C8 as C6 under 15ma") << T << 108 << 1.0 << false << 12;
    QTest::newRow("C8 bass as C5 under 22ma") << B << 108 << 2.0 << false << 17;
    QTest::newRow("A0 as A2 under 15mb") << B << 21 << 1.0 << false << 1;
    QTest::newRow("A0 treble as A3 under 22mb") << T << 21 << 2.0 << false << -4;
}

void TestStaffNotes::noteheadSitsOnItsLineOrSpace()
{
    QFETCH(Clef, clef);
    QFETCH(int, midi);
    QFETCH(qreal, dpr);
    QFETCH(bool, dark);
    QFETCH(int, position);

    auto staff = makeStaff(clef, dark);
    const auto [empty, withNote, staffLines] = NotePictures::of(*staff, midi, dpr);
    // Every tolerance below is a multiple of the line spacing, so the lines must be found before
    // that spacing is used. A failed QVERIFY leaves the test at once.
    QVERIFY(staffLines.isValid());

    // The notehead is the one solid blob of new ink; scanning its column finds its top and
    // bottom, merged with the line it sits on, if any.
    const qreal space = staffLines.space;
    const QPointF blob = solidNewInkCentre(empty, withNote, qRound(0.4 * space));
    QVERIFY(blob.x() >= 0);
    const int column = qRound(blob.x());
    StaffPicture::Run head{0, -1};
    for (const StaffPicture::Run &run : withNote.columnRuns(column)) {
        // Both ends count as part of the run. If no run covers the blob's row, head keeps its
        // inverted start value, which cannot pass the size check below.
        if (run.first <= blob.y() && run.last >= blob.y())
            head = run;
    }
    QVERIFY2(qAbs(head.centre() - staffLines.y(position)) <= 0.2 * space,
             qPrintable(QStringLiteral("notehead centre %1, expected %2 (space %3)")
                            .arg(head.centre())
                            .arg(staffLines.y(position))
                            .arg(space)));
    // A notehead is about one space tall; the upper limit leaves room for the staff line it may
    // have merged with.
    QVERIFY(head.length() >= 0.8 * space && head.length() <= 1.4 * space);

    // Right of the clef: the empty staff's last non-line ink is the clef's right edge.
    int clefRight = 0;
    // Columns are scanned left to right, so the last hit is the rightmost. Rows on a staff line
    // are skipped, because the lines run on past the clef and would push the result to the middle
    // of the picture.
    for (int x = 0; x < empty.width() / 2; ++x) {
        for (int y = 0; y < empty.height(); ++y) {
            if (empty.isInk(x, y) && !staffLines.isOnLine(y))
                clefRight = x;
        }
    }
    QVERIFY(column > clefRight + space);
}

void TestStaffNotes::ledgerLinesReachJustPastTheNotehead_data()
{
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<int>("midi");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<int>("ledgerLines");
    QTest::addColumn<Spelling>("spelling");
    const auto sharps = Spelling::Sharp;
    const auto flats = Spelling::Flat;

    QTest::newRow("G4 treble needs none") << Clef::Treble << 67 << 1.0 << 0 << sharps;
    QTest::newRow("D4 treble needs none") << Clef::Treble << 62 << 2.0 << 0 << sharps;
    // Middle C is at position -2, the first place below the staff that has a line of its own. D4
    // at -1 hangs under the bottom line and needs none.
    QTest::newRow("middle C treble") << Clef::Treble << 60 << 1.0 << 1 << sharps;
    QTest::newRow("middle C bass 2x") << Clef::Bass << 60 << 2.0 << 1 << sharps;
    QTest::newRow("C sharp 4 treble") << Clef::Treble << 61 << 1.0 << 1 << sharps;
    // A6 is at position 17, so it needs lines at 10, 12, 14 and 16. The note itself sits in the
    // space above the last one.
    QTest::newRow("A6 treble") << Clef::Treble << 93 << 2.0 << 4 << sharps;
    QTest::newRow("C8 treble under 15ma") << Clef::Treble << 108 << 1.0 << 2 << sharps;
    QTest::newRow("C8 bass under 22ma") << Clef::Bass << 108 << 2.0 << 4 << sharps;
    QTest::newRow("C1 treble under 22mb") << Clef::Treble << 24 << 1.0 << 1 << sharps;
    QTest::newRow("A0 treble under 22mb") << Clef::Treble << 21 << 1.0 << 2 << sharps;
    QTest::newRow("A0 bass under 15mb") << Clef::Bass << 21 << 2.0 << 0 << sharps;
    QTest::newRow("C1 bass under 8vb") << Clef::Bass << 24 << 2.0 << 2 << sharps;
    // The same key as C sharp 4 above, but spelled as D it moves up to position -1 and loses its
    // ledger line.
    QTest::newRow("D flat 4 treble needs none") << Clef::Treble << 61 << 1.0 << 0 << flats;
    QTest::newRow("A flat 6 treble") << Clef::Treble << 92 << 2.0 << 4 << flats;
    QTest::newRow("B flat 6 treble under 8va") << Clef::Treble << 94 << 1.0 << 1 << flats;
    QTest::newRow("E flat 1 bass") << Clef::Bass << 27 << 1.0 << 4 << flats;
    QTest::newRow("D flat 1 bass under 8vb") << Clef::Bass << 25 << 2.0 << 1 << flats;
}

void TestStaffNotes::ledgerLinesReachJustPastTheNotehead()
{
    QFETCH(Clef, clef);
    QFETCH(int, midi);
    QFETCH(qreal, dpr);
    QFETCH(int, ledgerLines);
    QFETCH(Spelling, spelling);

    auto staff = makeStaff(clef, false, spelling);
    const auto [empty, withNote, staffLines] = NotePictures::of(*staff, midi, dpr);
    QVERIFY(staffLines.isValid());
    const qreal space = staffLines.space;
    const NewInk ink(empty, withNote);

    // A notehead is about 1.2 spaces wide; a ledger line sticks out a little on either side.
    const QList<QRect> lines = ink.thinLines(qRound(1.6 * space), 2 * dpr);
    // The count comes first, since with no lines found the loop below checks nothing.
    QCOMPARE(lines.size(), ledgerLines);
    for (const QRect &line : lines) {
        QVERIFY(line.width() <= 2.4 * space);
        // A ledger line must be exactly as thick, in device pixels, as the bottom staff line.
        QCOMPARE(line.height(), staffLines.lines.first().length());
        // Ledger lines continue the staff's spacing.
        const qreal steps =
            (staffLines.lines.first().centre() - (line.top() + line.bottom()) / 2.0) /
            staffLines.space;
        // Steps are whole spaces above the bottom line, positive upwards although pixel rows grow
        // downwards. A ledger line must land on a whole number: the one for middle C in treble
        // gives -1.
        QVERIFY(qAbs(steps - qRound(steps)) < 0.1);
        // The staff's own lines are steps 0 to 4, so a ledger line is at -1 or lower, or at 5 or
        // higher.
        QVERIFY(steps < -0.5 || steps > 4.5);
    }
}

void TestStaffNotes::outOfRangeNoteShowsASignOnItsSide_data()
{
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<int>("midi");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<bool>("tooHigh");

    QTest::newRow("200 treble") << Clef::Treble << 200 << 1.0 << true;
    QTest::newRow("200 bass 2x") << Clef::Bass << 200 << 2.0 << true;
    // This value and -32768 are the limits of qint16, to which the test narrows the number;
    // anything beyond them would wrap round and could change sides.
    QTest::newRow("32767 treble") << Clef::Treble << 32767 << 1.0 << true;
    // 112 here and 0 below are valid MIDI numbers, yet the sign is expected: what counts is
    // whether the staff can write the note.
    QTest::newRow("E8 bass") << Clef::Bass << 112 << 1.0 << true;
    QTest::newRow("-32768 bass") << Clef::Bass << -32768 << 1.0 << false;
    QTest::newRow("-1 treble 2x") << Clef::Treble << -1 << 2.0 << false;
    QTest::newRow("MIDI 0 treble") << Clef::Treble << 0 << 1.0 << false;
}

void TestStaffNotes::outOfRangeNoteShowsASignOnItsSide()
{
    QFETCH(Clef, clef);
    QFETCH(int, midi);
    QFETCH(qreal, dpr);
    QFETCH(bool, tooHigh);

    auto staff = makeStaff(clef);
    const auto [empty, withSign, staffLines] = NotePictures::of(*staff, qint16(midi), dpr);
    QVERIFY(staffLines.isValid());

    const NewInk sign(empty, withSign);
    QVERIFY(!sign.isEmpty());
    // Swapping the pictures turns the question round: ink of the empty staff that is gone once the
    // sign is drawn.
    QVERIFY(NewInk(withSign, empty).isEmpty()); // the staff and clef are untouched
    const QRect box = sign.bounds();
    // Rows grow downwards and the lines are listed from the bottom up, so above means a smaller
    // row than the last line. The whole box, not just its centre, must clear the staff by more
    // than a space.
    if (tooHigh)
        QVERIFY(box.bottom() < staffLines.lines.last().first - staffLines.space);
    else
        QVERIFY(box.top() > staffLines.lines.first().last + staffLines.space);
    // A word and an arrow, not a note: several spaces wide and tall.
    QVERIFY(box.width() > 4 * staffLines.space);
    QVERIFY(box.height() > 2 * staffLines.space);
    // The match is on literal English text, so a reworded description has to be changed here too.
    QVERIFY(staff->accessibleDescription().contains(QStringLiteral("out of range")));
}

// The moc include below must stay, because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestStaffNotes)
#include "tst_staffnotes.moc"
