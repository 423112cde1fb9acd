// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/pitch/pitch.h"
#include "music/staff/staffcontrol.h"
#include "tests/music/staff/staffpicture.h"

#include <QPalette>
#include <QTest>

using StaffLayout::Clef;
using StaffLayout::Spelling;

// The staff drawn to an image, and what an eye finds there: lines, clef, notehead, ledger
// lines, sharp and signs, located in the pixels rather than taken from the layout code.
class TestStaffRendering : public QObject
{
    Q_OBJECT

private slots:
    void emptyStaffShowsOnlyLinesAndClef();
    void clefSitsOnItsLine_data();
    void clefSitsOnItsLine();
    void staffLinesAreCrispInThePaletteColour_data();
    void staffLinesAreCrispInThePaletteColour();
    void noteheadSitsOnItsLineOrSpace_data();
    void noteheadSitsOnItsLineOrSpace();
    void ledgerLinesReachJustPastTheNotehead_data();
    void ledgerLinesReachJustPastTheNotehead();
    void sharpStandsJustLeftOfTheNote_data();
    void sharpStandsJustLeftOfTheNote();
    void flatStandsJustLeftOfTheNote_data();
    void flatStandsJustLeftOfTheNote();
    void outOfRangeNoteShowsASignOnItsSide_data();
    void outOfRangeNoteShowsASignOnItsSide();
};

void TestStaffRendering::emptyStaffShowsOnlyLinesAndClef()
{
    for (const Clef clef : {Clef::Treble, Clef::Bass}) {
        auto staff = makeStaff(clef);
        const StaffPicture picture = StaffPicture::of(*staff, 1);
        const StaffLines staffLines = StaffLines::find(picture);
        QVERIFY(staffLines.isValid());
        // Right of the clef, nothing but the lines.
        for (int x = picture.width() / 3; x < picture.width(); ++x) {
            for (int y = 0; y < picture.height(); ++y) {
                if (picture.isInk(x, y) && !staffLines.isOnLine(y))
                    QFAIL(qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
            }
        }
        // And a clef on the left.
        int clefInk = 0;
        for (int x = 0; x < picture.width() / 3; ++x) {
            for (int y = 0; y < picture.height(); ++y)
                clefInk += picture.isInk(x, y) && !staffLines.isOnLine(y);
        }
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

void TestStaffRendering::clefSitsOnItsLine()
{
    QFETCH(Clef, clef);
    QFETCH(qreal, dpr);

    auto staff = makeStaff(clef);
    const StaffPicture picture = StaffPicture::of(*staff, dpr);
    const StaffLines staffLines = StaffLines::find(picture);
    QVERIFY(staffLines.isValid());
    const qreal space = staffLines.space;

    QRect clefInk;
    for (int x = 0; x < picture.width() / 3; ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (picture.isInk(x, y) && !staffLines.isOnLine(y))
                clefInk |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!clefInk.isEmpty());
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
        QVERIFY(belowBottomLine < -0.2);
        QList<StaffPicture::Run> dots;
        const int throughDots = clefInk.right() - qRound(0.15 * space);
        for (const StaffPicture::Run &run : picture.columnRuns(throughDots)) {
            const bool clearOfLines =
                !staffLines.isOnLine(run.first - 1) && !staffLines.isOnLine(run.last + 1);
            if (clearOfLines && !staffLines.isOnLine(run.first) && !staffLines.isOnLine(run.last))
                dots.append(run);
        }
        QCOMPARE(dots.size(), 2);
        for (int i = 0; i < 2; ++i) {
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
    const int x = picture.width() * 9 / 10;
    const int thickness = staffLines.lines.first().length();
    QVERIFY(thickness <= dpr * 2);
    for (int i = 0; i < 5; ++i) {
        const StaffPicture::Run &line = staffLines.lines.at(i);
        // Every line pixel is pure ink with pure paper on either side: no blurred edges.
        QCOMPARE(line.length(), thickness);
        for (int y = line.first; y <= line.last; ++y)
            QCOMPARE(picture.image().pixel(x, y), ink);
        QCOMPARE(picture.image().pixel(x, line.first - 1), paper);
        QCOMPARE(picture.image().pixel(x, line.last + 1), paper);
        if (i > 0)
            QCOMPARE(staffLines.lines.at(i - 1).first - line.first, qRound(staffLines.space));
    }
}

void TestStaffRendering::noteheadSitsOnItsLineOrSpace_data()
{
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<int>("midi");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("position"); // half spaces above the bottom line, by the rules of music

    const auto T = Clef::Treble;
    const auto B = Clef::Bass;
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
    QTest::newRow("C8 as C6 under 15ma") << T << 108 << 1.0 << false << 12;
    QTest::newRow("C8 bass as C5 under 22ma") << B << 108 << 2.0 << false << 17;
    QTest::newRow("A0 as A2 under 15mb") << B << 21 << 1.0 << false << 1;
    QTest::newRow("A0 treble as A3 under 22mb") << T << 21 << 2.0 << false << -4;
}

void TestStaffRendering::noteheadSitsOnItsLineOrSpace()
{
    QFETCH(Clef, clef);
    QFETCH(int, midi);
    QFETCH(qreal, dpr);
    QFETCH(bool, dark);
    QFETCH(int, position);

    auto staff = makeStaff(clef, dark);
    const StaffPicture empty = StaffPicture::of(*staff, dpr);
    staff->showNote(midi);
    const StaffPicture withNote = StaffPicture::of(*staff, dpr);
    const StaffLines staffLines = StaffLines::find(empty);
    QVERIFY(staffLines.isValid());

    // The notehead is the one solid blob of new ink; scanning its column finds its top and
    // bottom, merged with the line it sits on, if any.
    const qreal space = staffLines.space;
    const QPointF blob = solidNewInkCentre(empty, withNote, qRound(0.4 * space));
    QVERIFY(blob.x() >= 0);
    const int column = qRound(blob.x());
    StaffPicture::Run head{0, -1};
    for (const StaffPicture::Run &run : withNote.columnRuns(column)) {
        if (run.first <= blob.y() && run.last >= blob.y())
            head = run;
    }
    QVERIFY2(qAbs(head.centre() - staffLines.y(position)) <= 0.2 * space,
             qPrintable(QStringLiteral("notehead centre %1, expected %2 (space %3)")
                            .arg(head.centre())
                            .arg(staffLines.y(position))
                            .arg(space)));
    QVERIFY(head.length() >= 0.8 * space && head.length() <= 1.4 * space);

    // Right of the clef: the empty staff's last non-line ink is the clef's right edge.
    int clefRight = 0;
    for (int x = 0; x < empty.width() / 2; ++x) {
        for (int y = 0; y < empty.height(); ++y) {
            if (empty.isInk(x, y) && !staffLines.isOnLine(y))
                clefRight = x;
        }
    }
    QVERIFY(column > clefRight + space);
}

void TestStaffRendering::ledgerLinesReachJustPastTheNotehead_data()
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
    QTest::newRow("middle C treble") << Clef::Treble << 60 << 1.0 << 1 << sharps;
    QTest::newRow("middle C bass 2x") << Clef::Bass << 60 << 2.0 << 1 << sharps;
    QTest::newRow("C sharp 4 treble") << Clef::Treble << 61 << 1.0 << 1 << sharps;
    QTest::newRow("A6 treble") << Clef::Treble << 93 << 2.0 << 4 << sharps;
    QTest::newRow("C8 treble under 15ma") << Clef::Treble << 108 << 1.0 << 2 << sharps;
    QTest::newRow("C8 bass under 22ma") << Clef::Bass << 108 << 2.0 << 4 << sharps;
    QTest::newRow("C1 treble under 22mb") << Clef::Treble << 24 << 1.0 << 1 << sharps;
    QTest::newRow("A0 treble under 22mb") << Clef::Treble << 21 << 1.0 << 2 << sharps;
    QTest::newRow("A0 bass under 15mb") << Clef::Bass << 21 << 2.0 << 0 << sharps;
    QTest::newRow("C1 bass under 8vb") << Clef::Bass << 24 << 2.0 << 2 << sharps;
    QTest::newRow("D flat 4 treble needs none") << Clef::Treble << 61 << 1.0 << 0 << flats;
    QTest::newRow("A flat 6 treble") << Clef::Treble << 92 << 2.0 << 4 << flats;
    QTest::newRow("B flat 6 treble under 8va") << Clef::Treble << 94 << 1.0 << 1 << flats;
    QTest::newRow("E flat 1 bass") << Clef::Bass << 27 << 1.0 << 4 << flats;
    QTest::newRow("D flat 1 bass under 8vb") << Clef::Bass << 25 << 2.0 << 1 << flats;
}

void TestStaffRendering::ledgerLinesReachJustPastTheNotehead()
{
    QFETCH(Clef, clef);
    QFETCH(int, midi);
    QFETCH(qreal, dpr);
    QFETCH(int, ledgerLines);
    QFETCH(Spelling, spelling);

    auto staff = makeStaff(clef, false, spelling);
    const StaffPicture empty = StaffPicture::of(*staff, dpr);
    staff->showNote(midi);
    const StaffPicture withNote = StaffPicture::of(*staff, dpr);
    const StaffLines staffLines = StaffLines::find(empty);
    QVERIFY(staffLines.isValid());
    const qreal space = staffLines.space;
    const NewInk ink(empty, withNote);

    // A notehead is about 1.2 spaces wide; a ledger line sticks out a little on either side.
    const QList<QRect> lines = ink.thinLines(qRound(1.6 * space), 2 * dpr);
    QCOMPARE(lines.size(), ledgerLines);
    for (const QRect &line : lines) {
        QVERIFY(line.width() <= 2.4 * space);
        QCOMPARE(line.height(), staffLines.lines.first().length());
        // Ledger lines continue the staff's spacing.
        const qreal steps =
            (staffLines.lines.first().centre() - (line.top() + line.bottom()) / 2.0) /
            staffLines.space;
        QVERIFY(qAbs(steps - qRound(steps)) < 0.1);
        QVERIFY(steps < -0.5 || steps > 4.5);
    }
}

void TestStaffRendering::sharpStandsJustLeftOfTheNote_data()
{
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<int>("midi");
    QTest::addColumn<qreal>("dpr");

    QTest::newRow("C sharp 4 treble") << Clef::Treble << 61 << 1.0;
    QTest::newRow("C sharp 4 bass 2x") << Clef::Bass << 61 << 2.0;
    QTest::newRow("F sharp 4 treble 2x") << Clef::Treble << 66 << 2.0;
    QTest::newRow("A sharp 2 bass") << Clef::Bass << 46 << 1.0;
    QTest::newRow("G sharp 5 treble 2x") << Clef::Treble << 80 << 2.0;
}

void TestStaffRendering::sharpStandsJustLeftOfTheNote()
{
    QFETCH(Clef, clef);
    QFETCH(int, midi);
    QFETCH(qreal, dpr);

    const auto [empty, natural, sharpened] = SharpPictures::of(clef, midi, dpr);
    const qreal space = StaffLines::find(empty).space;

    const QRect note = NewInk(empty, natural).bounds();
    const QRect sharp = NewInk(natural, sharpened).bounds();
    QVERIFY(!sharp.isEmpty());
    QVERIFY(NewInk(sharpened, natural).isEmpty()); // the note itself did not move
    QVERIFY(sharp.right() < note.left());
    QVERIFY(note.left() - sharp.right() <= 0.6 * space);
    QVERIFY(qAbs(sharp.center().y() - note.center().y()) <= 0.2 * space);
    // Shaped as engraved: narrow and tall.
    QVERIFY2(sharp.height() >= 2.6 * space && sharp.height() <= 3.0 * space,
             qPrintable(QString::number(sharp.height() / space)));
    QVERIFY2(sharp.width() >= 0.85 * space && sharp.width() <= 1.15 * space,
             qPrintable(QString::number(sharp.width() / space)));
    // Between the bars, two upright stems as solid as the notehead: pure ink, whole pixels,
    // more than a hairline.
    const int row = sharp.center().y();
    const QRgb ink = paperPalette(false).color(QPalette::WindowText).rgb();
    QList<StaffPicture::Run> stems;
    for (const StaffPicture::Run &run : sharpened.rowRuns(row)) {
        if (run.first >= sharp.left() && run.last <= sharp.right())
            stems.append(run);
    }
    QCOMPARE(stems.size(), 2);
    for (const StaffPicture::Run &stem : stems) {
        QVERIFY2(stem.length() >= std::max(2.0, 0.14 * space),
                 qPrintable(QString::number(stem.length())));
        for (int x = stem.first; x <= stem.last; ++x)
            QCOMPARE(sharpened.image().pixel(x, row), ink);
    }
}

void TestStaffRendering::flatStandsJustLeftOfTheNote_data()
{
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<int>("midi");
    QTest::addColumn<qreal>("dpr");

    // Every black key of the piano, on both clefs, whatever ledger lines or sign it takes.
    for (const Clef clef : {Clef::Treble, Clef::Bass}) {
        for (int midi = 22; midi <= 106; ++midi) {
            if (!Pitch::isBlack(midi))
                continue;
            for (const qreal dpr : {1.0, 2.0})
                QTest::addRow("%d %s %gx", midi, clef == Clef::Treble ? "treble" : "bass", dpr)
                    << clef << midi << dpr;
        }
    }
}

void TestStaffRendering::flatStandsJustLeftOfTheNote()
{
    QFETCH(Clef, clef);
    QFETCH(int, midi);
    QFETCH(qreal, dpr);

    const FlatPictures pictures = FlatPictures::of(clef, midi, dpr);
    const StaffLines staffLines = StaffLines::find(pictures.empty);
    QVERIFY(staffLines.isValid());
    const qreal space = staffLines.space;
    const QPointF head = pictures.head(space);
    QVERIFY(head.x() >= 0);

    // The notehead stays where the white key above has it.
    const QRect aroundHead(qRound(head.x() - 0.7 * space), qRound(head.y() - 0.6 * space),
                           qRound(1.4 * space), qRound(1.2 * space));
    QVERIFY(NewInk(pictures.flattened, pictures.natural).bounds(aroundHead).isEmpty());
    QVERIFY(NewInk(pictures.natural, pictures.flattened).bounds(aroundHead).isEmpty());

    // The flat: left of the note and close to it (its ledger line included), taller above the
    // note than below it.
    const QRect flat = pictures.flat(head, space);
    QVERIFY(!flat.isEmpty());
    const QRect nearNote(flat.right() + 1, qRound(head.y() - 0.6 * space), pictures.empty.width(),
                         qRound(1.2 * space));
    const QRect note = NewInk(pictures.empty, pictures.natural).bounds(nearNote);
    QVERIFY(!note.isEmpty());
    QVERIFY2(note.left() - flat.right() <= 0.45 * space,
             qPrintable(QStringLiteral("gap %1").arg((note.left() - flat.right()) / space)));
    const qreal above = (head.y() - flat.top()) / space;
    const qreal below = (flat.bottom() - head.y()) / space;
    QVERIFY2(above >= 1.35 && above <= 1.75, qPrintable(QString::number(above)));
    QVERIFY2(below >= 0.45 && below <= 0.85, qPrintable(QString::number(below)));
    QVERIFY2(flat.width() >= 0.7 * space && flat.width() <= 1.0 * space,
             qPrintable(QString::number(flat.width() / space)));

    // Above the bowl, the stem alone: upright, pure ink, whole pixels, more than a hairline.
    const QRgb ink = paperPalette(false).color(QPalette::WindowText).rgb();
    const int stemRow = qRound(head.y() - 1.1 * space);
    QList<StaffPicture::Run> stems;
    for (const StaffPicture::Run &run : pictures.flattened.rowRuns(stemRow)) {
        if (run.first >= flat.left() && run.last <= flat.right())
            stems.append(run);
    }
    if (!staffLines.isOnLine(stemRow)) {
        QCOMPARE(stems.size(), 1);
        QCOMPARE(stems.first().first, flat.left());
        QVERIFY2(stems.first().length() >= std::max(1.0, 0.14 * space),
                 qPrintable(QString::number(stems.first().length())));
        for (int x = stems.first().first; x <= stems.first().last; ++x)
            QCOMPARE(pictures.flattened.image().pixel(x, stemRow), ink);
    }

    // The bowl is open: some row through its middle, clear of every line, has paper between
    // the stem and the bowl's far side.
    bool open = false;
    for (int y = qRound(head.y() - 0.15 * space); y <= qRound(head.y() + 0.3 * space); ++y) {
        bool lineHere = staffLines.isOnLine(y);
        for (int x = flat.left(); x <= flat.right(); ++x)
            lineHere = lineHere || pictures.natural.isInk(x, y);
        int runs = 0;
        for (const StaffPicture::Run &run : pictures.flattened.rowRuns(y))
            runs += run.first >= flat.left() && run.last <= flat.right();
        open = open || (!lineHere && runs >= 2);
    }
    QVERIFY(open);
}

void TestStaffRendering::outOfRangeNoteShowsASignOnItsSide_data()
{
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<int>("midi");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<bool>("tooHigh");

    QTest::newRow("200 treble") << Clef::Treble << 200 << 1.0 << true;
    QTest::newRow("200 bass 2x") << Clef::Bass << 200 << 2.0 << true;
    QTest::newRow("32767 treble") << Clef::Treble << 32767 << 1.0 << true;
    QTest::newRow("E8 bass") << Clef::Bass << 112 << 1.0 << true;
    QTest::newRow("-32768 bass") << Clef::Bass << -32768 << 1.0 << false;
    QTest::newRow("-1 treble 2x") << Clef::Treble << -1 << 2.0 << false;
    QTest::newRow("MIDI 0 treble") << Clef::Treble << 0 << 1.0 << false;
}

void TestStaffRendering::outOfRangeNoteShowsASignOnItsSide()
{
    QFETCH(Clef, clef);
    QFETCH(int, midi);
    QFETCH(qreal, dpr);
    QFETCH(bool, tooHigh);

    auto staff = makeStaff(clef);
    const StaffPicture empty = StaffPicture::of(*staff, dpr);
    staff->showNote(qint16(midi));
    const StaffPicture withSign = StaffPicture::of(*staff, dpr);
    const StaffLines staffLines = StaffLines::find(empty);
    QVERIFY(staffLines.isValid());

    const NewInk sign(empty, withSign);
    QVERIFY(!sign.isEmpty());
    QVERIFY(NewInk(withSign, empty).isEmpty()); // the staff and clef are untouched
    const QRect box = sign.bounds();
    if (tooHigh)
        QVERIFY(box.bottom() < staffLines.lines.last().first - staffLines.space);
    else
        QVERIFY(box.top() > staffLines.lines.first().last + staffLines.space);
    // A word and an arrow, not a note: several spaces wide and tall.
    QVERIFY(box.width() > 4 * staffLines.space);
    QVERIFY(box.height() > 2 * staffLines.space);
    QVERIFY(staff->accessibleDescription().contains(QStringLiteral("out of range")));
}

QTEST_MAIN(TestStaffRendering)
#include "tst_staffrendering.moc"
