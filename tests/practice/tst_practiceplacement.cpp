// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practiceplacement.h"

#include <QTest>

Q_DECLARE_METATYPE(PracticePlacement::Sizes)

namespace {

using PracticePlacement::Sizes;

// The main window as the program lays it out, with an openbox frame: 878 x 465 outside, its
// keyboard 841 x 85 at (13, 336) within; the practice window's outer sizes side by side and
// one part above the other, on the path's first level: all as measured under Xvfb and openbox.
const QSize Main(878, 465);
const QRect KeyboardInMain(13, 336, 841, 85);
const Sizes Wide{{291, 407}, {858, 414}};
const Sizes Tall{{217, 521}, {562, 578}};

QRect keyboardOf(const QRect &owner)
{
    return KeyboardInMain.translated(owner.topLeft());
}

} // namespace

// Where the practice window first appears, and in what shape: never over the keys, on every
// screen from 1280 x 720 up, wherever the main window is.
class TestPracticePlacement : public QObject
{
    Q_OBJECT

private slots:
    void whereItGoes_data();
    void whereItGoes();
    void neverOverTheKeys_data();
    void neverOverTheKeys();
    void noPlaceCoversAsLittleAsItCan();
    void noPlaceStillShowsItWhole();
    void sizeWithin_data();
    void sizeWithin();
    void widerMayBeLowerBesideTheMainWindow();
    void grownWhereItIs_data();
    void grownWhereItIs();
};

void TestPracticePlacement::whereItGoes_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("main");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<Qt::Orientation>("arrangement");
    QTest::newRow("wide screen: right of the main window, side by side")
        << QRect(0, 0, 1920, 1080) << QPoint(100, 100) << QRect(978, 100, 858, 414)
        << Qt::Horizontal;
    QTest::newRow("main window on the right: left of it")
        << QRect(0, 0, 1920, 1080) << QPoint(1000, 100) << QRect(142, 100, 858, 414)
        << Qt::Horizontal;
    QTest::newRow("main window in the middle of a wide screen: beside it, tall")
        << QRect(0, 0, 1920, 1080) << QPoint(521, 307) << QRect(1399, 307, 521, 578)
        << Qt::Vertical;
    QTest::newRow("1280 x 800, main window centred: side by side above the keys")
        << QRect(0, 0, 1280, 800) << QPoint(201, 167) << QRect(221, 89, 858, 414) << Qt::Horizontal;
    QTest::newRow("1280 x 720, centred: as tall as there is room above the keys")
        << QRect(0, 0, 1280, 720) << QPoint(201, 127) << QRect(221, 49, 858, 414) << Qt::Horizontal;
    QTest::newRow("1280 x 720, main window near the top: narrow, right of the keys")
        << QRect(0, 0, 1280, 720) << QPoint(201, 40) << QRect(1055, 40, 225, 578) << Qt::Vertical;
    QTest::newRow("1280 x 800, main window top left: narrower, right of it")
        << QRect(0, 0, 1280, 800) << QPoint(0, 0) << QRect(878, 0, 402, 578) << Qt::Vertical;
    QTest::newRow("a screen not at the origin") << QRect(1920, 0, 1920, 1080) << QPoint(2020, 100)
                                                << QRect(2898, 100, 858, 414) << Qt::Horizontal;
}

void TestPracticePlacement::whereItGoes()
{
    QFETCH(QRect, screen);
    QFETCH(QPoint, main);
    QFETCH(QRect, frame);
    QFETCH(Qt::Orientation, arrangement);
    const QRect owner(main, Main);
    const PracticePlacement::Place place =
        PracticePlacement::place(Wide, Tall, owner, keyboardOf(owner), screen);
    QCOMPARE(place.frame, frame);
    QCOMPARE(place.arrangement, arrangement);
    QVERIFY(place.clear);
}

void TestPracticePlacement::neverOverTheKeys_data()
{
    // Every common screen from 1280 x 720 up, the main window at its corners, at its edges'
    // middles and in its middle.
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("main");
    const QSize screens[] = {{1280, 720},  {1280, 800},  {1280, 1024}, {1366, 768},
                             {1440, 900},  {1600, 900},  {1680, 1050}, {1920, 1080},
                             {1920, 1200}, {2560, 1440}, {3840, 2160}};
    for (const QSize &size : screens) {
        const int right = size.width() - Main.width(), bottom = size.height() - Main.height();
        const QPoint places[] = {{0, 0},
                                 {right, 0},
                                 {0, bottom},
                                 {right, bottom},
                                 {right / 2, bottom / 2},
                                 {right / 2, 0},
                                 {right / 2, bottom},
                                 {0, bottom / 2},
                                 {right, bottom / 2},
                                 {400, bottom / 2}};
        for (const QPoint &main : places)
            QTest::addRow("%dx%d, main at %d,%d", size.width(), size.height(), main.x(), main.y())
                << QRect(QPoint(0, 0), size) << main;
    }
}

void TestPracticePlacement::neverOverTheKeys()
{
    QFETCH(QRect, screen);
    QFETCH(QPoint, main);
    const QRect owner(main, Main);
    const QRect keyboard = keyboardOf(owner);
    const PracticePlacement::Place place =
        PracticePlacement::place(Wide, Tall, owner, keyboard, screen);
    QVERIFY(place.clear);
    QVERIFY2(!place.frame.intersects(keyboard), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                               .arg(place.frame.x())
                                                               .arg(place.frame.y())
                                                               .arg(place.frame.width())
                                                               .arg(place.frame.height())));
    QVERIFY(screen.contains(place.frame));
    const Sizes &sizes = place.arrangement == Qt::Horizontal ? Wide : Tall;
    QVERIFY(place.frame.width() >= sizes.least.width());
    QVERIFY(place.frame.height() >= sizes.least.height());
}

void TestPracticePlacement::noPlaceCoversAsLittleAsItCan()
{
    // A screen smaller than the program is made for: the window still shows, over as little
    // of the keyboard as it can.
    const QRect screen(0, 0, 1024, 600);
    const QRect owner(QPoint(73, 60), Main);
    const PracticePlacement::Place place =
        PracticePlacement::place(Wide, Tall, owner, keyboardOf(owner), screen);
    QVERIFY(!place.clear);
    QVERIFY(screen.contains(place.frame));
    const QRect covered = place.frame & keyboardOf(owner);
    QVERIFY(covered.width() * covered.height() < Wide.least.width() * KeyboardInMain.height());
}

void TestPracticePlacement::noPlaceStillShowsItWhole()
{
    // Many choices at a large font: too tall for the screen one part above the other, too wide
    // beside the main window side by side. Covering some keys beats hanging off the screen.
    const QRect screen(0, 0, 1280, 800);
    const QRect owner(QPoint(0, 0), Main);
    const Sizes wide{{1000, 520}, {1100, 560}}, tall{{360, 907}, {420, 950}};
    const PracticePlacement::Place place =
        PracticePlacement::place(wide, tall, owner, keyboardOf(owner), screen);
    QVERIFY(!place.clear);
    QVERIFY(screen.contains(place.frame));
    QCOMPARE(place.arrangement, Qt::Horizontal);
    QCOMPARE(place.frame.size(), wide.least);
}

namespace {

// Texts that wrap: two pixels wider, one lower.
int wrapping(int width)
{
    return 834 - (width - 217) / 2;
}

} // namespace

void TestPracticePlacement::sizeWithin_data()
{
    QTest::addColumn<bool>("wraps");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("size");
    QTest::newRow("room enough: as it would like, lower at that width")
        << true << QSize(1000, 1000) << QSize(304, 800);
    QTest::newRow("narrower room: as wide as the room, and higher")
        << true << QSize(250, 1000) << QSize(250, 818);
    QTest::newRow("room narrower than the least: the least")
        << true << QSize(200, 1000) << QSize(217, 834);
    QTest::newRow("low room: never below the least at that width")
        << true << QSize(304, 700) << QSize(304, 791);
    QTest::newRow("texts that do not wrap: the least height at every width")
        << false << QSize(1000, 1000) << QSize(304, 834);
}

void TestPracticePlacement::sizeWithin()
{
    QFETCH(bool, wraps);
    QFETCH(QSize, room);
    QFETCH(QSize, size);
    Sizes sizes{{217, 834}, {304, 800}};
    if (wraps)
        sizes.leastHeightAt = wrapping;
    QCOMPARE(sizes.sizeIn(room), size);
}

void TestPracticePlacement::widerMayBeLowerBesideTheMainWindow()
{
    // One part above the other, too tall for a 1280 x 800 screen at its least width, but low
    // enough a little wider: beside the main window, clear of all of it, rather than side by
    // side over its edge with its choices scrolled.
    const QRect screen(0, 0, 1280, 800);
    const QRect owner(QPoint(0, 0), Main);
    const Sizes wide{{416, 469}, {582, 452}};
    Sizes tall{{217, 834}, {304, 800}, wrapping};
    PracticePlacement::Place place =
        PracticePlacement::place(wide, tall, owner, keyboardOf(owner), screen);
    QVERIFY(place.clear);
    QCOMPARE(place.arrangement, Qt::Vertical);
    QCOMPARE(place.frame, QRect(878, 0, 304, 800));

    // Texts that do not get lower when wider: no room beside it.
    tall.leastHeightAt = nullptr;
    place = PracticePlacement::place(wide, tall, owner, keyboardOf(owner), screen);
    QCOMPARE(place.arrangement, Qt::Horizontal);
    QVERIFY(place.frame.intersects(owner));
    QVERIFY(!place.frame.intersects(keyboardOf(owner)));
}

void TestPracticePlacement::grownWhereItIs_data()
{
    // On a 1280 x 800 screen, the main window at its top left.
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("grown");
    QTest::newRow("beside the main window: lower down")
        << QRect(878, 0, 400, 454) << QSize(400, 754) << QRect(878, 0, 400, 754);
    QTest::newRow("beside, higher than the screen: as high as the screen")
        << QRect(878, 0, 400, 454) << QSize(400, 900) << QRect(878, 0, 400, 800);
    QTest::newRow("low on the screen: moved up as far as it must")
        << QRect(878, 500, 400, 200) << QSize(400, 500) << QRect(878, 300, 400, 500);
    QTest::newRow("above the keys: down to them, no further")
        << QRect(300, 0, 500, 300) << QSize(500, 400) << QRect(300, 0, 500, 336);
    QTest::newRow("below the keys: up to them, no further")
        << QRect(300, 500, 500, 200) << QSize(500, 400) << QRect(300, 421, 500, 379);
    QTest::newRow("beside the keys: wider up to them, no further")
        << QRect(860, 330, 300, 100) << QSize(600, 100) << QRect(854, 330, 426, 100);
    QTest::newRow("beside and above them at once: only higher, where wider would reach them")
        << QRect(900, 0, 300, 300) << QSize(600, 600) << QRect(900, 0, 300, 600);
    QTest::newRow("over the keys already (no place left them clear): over them")
        << QRect(838, 0, 442, 568) << QSize(442, 800) << QRect(838, 0, 442, 800);
    QTest::newRow("wanting less: as it is")
        << QRect(878, 0, 400, 454) << QSize(300, 400) << QRect(878, 0, 400, 454);
}

void TestPracticePlacement::grownWhereItIs()
{
    QFETCH(QRect, frame);
    QFETCH(QSize, wanted);
    QFETCH(QRect, grown);
    const QRect screen(0, 0, 1280, 800);
    const QRect keyboard = keyboardOf(QRect(QPoint(0, 0), Main));
    QCOMPARE(PracticePlacement::grown(frame, wanted, keyboard, screen), grown);
}

QTEST_APPLESS_MAIN(TestPracticePlacement)
#include "tst_practiceplacement.moc"
