// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/placementrules.h"
#include "settings/settingtext.h"
#include "tests/settings/middlectable.h"

#include <QRandomGenerator>
#include <QTest>
#include <cfloat>
#include <cmath>
#include <cstring>

// Lets an optional number be a column of a data table, where an empty optional stands for text
// that is not a number.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<float>)

class TestSettingText : public QObject
{
    Q_OBJECT

private slots:
    void singleIsWrittenAsItsShortestDecimal_data();
    void singleIsWrittenAsItsShortestDecimal();
    void everySingleReadsBackExactly();
    void textReadsAsNumber_data();
    void textReadsAsNumber();
    void halvesRoundToEven_data();
    void halvesRoundToEven();
    void bothReadersOfMiddleC_data();
    void bothReadersOfMiddleC();
    void windowNoScreenShowsIsBroughtBack_data();
    void windowNoScreenShowsIsBroughtBack();
    void titleBarIsBroughtWithinReach_data();
    void titleBarIsBroughtWithinReach();
    void positionIsKeptOnlyWherePlatformPlacesWindows_data();
    void positionIsKeptOnlyWherePlatformPlacesWindows();
};

void TestSettingText::singleIsWrittenAsItsShortestDecimal_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole number") << 13170.0f << "13170";
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("negative") << -15.0f << "-15";
    QTest::newRow("half") << 22.5f << "22.5";
    // As a double this float is about 0.10000000149. The text must be the fewest digits that still
    // read back as the same float, not the digits of the widened value.
    QTest::newRow("tenth, shortest") << 0.1f << "0.1";
    // Eight digits are needed here: 0.3333333 would read back as a neighbouring float.
    QTest::newRow("third, shortest") << 1.0f / 3.0f << "0.33333334";
    QTest::newRow("a million") << 1e6f << "1000000";
    QTest::newRow("large, no exponent") << 1e10f << "10000000000";
    // Very large and very small values are spelled out in full, without an exponent, although the
    // reader accepts one.
    QTest::newRow("small, no exponent") << 1e-5f << "0.00001";
}

void TestSettingText::singleIsWrittenAsItsShortestDecimal()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(SettingText::fromSingle(value), text);
}

void TestSettingText::everySingleReadsBackExactly()
{
    // The extremes, every pixel position in twips, and a spread of arbitrary bit patterns.
    QList<float> values{FLT_MAX, -FLT_MAX, FLT_MIN, FLT_TRUE_MIN, -FLT_TRUE_MIN, 16777217.0f};
    // At 15 twips to a pixel this covers whole and half pixels from -5000 to 5000, which makes
    // 20002 values. The multiples of 7.5 are all exact in a float.
    for (int pixel = -5000; pixel <= 5000; ++pixel)
        values << pixel * 15.0f << pixel * 15.0f + 7.5f;
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    // Counts accepted values, not attempts: bit patterns that are infinite or not a number are
    // thrown away, since the reader refuses such text.
    while (values.size() < 200000) {
        const quint32 bits = random.generate();
        float value;
        // Copying the bytes is the defined way to view an integer's bits as a float; a pointer
        // cast would break the aliasing rules.
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value))
            values << value;
    }
    for (float value : std::as_const(values)) {
        const QString text = SettingText::fromSingle(value);
        const std::optional<float> back = SettingText::toSingle(text);
        // Compares bits and not values, so a zero that lost its sign would fail, where == would
        // let it pass. The optional is tested first because an empty one must not be dereferenced.
        QVERIFY2(back && std::memcmp(&*back, &value, sizeof value) == 0, qPrintable(text));
    }
}

void TestSettingText::textReadsAsNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("number");
    const std::optional<double> none;
    QTest::newRow("whole") << "13170" << std::optional(13170.0);
    QTest::newRow("negative") << "-15" << std::optional(-15.0);
    QTest::newRow("fraction") << "22.5" << std::optional(22.5);
    QTest::newRow("leading point") << ".5" << std::optional(0.5);
    QTest::newRow("plus sign") << "+4" << std::optional(4.0);
    QTest::newRow("blanks around") << "  7 " << std::optional(7.0);
    QTest::newRow("exponent") << "1e3" << std::optional(1000.0);
    QTest::newRow("empty") << "" << none;
    QTest::newRow("blank") << "   " << none;
    QTest::newRow("word") << "abc" << none;
    // The whole text has to be a number; a valid beginning is not enough.
    QTest::newRow("digits then word") << "12px" << none;
    // The decimal sign is the point whatever the user's locale, so a file reads the same on every
    // machine. A comma is refused, not taken as a group separator that would give 225.
    QTest::newRow("decimal comma") << "22,5" << none;
    QTest::newRow("group separator") << "13,170" << none;
    QTest::newRow("two signs") << "+-1" << none;
    QTest::newRow("hexadecimal") << "0x10" << none;
    QTest::newRow("infinity") << "inf" << none;
    QTest::newRow("not a number") << "nan" << none;
    // A double ends near 1.8e308. A larger number is refused instead of becoming infinity, so
    // callers get either a finite value or none.
    QTest::newRow("beyond a double") << "1e400" << none;
    QTest::newRow("sign alone") << "-" << none;
    // These are the Arabic-Indic digits one and two, which Unicode counts as digits but this
    // reader does not.
    QTest::newRow("beyond ASCII digits") << "\u0661\u0662" << none;
    QTest::newRow("inner blank") << "1 2" << none;
}

void TestSettingText::textReadsAsNumber()
{
    QFETCH(QString, text);
    QFETCH(std::optional<double>, number);
    QCOMPARE(SettingText::toNumber(text), number);
}

void TestSettingText::halvesRoundToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::newRow("0.4") << 0.4 << 0.0;
    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("0.6") << 0.6 << 1.0;
    // Halves go to the even neighbour: 1.5 and 2.5 both give 2, where rounding away from zero
    // would give 2 and 3.
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    // The result may be negative zero, which compares equal to 0.0.
    QTest::newRow("-0.5") << -0.5 << 0.0;
    QTest::newRow("-1.5") << -1.5 << -2.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("-2.6") << -2.6 << -3.0;
    // The result is one more than a signed 16-bit integer can hold. It stays a double, so a caller
    // that narrows it has to check the range itself.
    QTest::newRow("32767.5") << 32767.5 << 32768.0;
}

void TestSettingText::halvesRoundToEven()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(SettingText::roundHalfEven(value), rounded);
}

void TestSettingText::bothReadersOfMiddleC_data()
{
    // Each reader's own default stands in for a missing key.
    addMiddleCRows();
}

void TestSettingText::bothReadersOfMiddleC()
{
    QFETCH(QString, stored);
    QFETCH(bool, markedAtStartup);
    QFETCH(bool, checkedInDialog);
    // A null string marks a row without the key, which differs from a key stored with an empty
    // value; isEmpty() would merge the two.
    const bool missing = stored.isNull();
    // The readers are given opposite defaults, "0" at startup and "1" in the dialog, so each has
    // its own expected answer for the same stored text.
    QCOMPARE(SettingText::middleCAtStartup(missing ? QStringLiteral("0") : stored),
             markedAtStartup);
    QCOMPARE(SettingText::middleCAtDialog(missing ? QStringLiteral("1") : stored), checkedInDialog);
}

void TestSettingText::windowNoScreenShowsIsBroughtBack_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("expected");
    // Two screens side by side; the primary one keeps a panel of 30 pixels at its top.
    QTest::newRow("on the primary screen")
        << QRect(100, 100, 878, 465) << QRect(100, 100, 878, 465);
    QTest::newRow("on the second screen")
        << QRect(1500, 100, 878, 465) << QRect(1500, 100, 878, 465);
    // The window ends at x 78 and y 65, so a corner still shows on the first screen, and that is
    // enough for this rule to leave it alone.
    QTest::newRow("partly off, stays")
        << QRect(-800, -400, 878, 465) << QRect(-800, -400, 878, 465);
    // Moved only as far as needed: 1280 - 878 = 402 puts the right edge at the edge of the area,
    // and y stays 100.
    QTest::newRow("wholly off to the right")
        << QRect(5000, 100, 878, 465) << QRect(402, 100, 878, 465);
    QTest::newRow("wholly off above and left")
        << QRect(-2000, -1000, 878, 465) << QRect(0, 30, 878, 465);
    // The second screen ends at y 768, so nothing shows at 900. The window goes to the primary
    // area: x is 1280 - 400 = 880 and y is 30 + 770 - 200 = 600.
    QTest::newRow("below the shorter second screen")
        << QRect(1500, 900, 400, 200) << QRect(880, 600, 400, 200);
    // The size is cut to the area's 1280 by 770 before placing, as 3000 by 2000 could not fit at
    // any position.
    QTest::newRow("too large for the area")
        << QRect(-5000, 0, 3000, 2000) << QRect(0, 30, 1280, 770);
}

void TestSettingText::windowNoScreenShowsIsBroughtBack()
{
    QFETCH(QRect, window);
    QFETCH(QRect, expected);
    const QList<QRect> screens{QRect(0, 0, 1280, 800), QRect(1280, 0, 1024, 768)};
    // Visibility is judged against the whole screens, but a lost window is brought back into the
    // primary area without its panel.
    QCOMPARE(PlacementRules::reachable(window, screens, QRect(0, 30, 1280, 770)), expected);
}

void TestSettingText::titleBarIsBroughtWithinReach_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("expected");
    // The screens and panels of windowNoScreenShowsIsBroughtBack; title bars 30 pixels tall,
    // at least 100 pixels of one to grab.
    QTest::newRow("on the primary screen")
        << QRect(100, 100, 878, 465) << QRect(100, 100, 878, 465);
    QTest::newRow("just below the panel") << QRect(0, 30, 878, 465) << QRect(0, 30, 878, 465);
    // Exactly at the limit: -778 + 878 leaves 100 pixels on screen. The rows at -800 keep only 78
    // and are moved to this x.
    QTest::newRow("partly off to the left, enough title bar left")
        << QRect(-778, 100, 878, 465) << QRect(-778, 100, 878, 465);
    // The second screen ends at 1280 + 1024 = 2304, and 2304 - 2204 is again exactly 100.
    QTest::newRow("partly off to the right, enough title bar left")
        << QRect(2204, 100, 878, 465) << QRect(2204, 100, 878, 465);
    QTest::newRow("partly off below, title bar on screen")
        << QRect(100, 740, 878, 465) << QRect(100, 740, 878, 465);
    QTest::newRow("across both screens") << QRect(900, 100, 878, 465) << QRect(900, 100, 878, 465);
    QTest::newRow("title bar under the panel")
        << QRect(100, 10, 878, 465) << QRect(100, 30, 878, 465);
    QTest::newRow("a Wayland session's frame, less its margins")
        << QRect(-3, -30, 878, 465) << QRect(-3, 30, 878, 465);
    // The second screen has no panel, so the top allowed there is 0 and not 30.
    QTest::newRow("title bar above the second screen")
        << QRect(1500, -200, 400, 465) << QRect(1500, 0, 400, 465);
    QTest::newRow("title bar above the top and mostly off to the left")
        << QRect(-800, -400, 878, 465) << QRect(-778, 30, 878, 465);
    QTest::newRow("too little title bar off to the left")
        << QRect(-800, 100, 878, 465) << QRect(-778, 100, 878, 465);
    QTest::newRow("too little title bar off to the right")
        << QRect(2250, 100, 878, 465) << QRect(2204, 100, 878, 465);
    // The whole bar must fit above the bottom edge: 800 - 30 = 770. On the second screen the same
    // sum is 768 - 30 = 738.
    QTest::newRow("title bar below the bottom")
        << QRect(100, 790, 878, 465) << QRect(100, 770, 878, 465);
    QTest::newRow("title bar below the shorter second screen")
        << QRect(1500, 760, 400, 200) << QRect(1500, 738, 400, 200);
    // A window of 60 pixels cannot show 100, so its full width is what has to be in reach: 1220 +
    // 60 just meets the edge at 1280.
    QTest::newRow("narrower than the strip, wholly in")
        << QRect(1220, 100, 60, 200) << QRect(1220, 100, 60, 200);
    // Each screen holds 30 of the 60 pixels. The tie goes to the first area in the list, so x
    // becomes 1280 - 60 = 1220.
    QTest::newRow("narrower than the strip, split between screens: onto the first")
        << QRect(1250, 100, 60, 200) << QRect(1220, 100, 60, 200);
}

void TestSettingText::titleBarIsBroughtWithinReach()
{
    QFETCH(QRect, window);
    QFETCH(QRect, expected);
    // These are the areas without panels, unlike the full screens of the test above. Their order
    // matters when two of them hold equally much of the title bar.
    const QList<QRect> available{QRect(0, 30, 1280, 770), QRect(1280, 0, 1024, 768)};
    QCOMPARE(PlacementRules::withTitleBarInReach(window, available, 30), expected);
}

void TestSettingText::positionIsKeptOnlyWherePlatformPlacesWindows_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("windowManagement");
    QTest::addColumn<bool>("places");
    QTest::newRow("X11") << "xcb" << true << true;
    QTest::newRow("Wayland") << "wayland" << false << false;
    // The platform's name overrules the capability: Wayland is refused even when window management
    // is reported.
    QTest::newRow("Wayland, should it ever claim window management") << "wayland" << true << false;
    QTest::newRow("Wayland with EGL named") << "wayland-egl" << false << false;
    QTest::newRow("offscreen") << "offscreen" << true << true;
    QTest::newRow("a platform without window management") << "eglfs" << false << false;
}

void TestSettingText::positionIsKeptOnlyWherePlatformPlacesWindows()
{
    QFETCH(QString, platform);
    QFETCH(bool, windowManagement);
    QFETCH(bool, places);
    QCOMPARE(PlacementRules::platformPlacesWindows(platform, windowManagement), places);
}

// No application object is created, as these tests work on plain values and rectangles only.
QTEST_APPLESS_MAIN(TestSettingText)
#include "tst_settingtext.moc"
