// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/practicecolours.h"

#include "music/keyboard/contrast.h"

#include <QPalette>
#include <QTest>
#include <cmath>

namespace {

// The two-argument setColor fills a role for the active, inactive and disabled groups alike, so
// the colours hold whichever group is read.
QPalette palette(const QColor &window, const QColor &text)
{
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    return p;
}

} // namespace

// The drill's colours read on light and dark windows alike.
class TestPracticeColours : public QObject
{
    Q_OBJECT

private slots:
    void readOnTheWindow_data();
    void readOnTheWindow();
    void hintReadsOnIvoryAndEbony();
};

void TestPracticeColours::readOnTheWindow_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << palette(Qt::white, Qt::black);
    QTest::newRow("Debian's default grey") << palette(QColor(0xef, 0xef, 0xef), Qt::black);
    QTest::newRow("dark") << palette(QColor(0x20, 0x22, 0x25), QColor(0xe8, 0xe8, 0xe8));
    QTest::newRow("black") << palette(Qt::black, Qt::white);
}

void TestPracticeColours::readOnTheWindow()
{
    // QFETCH declares a local named palette, which hides the helper function of the same name for
    // the rest of this test.
    QFETCH(QPalette, palette);
    const QColor window = palette.color(QPalette::Window);
    // Large glyphs (noteheads) need 3:1.
    QVERIFY2(Contrast::ratio(PracticeColours::right(palette), window) >= 3.0,
             qPrintable(QString::number(Contrast::ratio(PracticeColours::right(palette), window))));
    QVERIFY(Contrast::ratio(PracticeColours::wrong(palette), window) >= 3.0);
    // An eighth is exact in binary, so the loop takes nine values and ends on 1.0 itself; a step
    // such as 0.1 would drift and miss the end.
    for (double t = 0; t <= 1.0; t += 0.125)
        QVERIFY2(Contrast::ratio(PracticeColours::scale(t, palette), window) >= 3.0,
                 qPrintable(QString::number(t)));
    // Red and green tell apart by more than hue: a red-green blind eye sees lightness.
    QVERIFY(PracticeColours::right(palette) != PracticeColours::wrong(palette));
    // Qt counts hue in degrees with red at 0 and green at 120, so the low end must lie below 10
    // and the high end from 111 to 129.
    QVERIFY(PracticeColours::scale(0, palette).hslHue() < 10);
    QVERIFY(qAbs(PracticeColours::scale(1, palette).hslHue() - 120) < 10);
    // "Nothing yet" is quieter than the ink but still seen.
    const double none = Contrast::ratio(PracticeColours::none(palette), window);
    QVERIFY(none > 1.3 && none < Contrast::ratio(palette.color(QPalette::WindowText), window));
}

void TestPracticeColours::hintReadsOnIvoryAndEbony()
{
    // hint() takes no palette, so one colour has to stand out from both a near-white and a
    // near-black key.
    QVERIFY(Contrast::ratio(PracticeColours::hint(), QColor(0xff, 0xff, 0xf0)) >= 2.0);
    QVERIFY(Contrast::ratio(PracticeColours::hint(), QColor(0x10, 0x10, 0x10)) >= 3.0);
}

QTEST_APPLESS_MAIN(TestPracticeColours)
#include "tst_practicecolours.moc"
