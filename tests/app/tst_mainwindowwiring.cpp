// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmMain.h"
#include "music/keyboard/keyboardcontrol.h"
#include "music/staff/staffcontrol.h"
#include "runtime/forms/forms.h"
#include "runtime/statusbar/statusbar.h"
#include "tests/support/runtimetesting.h"

#include <QLabel>
#include <QTest>

// The main window with the real piano and staves, not fakes: a wrong dispatch identifier or a
// broken wire between them fails here.
class TestMainWindowWiring : public QObject
{
    Q_OBJECT

private slots:
    void keyPressReachesEveryDisplay_data();
    void keyPressReachesEveryDisplay();
};

void TestMainWindowWiring::keyPressReachesEveryDisplay_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("note");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("octave");
    // Not middle C first: it is also the note before any key is played.
    QTest::newRow("E4") << int(Qt::Key_E) << 64 << "E" << 4;
    QTest::newRow("C#3") << int(Qt::Key_S) << 49 << "C#/Db" << 3;
    QTest::newRow("A4") << int(Qt::Key_Y) << 69 << "A" << 4;
}

void TestMainWindowWiring::keyPressReachesEveryDisplay()
{
    QFETCH(int, key);
    QFETCH(int, note);
    QFETCH(QString, name);
    QFETCH(int, octave);

    FormsTesting::setLastUnloadedHandler([] {});
    frmMain window;
    window.showModeless();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *keyboard = qobject_cast<KeyboardControl *>(window.Keyboard1.widget);
    auto *treble = qobject_cast<StaffControl *>(window.Staff1.widget);
    auto *bass = qobject_cast<StaffControl *>(window.Staff2.widget);
    QVERIFY(keyboard && treble && bass);
    QCOMPARE(bass->clef(), StaffLayout::Clef::Bass);

    QTest::keyClick(keyboard, Qt::Key(key));
    // The readout follows at the timer's next tick.
    QTRY_COMPARE(window.sbStatusBar->panel(2).text(), QStringLiteral("Midi Note: %1").arg(note));
    QCOMPARE(window.Label1->text(), name);
    QCOMPARE(window.Label2->text(), QStringLiteral("(Octave %1)").arg(octave));
    QCOMPARE(window.sbStatusBar->panel(1).text(),
             QStringLiteral("Note: %1 (Octave %2)").arg(name).arg(octave));
    QCOMPARE(treble->note(), note);
    QCOMPARE(bass->note(), note);
    QCOMPARE(treble->clef(), StaffLayout::Clef::Treble);
    window.unload();
}

QTEST_MAIN(TestMainWindowWiring)
#include "tst_mainwindowwiring.moc"
