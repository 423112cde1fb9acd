// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/pitch/pitch.h"
#include "music/staff/engravingcolumn.h"
#include "practice/view/grandstafflayout.h"
#include "practice/view/grandstaffview.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using StaffLayout::Clef;

namespace {

// Printed music's order and places of the signs, as notes on each staff.
const QList<int> TrebleSharps{77, 72, 79, 74, 69}; // F5 C5 G5 D5 A4
const QList<int> TrebleFlats{71, 76, 69, 74, 67};  // B4 E5 A4 D5 G4
const QList<int> BassSharps{53, 48, 55, 50, 45};   // F3 C3 G3 D3 A2
const QList<int> BassFlats{47, 52, 45, 50, 43};    // B2 E3 A2 D3 G2

QImage picture(GrandStaffView &view, qreal ratio)
{
    QImage image(view.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    view.render(&image);
    return image;
}

// The rows, top to bottom, where `after` has ink `before` lacks in a box of device pixels.
std::pair<int, int> newInkRows(const QImage &before, const QImage &after, QRect box)
{
    box &= after.rect();
    int top = -1, bottom = -1;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    }
    return {top, bottom};
}

} // namespace

// The key signatures as drawn: each sign at its place on each clef, as printed music writes
// them, found in the pixels at 1x and 2x.
class TestKeySignaturePicture : public QObject
{
    Q_OBJECT

private slots:
    void signsStandWhereMusicPrintsThem_data();
    void signsStandWhereMusicPrintsThem();
};

void TestKeySignaturePicture::signsStandWhereMusicPrintsThem_data()
{
    QTest::addColumn<int>("signature");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 2.0}) {
        for (const int signature : {5, -5, 2, -3}) {
            QTest::addRow("%d %s at %gx", qAbs(signature), signature > 0 ? "sharps" : "flats",
                          ratio)
                << signature << ratio;
        }
    }
}

void TestKeySignaturePicture::signsStandWhereMusicPrintsThem()
{
    QFETCH(int, signature);
    QFETCH(qreal, ratio);
    GrandStaffView view;
    view.setLedgerLines(2);
    view.resize(420, 300);
    const QImage plain = picture(view, ratio);
    view.setKeySignature(signature);
    const QImage signed_ = picture(view, ratio);

    const GrandStaffLayout &layout = view.layout();
    const qreal space = layout.space() * ratio;
    // Each sign's columns of pixels, from the engraving: the signs of the treble come first.
    QList<QRectF> boxes;
    for (const Engraving::Glyph &glyph : layout.engraved().glyphs) {
        if (glyph.kind == Engraving::Kind::KeySign)
            boxes << layout.box(glyph.box);
    }
    const int count = qAbs(signature);
    QCOMPARE(boxes.size(), 2 * count);
    // The treble's signs above the middle between the staves, the bass's below it.
    const int middle = qRound((layout.y(0, 0) + layout.y(1, 8)) / 2 * ratio);
    for (const Clef clef : {Clef::Treble, Clef::Bass}) {
        const bool treble = clef == Clef::Treble;
        const QList<int> notes = signature > 0 ? (treble ? TrebleSharps : BassSharps)
                                               : (treble ? TrebleFlats : BassFlats);
        for (int i = 0; i <= count; ++i) {
            const QRectF sign = boxes.at(treble ? std::min(i, count - 1)
                                                : count + std::min(i, count - 1));
            // After the last sign, a space of nothing.
            const int left = qCeil((i == count ? sign.right() + 0.1 * layout.space()
                                                : sign.left()) *
                                   ratio);
            const int right = qFloor((i == count ? sign.right() + layout.space() : sign.right()) *
                                     ratio);
            const QRect band = treble ? QRect(QPoint(left, 0), QPoint(right, middle))
                                      : QRect(QPoint(left, middle), QPoint(right, 100000));
            const auto [top, bottom] = newInkRows(plain, signed_, band);
            const QByteArray where = QStringLiteral("%1 sign %2")
                                         .arg(treble ? QStringLiteral("treble") : "bass")
                                         .arg(i + 1)
                                         .toLatin1();
            if (i == count) {
                QVERIFY2(top < 0, where.constData());
                continue;
            }
            QVERIFY2(top >= 0, where.constData());
            const int midi = notes.at(i);
            const qreal y =
                layout.y(treble ? 0 : 1, StaffLayout::place(midi, clef).position) * ratio;
            // A sharp is centred on its line or space; a flat's bowl sits on it, its foot a
            // little below. Half a space off is another place.
            const qreal found = signature > 0 ? (top + bottom) / 2.0
                                              : bottom - Engraving::Sizes::FlatFoot * space;
            QVERIFY2(qAbs(found - y) < 0.25 * space,
                     qPrintable(QStringLiteral("%1 at %2, not %3 (space %4)")
                                    .arg(QString::fromLatin1(where))
                                    .arg(found)
                                    .arg(y)
                                    .arg(space)));
        }
    }
}

QTEST_MAIN(TestKeySignaturePicture)
#include "tst_keysignaturepicture.moc"
