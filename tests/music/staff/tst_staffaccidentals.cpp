// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/pitch/pitch.h"
#include "music/staff/staffcontrol.h"
#include "tests/music/staff/staffpicture.h"

#include <QPalette>
#include <QTest>

using StaffLayout::Clef;

// A sharp and a flat drawn before their note, and what an eye finds there: each just left of
// the note, shaped as engraved, its stems pure ink, located in the pixels rather than taken
// from the layout code.
class TestStaffAccidentals : public QObject
{
    Q_OBJECT

private slots:
    void sharpStandsJustLeftOfTheNote_data();
    void sharpStandsJustLeftOfTheNote();
    void flatStandsJustLeftOfTheNote_data();
    void flatStandsJustLeftOfTheNote();
};

void TestStaffAccidentals::sharpStandsJustLeftOfTheNote_data()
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

void TestStaffAccidentals::sharpStandsJustLeftOfTheNote()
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

void TestStaffAccidentals::flatStandsJustLeftOfTheNote_data()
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

void TestStaffAccidentals::flatStandsJustLeftOfTheNote()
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

QTEST_MAIN(TestStaffAccidentals)
#include "tst_staffaccidentals.moc"
