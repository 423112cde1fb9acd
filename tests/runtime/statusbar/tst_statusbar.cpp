// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/forms/runtimeerror.h"
#include "runtime/statusbar/panellayout.h"
#include "runtime/statusbar/statusbar.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

// Checks the status bar at two levels: the plain functions that share out panel widths and form
// the clock's text, and real bars with panels added to them. The width and clock tests feed in
// tables of values and compare the results. The widget tests add panels, show or resize the
// window, change text or font, and then compare geometry. Where a layout is only requested by such
// a change, the test delivers that request itself before it measures.
Q_DECLARE_METATYPE(QList<PanelMeasure>)

class TestStatusBar : public QObject
{
    Q_OBJECT

private slots:
    void panelWidths_data();
    void panelWidths();
    void timeFormatDropsSeconds_data();
    void timeFormatDropsSeconds();
    void everyLocaleClockHasHoursAndMinutesOnly();
    void mainWindowPanelsAtTheirLaidOutWidths();
    void docksAlongTheBottomAtFullWidth();
    void contentsPanelFollowsItsTextAndFont();
    void panelsAreCountedFromOne();
    void clockPanelsShowTheLocalesShortForms();
};

void TestStatusBar::panelWidths_data()
{
    // A PanelMeasure holds, in this order, how the panel sizes itself, its set width, its smallest
    // width and the width its text needs, the widths in pixels.
    QTest::addColumn<QList<PanelMeasure>>("panels");
    QTest::addColumn<int>("available");
    QTest::addColumn<QList<int>>("widths");

    using A = PanelAutoSize;
    const PanelMeasure spring{A::Spring, 554, 96, 0};
    const PanelMeasure fixed{A::None, 96, 96, 40};
    const PanelMeasure fixedLongText{A::None, 96, 96, 300};
    const PanelMeasure shortText{A::Contents, 96, 96, 40};
    const PanelMeasure longText{A::Contents, 96, 96, 130};

    // The other three take 3 * 96 = 288 of the 842 pixels, which leaves 554 for the spring.
    QTest::newRow("spring takes the rest")
        << QList{spring, fixed, shortText, shortText} << 842 << QList{554, 96, 96, 96};
    // The text needs 130, more than the smallest width of 96, so the spring gets 600 - 96 - 130 =
    // 374.
    QTest::newRow("contents wider than its smallest width")
        << QList{spring, fixed, longText} << 600 << QList{374, 96, 130};
    // 150 - 2 * 96 is less than nothing, yet the spring keeps its 96. The widths then add up to
    // 288, more than is available.
    QTest::newRow("spring never below its smallest width")
        << QList{spring, fixed, shortText} << 150 << QList{96, 96, 96};
    // 397 - 96 = 301 pixels for two springs: 150 each, and the one left over goes to the first.
    QTest::newRow("two springs share, odd pixel first")
        << QList{spring, spring, fixed} << 397 << QList{151, 150, 96};
    QTest::newRow("fixed keeps its width while its text fits") << QList{fixed} << 10 << QList{96};
    QTest::newRow("fixed widens to show its whole text")
        << QList{fixedLongText} << 10 << QList{300};
    const PanelMeasure springLongText{A::Spring, 554, 96, 200};
    // Only 250 - 96 = 154 pixels are left, but the text needs 200, so the text decides.
    QTest::newRow("spring widens to show its whole text")
        << QList{springLongText, fixed} << 250 << QList{200, 96};
}

void TestStatusBar::panelWidths()
{
    QFETCH(QList<PanelMeasure>, panels);
    QFETCH(int, available);
    QFETCH(QList<int>, widths);
    QCOMPARE(layoutPanels(panels, available), widths);
}

void TestStatusBar::timeFormatDropsSeconds_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("time");
    QTest::newRow("C") << "C"
                       << "18:24";
    QTest::newRow("en_US") << "en_US"
                           << "6:24 PM";
    QTest::newRow("de_DE") << "de_DE"
                           << "18:24";
}

void TestStatusBar::timeFormatDropsSeconds()
{
    QFETCH(QString, locale);
    QFETCH(QString, time);
    const QDateTime evening(QDate(2003, 6, 30), QTime(18, 24, 51));
    // Newer locale data puts a narrow no-break space (U+202F) before "PM". It is turned into a
    // plain space, so that the expected text holds with either.
    QCOMPARE(StatusPanel::clockText(StatusPanel::Style::Time, evening, QLocale(locale))
                 .replace(QChar(0x202F), QLatin1Char(' ')),
             time);
}

void TestStatusBar::everyLocaleClockHasHoursAndMinutesOnly()
{
    const QTime time(18, 24, 51);
    // With any language, script and country this goes through all the locales Qt knows, including
    // those that do not write Latin digits.
    for (const QLocale &locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry)) {
        const QString format = StatusPanel::timeFormat(locale);
        const QString shown = locale.toString(time, format);
        QVERIFY2(!format.contains(u's') && format.contains(u'm') &&
                     format.contains(QRegularExpression(QStringLiteral("[hH]"))),
                 qPrintable(locale.name() + QStringLiteral(": ") + format));
        // The locale writes 51 in its own digits, so seconds are found in any script. Neither
        // 18:24 nor 6:24 contains 51, so a match can only come from the seconds.
        QVERIFY2(!shown.contains(locale.toString(51)),
                 qPrintable(locale.name() + QStringLiteral(": ") + shown));
        // Taking the seconds out of a format must not leave a blank at either end.
        QCOMPARE(format, format.trimmed());
    }
}

void TestStatusBar::mainWindowPanelsAtTheirLaidOutWidths()
{
    QWidget host;
    host.resize(867, 407);
    StatusBar bar(&host);
    using Style = StatusPanel::Style;
    // 8310 and 1440 are 15 times the 554 and 96 pixels of the first row in panelWidths_data().
    // Width() gives the panel's width back in this larger unit.
    bar.addPanel(Style::Text, PanelAutoSize::Spring, 8310, 1440, QStringLiteral("Note"));
    bar.addPanel(Style::Text, PanelAutoSize::None, 1440, 1440, QStringLiteral("Midi Note"));
    bar.addPanel(Style::Date, PanelAutoSize::Contents, 1440, 1440);
    bar.addPanel(Style::Time, PanelAutoSize::Contents, 1440, 1440);
    host.show();

    QCOMPARE(bar.panel(1).Width(), 8310.0);
    QCOMPARE(bar.panel(2).Width(), 1440.0);
    // The date and time panels grow with their text, which depends on locale and font, so only the
    // lower bound is fixed.
    QVERIFY(bar.panel(3).Width() >= 1440.0);
    QVERIFY(bar.panel(4).Width() >= 1440.0);
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(bar.panel(i).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(bar.panel(i).frameShadow(), QFrame::Sunken);
        QVERIFY(bar.panel(i).isVisible());
    }
    // A long note text does not push the fixed panels aside.
    bar.panel(1).setText(QStringLiteral("Note: G#/Ab (Octave 2729)"));
    // right() is the last pixel inside the panel, so + 3 means a gap of two pixels: a panel at 0
    // that is 554 wide ends at 553, and the next starts at 556.
    QCOMPARE(bar.panel(2).x(), bar.panel(1).geometry().right() + 3);
}

void TestStatusBar::docksAlongTheBottomAtFullWidth()
{
    QWidget host;
    host.resize(867, 407);
    StatusBar bar(&host);
    host.show();
    // 18 pixels, or as tall as the font's line and the bevels if that is more.
    const int height = std::max(18, bar.fontMetrics().height() + 2);
    QCOMPARE(bar.geometry(), QRect(0, 407 - height, 867, height));
    // Nothing is called on the bar: it has to follow the window's new size by itself.
    host.resize(500, 60);
    QCOMPARE(bar.geometry(), QRect(0, 60 - height, 500, height));
    QFont large = bar.font();
    large.setPointSize(20);
    bar.setFont(large);
    QVERIFY(bar.height() > 30);
    // The bar has grown with its font, so its own height is used here. Its lower edge must stay at
    // 60, which means that it grew upwards.
    QCOMPARE(bar.geometry(), QRect(0, 60 - bar.height(), 500, bar.height()));
}

void TestStatusBar::contentsPanelFollowsItsTextAndFont()
{
    // A panel keeps the width of the text it last measured; a new text or a new font must
    // still give it the width of what it shows.
    QWidget host;
    host.resize(867, 407);
    StatusBar bar(&host);
    // The smallest width is kept tiny, so that the text and not this limit decides how wide the
    // panel is.
    bar.addPanel(StatusPanel::Style::Text, PanelAutoSize::Contents, 15, 15, QStringLiteral("C"));
    host.show();
    // Delivers waiting layout requests at once. Without it the widths below could still be those
    // from before the change, as no event loop runs between the steps.
    const auto settle = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); };
    settle();
    const int narrow = bar.panel(1).width();
    const QString longText = QStringLiteral("Note: G#/Ab (Octave 2729)");
    bar.panel(1).setText(longText);
    settle();
    const int wide = bar.panel(1).width();
    // Half the text's advance is a loose bound that leaves room for differences in font and
    // margins.
    QVERIFY(wide > narrow + bar.fontMetrics().horizontalAdvance(longText) / 2);
    bar.panel(1).setText(QStringLiteral("C"));
    settle();
    // The panel must shrink again as well as grow, and to exactly the earlier width.
    QCOMPARE(bar.panel(1).width(), narrow);
    bar.panel(1).setText(longText);
    settle();
    QCOMPARE(bar.panel(1).width(), wide);
    QFont large = bar.font();
    large.setPointSizeF(large.pointSizeF() * 2);
    bar.setFont(large);
    settle();
    // The font is twice as large, but margins need not double with it, so half as wide again is
    // enough.
    QVERIFY(bar.panel(1).width() > wide + wide / 2);
}

void TestStatusBar::panelsAreCountedFromOne()
{
    StatusBar bar(nullptr);
    bar.addPanel(StatusPanel::Style::Text, PanelAutoSize::None, 1440, 1440, QStringLiteral("one"));
    bar.addPanel(StatusPanel::Style::Text, PanelAutoSize::None, 1440, 1440, QStringLiteral("two"));
    QCOMPARE(bar.panel(1).text(), QStringLiteral("one"));
    QCOMPARE(bar.panel(2).text(), QStringLiteral("two"));
    // With two panels, 0 and 3 are the nearest indexes outside on either side. Each must raise; a
    // call that returns reaches QFAIL.
    for (int outside : {0, 3}) {
        try {
            bar.panel(outside);
            QFAIL("an index outside 1..count must raise");
        } catch (const RuntimeError &error) {
            QCOMPARE(error.number(), 35600);
        }
    }
}

void TestStatusBar::clockPanelsShowTheLocalesShortForms()
{
    StatusBar bar(nullptr);
    // Set before the panels are added, as their texts are read straight afterwards, without the
    // bar being shown.
    bar.setLocale(QLocale(QStringLiteral("en_US")));
    // The panels read the clock somewhere between before and after. If the minute or the day turns
    // in that time, say from 10:59 to 11:00, the text may match either end, so both are accepted.
    const QDateTime before = QDateTime::currentDateTime();
    StatusPanel &date = bar.addPanel(StatusPanel::Style::Date, PanelAutoSize::Contents, 1440, 1440);
    StatusPanel &time = bar.addPanel(StatusPanel::Style::Time, PanelAutoSize::Contents, 1440, 1440);
    const QDateTime after = QDateTime::currentDateTime();
    const QLocale us(QStringLiteral("en_US"));
    QVERIFY(date.text() == us.toString(before.date(), QLocale::ShortFormat) ||
            date.text() == us.toString(after.date(), QLocale::ShortFormat));
    QVERIFY(time.text() == StatusPanel::clockText(StatusPanel::Style::Time, before, us) ||
            time.text() == StatusPanel::clockText(StatusPanel::Style::Time, after, us));
}

QTEST_MAIN(TestStatusBar)
#include "tst_statusbar.moc"
