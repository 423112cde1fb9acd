// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/pictures.h"

#include <QImageReader>
#include <QSet>
#include <QTest>

namespace {

QSet<QRgb> coloursOf(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return colours;
}

} // namespace

// The pictures at 1x and 2x: the same logical size and colours, the detail of the screen.
class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void pianoKeepsItsLogicalSize_data();
    void pianoKeepsItsLogicalSize();
    void pianoAt2xIsTheSamePictureInTheSameColours();
    void windowIconAt2xIsDrawnNotEnlarged();
};

void TestPictures::pianoKeepsItsLogicalSize_data()
{
    QTest::addColumn<qreal>("screenRatio");
    QTest::addColumn<QSize>("devicePixels");

    QTest::newRow("1x") << 1.0 << QSize(114, 118);
    QTest::newRow("1.5x") << 1.5 << QSize(228, 236);
    QTest::newRow("2x") << 2.0 << QSize(228, 236);
}

void TestPictures::pianoKeepsItsLogicalSize()
{
    QFETCH(qreal, screenRatio);
    QFETCH(QSize, devicePixels);

    const QPixmap piano = Pictures::piano(screenRatio);
    QCOMPARE(piano.size(), devicePixels);
    QCOMPARE(piano.deviceIndependentSize(), QSizeF(114, 118));
    QVERIFY(!piano.hasAlpha());
}

void TestPictures::pianoAt2xIsTheSamePictureInTheSameColours()
{
    const QImage small = Pictures::piano(1).toImage();
    const QImage large = Pictures::piano(2).toImage();
    const QSet<QRgb> colours = coloursOf(small);
    QCOMPARE(colours.size(), 8);
    QVERIFY(colours.contains(qRgb(236, 233, 216))); // the beige background
    QVERIFY(coloursOf(large).subtract(colours).isEmpty());

    // Each pixel of the small picture is the colour of one of the four it became, but where
    // the drawing's edges fall between pixels.
    int matching = 0;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            const QRgb colour = small.pixel(x, y);
            matching += large.pixel(2 * x, 2 * y) == colour ||
                        large.pixel(2 * x + 1, 2 * y) == colour ||
                        large.pixel(2 * x, 2 * y + 1) == colour ||
                        large.pixel(2 * x + 1, 2 * y + 1) == colour;
        }
    }
    QVERIFY2(matching > 0.9 * small.width() * small.height(),
             qPrintable(QString::number(matching)));
}

void TestPictures::windowIconAt2xIsDrawnNotEnlarged()
{
    const QIcon icon = Pictures::windowIcon();
    // The bitmap as it stands at 1x: black on a transparent background.
    const QImage bitmap = icon.pixmap(QSize(32, 32), 1.0).toImage();
    QCOMPARE(bitmap.size(), QSize(32, 32));
    QCOMPARE(bitmap,
             QImage(QStringLiteral(":/resources/solvario.ico")).convertToFormat(bitmap.format()));

    // At 2x the drawing itself, rendered at 64 x 64.
    QImageReader reader(QStringLiteral(":/resources/solvario-icon.svg"));
    reader.setScaledSize(QSize(64, 64));
    const QImage drawing = reader.read();
    QVERIFY2(!drawing.isNull(), qPrintable(reader.errorString()));
    const QPixmap large = icon.pixmap(QSize(32, 32), 2.0);
    QCOMPARE(large.deviceIndependentSize(), QSizeF(32, 32));
    const QImage image = large.toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(64, 64));
    const QImage expected = drawing.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            QVERIFY(qAbs(qAlpha(image.pixel(x, y)) - qAlpha(expected.pixel(x, y))) <= 8);
    }
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
