#include "practice/view/practicecolours.h"

#include <QPalette>
#include <QTest>
#include <cmath>

namespace {

// WCAG 2 contrast between two colours, 1 to 21.
double luminance(const QColor &colour)
{
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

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
    QFETCH(QPalette, palette);
    const QColor window = palette.color(QPalette::Window);
    // Large glyphs (noteheads) need 3:1.
    QVERIFY2(contrast(PracticeColours::right(palette), window) >= 3.0,
             qPrintable(QString::number(contrast(PracticeColours::right(palette), window))));
    QVERIFY(contrast(PracticeColours::wrong(palette), window) >= 3.0);
    for (double t = 0; t <= 1.0; t += 0.125)
        QVERIFY2(contrast(PracticeColours::scale(t, palette), window) >= 3.0,
                 qPrintable(QString::number(t)));
    // Red and green tell apart by more than hue: a red-green blind eye sees lightness.
    QVERIFY(PracticeColours::right(palette) != PracticeColours::wrong(palette));
    QVERIFY(PracticeColours::scale(0, palette).hslHue() < 10);
    QVERIFY(qAbs(PracticeColours::scale(1, palette).hslHue() - 120) < 10);
    // "Nothing yet" is quieter than the ink but still seen.
    const double none = contrast(PracticeColours::none(palette), window);
    QVERIFY(none > 1.3 && none < contrast(palette.color(QPalette::WindowText), window));
}

void TestPracticeColours::hintReadsOnIvoryAndEbony()
{
    QVERIFY(contrast(PracticeColours::hint(), QColor(0xff, 0xff, 0xf0)) >= 2.0);
    QVERIFY(contrast(PracticeColours::hint(), QColor(0x10, 0x10, 0x10)) >= 3.0);
}

QTEST_APPLESS_MAIN(TestPracticeColours)
#include "tst_practicecolours.moc"
