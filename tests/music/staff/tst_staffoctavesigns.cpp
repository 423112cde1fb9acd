// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/staff/staffcontrol.h"
#include "music/staff/staffengraving.h"
#include "music/staff/staffglyphs.h"
#include "tests/music/staff/staffpicture.h"

#include <QPainter>
#include <QTest>

using StaffLayout::Clef;
using StaffLayout::Ottava;
using StaffLayout::Spelling;

Q_DECLARE_METATYPE(Ottava)

namespace {

QString clefName(Clef clef)
{
    return clef == Clef::Treble ? QStringLiteral("treble") : QStringLiteral("bass");
}

bool isAlta(Ottava ottava)
{
    return ottava == Ottava::OttavaAlta || ottava == Ottava::QuindicesimaAlta ||
           ottava == Ottava::VentiduesimaAlta;
}

// The signs as the music font draws them, by the mark they stand for.
const QList<QPair<Ottava, char32_t>> Signs = {
    {Ottava::OttavaAlta, StaffGlyph::OttavaAlta},
    {Ottava::OttavaBassa, StaffGlyph::OttavaBassa},
    {Ottava::QuindicesimaAlta, StaffGlyph::QuindicesimaAlta},
    {Ottava::QuindicesimaBassa, StaffGlyph::QuindicesimaBassa},
    {Ottava::VentiduesimaAlta, StaffGlyph::VentiduesimaAlta},
    {Ottava::VentiduesimaBassa, StaffGlyph::VentiduesimaBassa},
};

// A sign drawn alone, `height` device pixels tall, its box's corner at `offset` in an image
// two pixels larger on every side: true (white) where it is ink.
QImage signMask(char32_t glyph, qreal height, QPointF offset)
{
    StaffGlyphs glyphs;
    const QPainterPath path = glyphs.path(glyph, height);
    QImage image(path.boundingRect().size().toSize() + QSize(5, 5), QImage::Format_Grayscale8);
    image.fill(0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path.translated(QPointF(2, 2) + offset), Qt::white);
    return image;
}

// How well the sign matches the new ink with its image's top-left corner at `at`: the shared
// ink over all the ink of either, in the image's box.
qreal overlap(const QImage &sign, const NewInk &ink, QPoint at, QSize pictureSize)
{
    int both = 0;
    int either = 0;
    for (int y = 0; y < sign.height(); ++y) {
        for (int x = 0; x < sign.width(); ++x) {
            const QPoint p = at + QPoint(x, y);
            const bool inPicture = p.x() >= 0 && p.y() >= 0 && p.x() < pictureSize.width() &&
                                   p.y() < pictureSize.height() && ink.at(p.x(), p.y());
            const bool inSign = qGray(sign.pixel(x, y)) > 127;
            both += inPicture && inSign;
            either += inPicture || inSign;
        }
    }
    return either > 0 ? qreal(both) / either : 0;
}

// The best overlap of the sign placed anywhere within a pixel and a half of `corner`.
qreal bestFit(char32_t glyph, qreal height, const NewInk &ink, QPoint corner, QSize pictureSize)
{
    qreal best = 0;
    for (qreal dy = -1.5; dy <= 1.5; dy += 0.25) {
        for (qreal dx = -1.5; dx <= 1.5; dx += 0.25) {
            const QImage mask = signMask(glyph, height, QPointF(dx, dy));
            best = std::max(best, overlap(mask, ink, corner - QPoint(2, 2), pictureSize));
        }
    }
    return best;
}

} // namespace

// The octave signs as a reader sees them: the right one, and clear of the sharp.
class TestStaffOctaveSigns : public QObject
{
    Q_OBJECT

private slots:
    void staffFillsItsBox_data();
    void staffFillsItsBox();
    void octaveSignSaysHowFarTheNoteMoved_data();
    void octaveSignSaysHowFarTheNoteMoved();
    void noSharpTouchesTheOctaveSign_data();
    void noSharpTouchesTheOctaveSign();
    void noFlatTouchesTheOctaveSign_data();
    void noFlatTouchesTheOctaveSign();
};

void TestStaffOctaveSigns::staffFillsItsBox_data()
{
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<int>("midi");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<Spelling>("spelling");

    // The notes whose ink reaches furthest from the staff, with a sign and a sharp or a flat.
    const auto sharps = Spelling::Sharp;
    const auto flats = Spelling::Flat;
    for (const qreal dpr : {1.0, 2.0}) {
        QTest::addRow("C8 bass %gx", dpr) << Clef::Bass << 108 << dpr << sharps;
        QTest::addRow("C sharp 8 bass %gx", dpr) << Clef::Bass << 109 << dpr << sharps;
        QTest::addRow("C sharp 1 treble %gx", dpr) << Clef::Treble << 25 << dpr << sharps;
        QTest::addRow("A0 treble %gx", dpr) << Clef::Treble << 21 << dpr << sharps;
        QTest::addRow("F sharp 0 bass %gx", dpr) << Clef::Bass << 18 << dpr << sharps;
        QTest::addRow("B flat 7 bass %gx", dpr) << Clef::Bass << 106 << dpr << flats;
        QTest::addRow("A flat 6 treble %gx", dpr) << Clef::Treble << 92 << dpr << flats;
        QTest::addRow("D flat 1 treble %gx", dpr) << Clef::Treble << 25 << dpr << flats;
        QTest::addRow("G flat 0 bass %gx", dpr) << Clef::Bass << 18 << dpr << flats;
    }
}

void TestStaffOctaveSigns::staffFillsItsBox()
{
    QFETCH(Clef, clef);
    QFETCH(int, midi);
    QFETCH(qreal, dpr);
    QFETCH(Spelling, spelling);

    auto staff = makeStaff(clef, false, spelling);
    const auto [empty, withNote, staffLines] = NotePictures::of(*staff, midi, dpr);
    QVERIFY(staffLines.isValid());

    // Lines far enough apart to read, and still every note fits the box.
    QVERIFY2(staffLines.space >= 11 * dpr, qPrintable(QString::number(staffLines.space)));
    const QRect ink = NewInk(empty, withNote).bounds();
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.top() > 0 && ink.bottom() < withNote.height() - 1,
             qPrintable(QStringLiteral("ink rows %1 to %2").arg(ink.top()).arg(ink.bottom())));
    QVERIFY(ink.left() > 0 && ink.right() < withNote.width() - 1);
}

void TestStaffOctaveSigns::octaveSignSaysHowFarTheNoteMoved_data()
{
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<int>("midi");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<Ottava>("sign");
    QTest::addColumn<Spelling>("spelling");

    for (const qreal dpr : {1.0, 2.0}) {
        QTest::addRow("B6 treble 8va %gx", dpr)
            << Clef::Treble << 95 << dpr << Ottava::OttavaAlta << Spelling::Sharp;
        QTest::addRow("F sharp 5 bass 8va %gx", dpr)
            << Clef::Bass << 78 << dpr << Ottava::OttavaAlta << Spelling::Sharp;
        QTest::addRow("C8 treble 15ma %gx", dpr)
            << Clef::Treble << 108 << dpr << Ottava::QuindicesimaAlta << Spelling::Sharp;
        QTest::addRow("C8 bass 22ma %gx", dpr)
            << Clef::Bass << 108 << dpr << Ottava::VentiduesimaAlta << Spelling::Sharp;
        QTest::addRow("C sharp 8 bass 22ma %gx", dpr)
            << Clef::Bass << 109 << dpr << Ottava::VentiduesimaAlta << Spelling::Sharp;
        QTest::addRow("A0 bass 15mb %gx", dpr)
            << Clef::Bass << 21 << dpr << Ottava::QuindicesimaBassa << Spelling::Sharp;
        QTest::addRow("C1 bass 8vb %gx", dpr)
            << Clef::Bass << 24 << dpr << Ottava::OttavaBassa << Spelling::Sharp;
        QTest::addRow("B1 treble 15mb %gx", dpr)
            << Clef::Treble << 35 << dpr << Ottava::QuindicesimaBassa << Spelling::Sharp;
        QTest::addRow("C sharp 1 treble 22mb %gx", dpr)
            << Clef::Treble << 25 << dpr << Ottava::VentiduesimaBassa << Spelling::Sharp;
        QTest::addRow("A0 treble 22mb %gx", dpr)
            << Clef::Treble << 21 << dpr << Ottava::VentiduesimaBassa << Spelling::Sharp;
        QTest::addRow("B flat 6 treble 8va %gx", dpr)
            << Clef::Treble << 94 << dpr << Ottava::OttavaAlta << Spelling::Flat;
        QTest::addRow("B flat 7 bass 22ma %gx", dpr)
            << Clef::Bass << 106 << dpr << Ottava::VentiduesimaAlta << Spelling::Flat;
        QTest::addRow("D flat 1 bass 8vb %gx", dpr)
            << Clef::Bass << 25 << dpr << Ottava::OttavaBassa << Spelling::Flat;
    }
}

void TestStaffOctaveSigns::octaveSignSaysHowFarTheNoteMoved()
{
    QFETCH(Clef, clef);
    QFETCH(int, midi);
    QFETCH(qreal, dpr);
    QFETCH(Ottava, sign);
    QFETCH(Spelling, spelling);

    auto staff = makeStaff(clef, false, spelling);
    const auto [empty, withNote, staffLines] = NotePictures::of(*staff, midi, dpr);
    const qreal space = staffLines.space;
    const NewInk ink(empty, withNote);

    // The sign is the new ink furthest from the staff; its line and hook lie nearer.
    const int height = qRound(StaffEngraving::OttavaHeight * space);
    const QRect all = ink.bounds();
    const int top = isAlta(sign) ? all.top() : all.bottom() + 1 - height;
    const QRect rows = ink.bounds(QRect(0, top, withNote.width(), height));
    const QPoint corner(rows.left(), top);

    // Each sign on the same side laid over the ink there; the right one must fit it best, and
    // well. (Above or below tells "va" from "vb"; the number is what must be read.)
    QHash<Ottava, qreal> fit;
    for (const auto &[ottava, glyph] : Signs) {
        if (isAlta(ottava) == isAlta(sign))
            fit.insert(ottava, bestFit(glyph, StaffEngraving::OttavaHeight * space, ink, corner,
                                       QSize(withNote.width(), withNote.height())));
    }
    QVERIFY2(fit.value(sign) > 0.8, qPrintable(QString::number(fit.value(sign))));
    for (auto other = fit.cbegin(); other != fit.cend(); ++other) {
        if (other.key() != sign)
            QVERIFY2(other.value() < fit.value(sign) - 0.1,
                     qPrintable(QStringLiteral("%1 fits %2, the right sign %3")
                                    .arg(int(other.key()))
                                    .arg(other.value())
                                    .arg(fit.value(sign))));
    }
}

void TestStaffOctaveSigns::noSharpTouchesTheOctaveSign_data()
{
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<int>("midi");
    QTest::addColumn<qreal>("dpr");

    // Every black key of the piano that is written with an octave sign, on either clef.
    for (const Clef clef : {Clef::Treble, Clef::Bass}) {
        for (int midi = 21; midi <= 108; ++midi) {
            const StaffLayout::Placement placement = StaffLayout::place(midi, clef);
            if (!placement.sharp || placement.ottava == Ottava::None)
                continue;
            for (const qreal dpr : {1.0, 2.0})
                QTest::addRow("%d %s %gx", midi, qPrintable(clefName(clef)), dpr)
                    << clef << midi << dpr;
        }
    }
}

void TestStaffOctaveSigns::noSharpTouchesTheOctaveSign()
{
    QFETCH(Clef, clef);
    QFETCH(int, midi);
    QFETCH(qreal, dpr);

    const auto [empty, natural, sharpened] = SharpPictures::of(clef, midi, dpr);
    const qreal space = StaffLines::find(empty).space;

    const QPointF head = solidNewInkCentre(empty, natural, qRound(0.4 * space));
    QVERIFY(head.x() >= 0);
    // Whatever is new within a sharp's height of the note: the sharp, and anything that runs
    // into it.
    const int reach = qCeil(1.5 * space);
    const QRect sharp =
        NewInk(natural, sharpened)
            .bounds(QRect(0, qRound(head.y()) - reach, sharpened.width(), 2 * reach + 1));
    QVERIFY(!sharp.isEmpty());
    QVERIFY(sharp.right() < head.x());

    // Beyond the sharp, towards the sign: a clear gap, then the sign over it.
    const bool above = isAlta(StaffLayout::place(midi, clef).ottava);
    const int gap = qCeil(0.25 * space);
    const QRect clear = above ? QRect(sharp.left() - 1, sharp.top() - gap, sharp.width() + 2, gap)
                              : QRect(sharp.left() - 1, sharp.bottom() + 1, sharp.width() + 2, gap);
    const NewInk all(empty, sharpened);
    const QRect touching = all.bounds(clear);
    QVERIFY2(touching.isEmpty(), qPrintable(QStringLiteral("ink at %1,%2 next to the sharp")
                                                .arg(touching.left())
                                                .arg(touching.top())));
    const QRect beyond =
        above ? QRect(sharp.left(), 0, sharp.width(), sharp.top() - gap)
              : QRect(sharp.left(), sharp.bottom() + gap + 1, sharp.width(), sharpened.height());
    QVERIFY(!all.bounds(beyond).isEmpty());
}

void TestStaffOctaveSigns::noFlatTouchesTheOctaveSign_data()
{
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<int>("midi");
    QTest::addColumn<qreal>("dpr");

    // Every black key of the piano that is written as a flat with an octave sign, on either clef.
    for (const Clef clef : {Clef::Treble, Clef::Bass}) {
        for (int midi = 21; midi <= 108; ++midi) {
            const StaffLayout::Placement placement = StaffLayout::place(midi, clef, Spelling::Flat);
            if (!placement.flat || placement.ottava == Ottava::None)
                continue;
            for (const qreal dpr : {1.0, 2.0})
                QTest::addRow("%d %s %gx", midi, qPrintable(clefName(clef)), dpr)
                    << clef << midi << dpr;
        }
    }
}

void TestStaffOctaveSigns::noFlatTouchesTheOctaveSign()
{
    QFETCH(Clef, clef);
    QFETCH(int, midi);
    QFETCH(qreal, dpr);

    const FlatPictures pictures = FlatPictures::of(clef, midi, dpr);
    const qreal space = StaffLines::find(pictures.empty).space;
    const QPointF head = pictures.head(space);
    QVERIFY(head.x() >= 0);
    const QRect flat = pictures.flat(head, space);
    QVERIFY(!flat.isEmpty());

    // Beyond the flat, towards the sign: a clear gap, then the sign over it.
    const bool above = isAlta(StaffLayout::place(midi, clef, Spelling::Flat).ottava);
    const int gap = qCeil(0.25 * space);
    const QRect clear = above ? QRect(flat.left() - 1, flat.top() - gap, flat.width() + 2, gap)
                              : QRect(flat.left() - 1, flat.bottom() + 1, flat.width() + 2, gap);
    const NewInk all(pictures.empty, pictures.flattened);
    const QRect touching = all.bounds(clear);
    QVERIFY2(touching.isEmpty(), qPrintable(QStringLiteral("ink at %1,%2 next to the flat")
                                                .arg(touching.left())
                                                .arg(touching.top())));
    const QRect beyond =
        above ? QRect(flat.left(), 0, flat.width(), flat.top() - gap)
              : QRect(flat.left(), flat.bottom() + gap + 1, flat.width(), pictures.empty.height());
    QVERIFY(!all.bounds(beyond).isEmpty());
}

QTEST_MAIN(TestStaffOctaveSigns)
#include "tst_staffoctavesigns.moc"
