// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmMain.h"
#include "tests/settings/settingsfixture.h"
#include "tests/support/fakecontrols.h"
#include "tests/support/runtimetesting.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

namespace {

// The saves the store reports, in the order it made them.
QStringList *savesSeen = nullptr;
// Drives a frmMain with fake controls through starts and closes, and checks where its frame opens
// and what closing writes to the settings file. Each test may write a file, opens the window,
// closes it and compares the file or the next start. The file holds twips and the window works in
// pixels, so expected values differ by a factor of 15. The message handler, the settings file, the
// window and the count of program ends are shared, so init() resets the file and the count and
// cleanup() takes the window down.
QtMessageHandler previousHandler = nullptr;

// Diverts the debug messages of one category into the list and passes the rest on, so Qt Test
// still sees the warnings that ignoreMessage() waits for.
void recordSaves(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (savesSeen && qstrcmp(context.category, "solvario.settings") == 0 && type == QtDebugMsg)
        *savesSeen << message;
    else
        previousHandler(type, context, message);
}

} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensWhereTheStoreSays_data();
    void opensWhereTheStoreSays();
    void closingSavesTheFourKeysInOrderAndTheNextStartRestoresThem();
    void closedWhileMinimizedSavesNothing();
    void closedWhileMaximizedOpensNormalWithThoseBounds();
    void unusableSettingsFileStillStartsAndCloses();

private:
    void openMain();

    SettingsFile m_settings;
    // Assigning a new window destroys the former one only after the new one is built, so a second
    // openMain() in a test briefly has both.
    std::unique_ptr<frmMain> m_main;
    // Counts calls of the last-unloaded handler; a single close is expected to give exactly 1.
    int m_programEnds = 0;
};

void TestWindowPlacement::initTestCase()
{
    m_settings.isolate();
    previousHandler = qInstallMessageHandler(recordSaves);
}

void TestWindowPlacement::init()
{
    // Runs before each data row as well, so a row that writes no file does not inherit the
    // previous row's.
    m_settings.clear();
    m_programEnds = 0;
    FormsTesting::setLastUnloadedHandler([this] { ++m_programEnds; });
}

// Runs after a failed check too, so a test that stops early leaves no open form for the next.
void TestWindowPlacement::cleanup()
{
    unloadAll();
    m_main.reset();
}

void TestWindowPlacement::openMain()
{
    m_main = std::make_unique<frmMain>(std::make_shared<FakeControls>());
    m_main->showModeless();
}

void TestWindowPlacement::opensWhereTheStoreSays_data()
{
    // The outer frame in pixels, 15 twips each; the offscreen screen is 800 by 600.
    QTest::addColumn<QByteArray>("file"); // empty: no file
    QTest::addColumn<QRect>("frame");
    const QRect defaults(0, 0, 878, 465);
    QTest::newRow("nothing stored: top-left, default size") << QByteArray() << defaults;
    QTest::newRow("all four") << QByteArray("[Settings]\nMainLeft=1500\nMainTop=3000\n"
                                            "MainWidth=9000\nMainHeight=4500\n")
                              << QRect(100, 200, 600, 300);
    QTest::newRow("position only")
        << QByteArray("[Settings]\nMainLeft=1500\nMainTop=3000\n") << QRect(100, 200, 878, 465);
    QTest::newRow("size only") << QByteArray("[Settings]\nMainWidth=9000\nMainHeight=4500\n")
                               << QRect(0, 0, 600, 300);
    // 1507.5 / 15 is 100.5 and gives 101, 22.5 / 15 is 1.5 and gives 2, and 9007.5 / 15 is 600.5
    // and gives 601.
    QTest::newRow("fractions, to the nearest pixel")
        << QByteArray("[Settings]\nMainLeft=1507.5\nMainTop=22.5\nMainWidth=9007.5\n")
        << QRect(101, 2, 601, 465);
    // The frame runs from 600 to 1478 on a screen 800 wide, but 200 pixels of title bar stay in
    // reach, so nothing is corrected.
    QTest::newRow("partly off screen, stays")
        << QByteArray("[Settings]\nMainLeft=9000\nMainTop=4500\n") << QRect(600, 300, 878, 465);
    QTest::newRow("title bar above the screen, brought down")
        << QByteArray("[Settings]\nMainLeft=1500\nMainTop=-3000\n") << QRect(100, 0, 878, 465);
    QTest::newRow("a frame saved by a Wayland session, brought down")
        << QByteArray("[Settings]\nMainLeft=0\nMainTop=-450\n") << QRect(0, 0, 878, 465);
    // 11250 twips is 750 pixels, which leaves 50 of the title bar visible; moving to 700 leaves
    // 100.
    QTest::newRow("too little title bar left to grab, brought in")
        << QByteArray("[Settings]\nMainLeft=11250\nMainTop=1500\n") << QRect(700, 100, 878, 465);
    // Left 10000 and top -6000 come back to the nearest edges: 800 - 400 puts the left at 400, and
    // the top becomes 0.
    QTest::newRow("wholly off screen, back with its size")
        << QByteArray("[Settings]\nMainLeft=150000\nMainTop=-90000\nMainWidth=6000\n")
        << QRect(400, 0, 400, 465);
    // The width of 1000 pixels is cut to the screen's 800, which leaves 0 as the only left that
    // fits.
    QTest::newRow("wholly off and larger than the screen, shrunk")
        << QByteArray("[Settings]\nMainLeft=-300000\nMainWidth=15000\n") << QRect(0, 0, 800, 465);

    // Whatever else the file holds counts as missing, key by key.
    const QList<std::pair<const char *, QByteArray>> bad{
        {"not a number", "MainLeft=abc\nMainTop=1,5\n"},
        {"empty", "MainLeft=\nMainWidth=\n"},
        {"not finite", "MainLeft=inf\nMainTop=nan\nMainHeight=-inf\n"},
        {"beyond a single", "MainWidth=1e39\n"},
        {"beyond a million twips", "MainLeft=1000001\nMainTop=-2000000\nMainWidth=1e7\n"},
        {"size zero or less", "MainWidth=0\nMainHeight=-6975\n"},
        {"decimal comma", "MainLeft=22,5\n"},
        {"a stored variant", "MainLeft=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5QRect)\n"},
        {"raw bytes", QByteArray("MainLeft=\x01\xff\x00\x80", 13) + "\nMainTop=\xc3\x28\n"},
    };
    // The rows hold only unusable values, so the whole default frame is expected. Some sit just
    // past a limit: 1000001 is one over a million, and 1e39 exceeds the largest single, about
    // 3.4e38.
    for (const auto &[name, lines] : bad)
        QTest::addRow("%s", name) << QByteArray("[Settings]\n" + lines) << defaults;
    QTest::newRow("not an INI file at all")
        << QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(3, '\0') + "\rIHDR[[[===]]]\n=\n[\n"
        << defaults;
}

void TestWindowPlacement::opensWhereTheStoreSays()
{
    QFETCH(QByteArray, file);
    QFETCH(QRect, frame);
    if (!file.isEmpty())
        m_settings.write(file);
    // Does not use openMain(), because the frame must be checked between load and show.
    m_main = std::make_unique<frmMain>(std::make_shared<FakeControls>());
    m_main->load();
    QCOMPARE(m_main->frameGeometry(), frame); // placed before it is ever seen
    m_main->showModeless();
    // Checked again with retries, since showing can deliver late geometry events that would move
    // the window.
    QTRY_COMPARE(m_main->frameGeometry(), frame);
    QVERIFY(!m_main->isMaximized() && !m_main->isMinimized());
}

void TestWindowPlacement::closingSavesTheFourKeysInOrderAndTheNextStartRestoresThem()
{
    openMain();
    // The user moves and resizes it once the frame has arrived.
    QTRY_COMPARE(m_main->frameGeometry().size(), QSize(878, 465));
    // move() places the frame, while resize() sets the size inside it. The final frame size
    // therefore depends on the platform's borders and is read back below instead of being assumed.
    m_main->move(30, 45);
    m_main->resize(600, 300);
    QTRY_COMPARE(m_main->frameGeometry().topLeft(), QPoint(30, 45));
    QTRY_VERIFY(m_main->frameGeometry().width() < 878);
    const QRect frame = m_main->frameGeometry();

    QStringList saves;
    // Recording covers only the exit, so saves made at any other time do not count. Both settings
    // are undone before the first comparison, because a failing one returns at once and would
    // leave the pointer aimed at a dead local list.
    savesSeen = &saves;
    QLoggingCategory::setFilterRules(QStringLiteral("solvario.settings.debug=true"));
    m_main->mnuFileExit->trigger();
    QLoggingCategory::setFilterRules(QString());
    savesSeen = nullptr;
    QCOMPARE(saves, (QStringList{"saved Settings/MainLeft", "saved Settings/MainTop",
                                 "saved Settings/MainWidth", "saved Settings/MainHeight"}));
    QCOMPARE(m_programEnds, 1);
    const QString section = QStringLiteral("Settings");
    // 30 * 15 is 450 and 45 * 15 is 675.
    QCOMPARE(m_settings.value(section, "MainLeft"), "450");
    QCOMPARE(m_settings.value(section, "MainTop"), "675");
    QCOMPARE(m_settings.value(section, "MainWidth"), QString::number(frame.width() * 15));
    QCOMPARE(m_settings.value(section, "MainHeight"), QString::number(frame.height() * 15));

    // The file is not cleared in between, so this start reads what the exit has just saved.
    openMain();
    QTRY_COMPARE(m_main->frameGeometry(), frame);
}

void TestWindowPlacement::closedWhileMinimizedSavesNothing()
{
    const QByteArray before("[Settings]\nMainLeft=1500\nMainTop=3000\n");
    m_settings.write(before);
    openMain();
    // Moves away from the stored 100, 200, so that a save would have to change the file; the byte
    // comparison at the end then proves there was none.
    m_main->move(60, 60);
    m_main->showMinimized();
    QTRY_VERIFY(m_main->isMinimized());
    QVERIFY(m_main->close());
    QCOMPARE(m_programEnds, 1);
    QCOMPARE(m_settings.contents(), before);
}

void TestWindowPlacement::closedWhileMaximizedOpensNormalWithThoseBounds()
{
    openMain();
    m_main->showMaximized();
    // Asks for the available area, which is what a maximized window fills, instead of assuming the
    // full screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTRY_COMPARE(m_main->frameGeometry(), screen);
    QVERIFY(m_main->close());
    QCOMPARE(m_settings.value("Settings", "MainWidth"), QString::number(screen.width() * 15));
    QCOMPARE(m_settings.value("Settings", "MainHeight"), QString::number(screen.height() * 15));

    openMain();
    QVERIFY(!m_main->isMaximized());
    QTRY_COMPARE(m_main->frameGeometry(), screen);
}

void TestWindowPlacement::unusableSettingsFileStillStartsAndCloses()
{
    // With a folder at that path the file can be neither read nor written, so this covers the
    // defaults at start and the failed save at close.
    QVERIFY(QDir().mkpath(m_settings.path)); // a folder where the file belongs
    openMain();
    QTRY_COMPARE(m_main->frameGeometry(), QRect(0, 0, 878, 465));
    // Must come before the close that logs the warning; the test also fails if the warning does
    // not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Settings not saved")));
    QVERIFY(m_main->close());
    QCOMPARE(m_programEnds, 1);
    QCOMPARE(Forms::count(), 0);
    QVERIFY(QFileInfo(m_settings.path).isDir());
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
