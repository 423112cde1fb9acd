// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/keyboard/contrast.h"

#include <QTest>

// Contrast as the accessibility guidelines measure it, and ink chosen to reach it.
class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void ratioOfTwoColours_data();
    void ratioOfTwoColours();
    void inkReadsOnEveryBackground_data();
    void inkReadsOnEveryBackground();
};

void TestContrast::ratioOfTwoColours_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // The measure divides the lighter luminance plus 0.05 by the darker plus 0.05, here 1.05 /
    // 0.05 = 21. The next row swaps the two colours and expects the same figure.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same colour") << QColor(0x30, 0x8c, 0xc6) << QColor(0x30, 0x8c, 0xc6) << 1.0;
    // The guidelines' own worked figures.
    QTest::newRow("#777 on white, just short of 4.5")
        << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("#767676 on white, just enough")
        << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
}

void TestContrast::ratioOfTwoColours()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // The expected figures are rounded to two decimals, hence the tolerance of 0.01. It is still
    // narrow enough to keep 4.48 and 4.54 on their own sides of 4.5.
    QVERIFY2(qAbs(Contrast::ratio(a, b) - ratio) < 0.01,
             qPrintable(QString::number(Contrast::ratio(a, b))));
}

void TestContrast::inkReadsOnEveryBackground_data()
{
    QTest::addColumn<QColor>("dark");
    QTest::addColumn<QColor>("light");
    QTest::newRow("black and white") << QColor(Qt::black) << QColor(Qt::white);
    QTest::newRow("a dark theme's pair") << QColor(0x2b, 0x2b, 0x2b) << QColor(0xee, 0xee, 0xee);
    QTest::newRow("two greys near the middle")
        << QColor(0x60, 0x60, 0x60) << QColor(0xa0, 0xa0, 0xa0);
}

void TestContrast::inkReadsOnEveryBackground()
{
    QFETCH(QColor, dark);
    QFETCH(QColor, light);
    // Every grey, and every hue at three lightnesses.
    QList<QColor> backgrounds;
    // Steps of 5 include both 0 and 255 and give 52 greys. With the 24 hues at three lightnesses
    // that makes 124 backgrounds, each tried with two minimums.
    for (int grey = 0; grey < 256; grey += 5)
        backgrounds << QColor(grey, grey, grey);
    for (int hue = 0; hue < 360; hue += 15)
        for (int lightness : {64, 128, 192})
            backgrounds << QColor::fromHsl(hue, 200, lightness);
    for (const QColor &background : backgrounds) {
        for (const double minimum : {Contrast::ForText, 7.0}) {
            const QColor ink = Contrast::legibleInk(background, dark, light, 0.3, minimum);
            // Black and white are equally strong where the background's luminance plus 0.05 is the
            // root of 1.05 × 0.05, about 0.229. Each then reaches 1.05 / 0.229 = 4.58, the worst
            // case, so a request for 7 is held to 4.58 here.
            const double reached = Contrast::ratio(ink, background);
            // Black or white reach 4.58 on anything; 7 is not always within reach.
            QVERIFY2(reached >= std::min(minimum, 4.58),
                     qPrintable(QStringLiteral("%1 on %2: %3")
                                    .arg(ink.name(), background.name())
                                    .arg(reached)));
        }
    }
    // Where the pair reads well, the ink is one of them, softened towards the background.
    const QColor onWhite = Contrast::legibleInk(Qt::white, dark, light, 0.3);
    // Black (21) and #2b2b2b (about 14) pass this condition. #606060 reaches about 6.3 on white,
    // so the row of middle greys skips the softening checks.
    if (Contrast::ratio(dark, Qt::white) >= 10) {
        QVERIFY(onWhite != dark);
        QVERIFY(onWhite.lightness() > dark.lightness());
    }
}

// QColor arithmetic needs no application object, so the test runs without one.
QTEST_APPLESS_MAIN(TestContrast)
#include "tst_contrast.moc"
