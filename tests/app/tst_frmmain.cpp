// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmMain.h"
#include "appinfo/applicationinfo.h"
#include "controls/dispatchids.h"
#include "runtime/forms/forms.h"
#include "runtime/forms/handleredge.h"
#include "runtime/forms/runtimeerror.h"
#include "runtime/settingsstore/settingsstore.h"
#include "runtime/statusbar/statusbar.h"
#include "tests/support/fakecontrols.h"
#include "tests/support/runtimetesting.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

/// Another window of the program (a dialog opened from the main window's menus).
class OtherWindow : public Form
{
public:
    explicit OtherWindow(const QString &name) : Form(name) {}

protected:
    // Left empty because the tests only count these windows and note the order in which they
    // unload.
    void createControls() override {}
};

} // namespace

// Drives a real frmMain over fake controls. Each test, and each row of a data-driven one, gets a
// new window from init() that is created but not loaded, so the test itself decides when load() or
// showModeless() runs.
class TestFrmMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createdWindowIsNotLoaded();
    void controlsAtTheirLaidOutPlaces_data();
    void controlsAtTheirLaidOutPlaces();
    void windowAtStart();
    void menus_data();
    void menus();
    void loadSetsTheBassClefThenTheMiddleCMarkBeforeTheWindowShowsAndTheFirstTick();
    void keyboardHasTheFocusFirst();
    void readoutFollowsTheKeyboardWithinATick();
    void failingTickDoesNotStopTheWindowOrTheNextTick();
    void unloadClosesOtherWindowsNewestFirst_data();
    void unloadClosesOtherWindowsNewestFirst();
    void practiceOpensOnceAndUnloadsWithTheOthers();

private:
    void openOthers(int count);

    QTemporaryDir m_config;
    // Shared with the window under test, so the log read here holds the calls which that window
    // makes on its hosted controls.
    std::shared_ptr<FakeControls> m_controls;
    std::unique_ptr<frmMain> m_main;
    // Keeps the extra windows alive past their unload, until cleanup() lets them go.
    QList<std::shared_ptr<OtherWindow>> m_others;
    // Names in the order of the unloaded signals, with "end of program" added by the last-unloaded
    // handler, so one list shows both orders together.
    QStringList m_unloads;
    int m_programEnds = 0;
};

// Runs once, before any window exists, so that no window looks up its settings under the user's
// own directory first.
void TestFrmMain::initTestCase()
{
    // The window reads and saves its settings; keep them away from the user's own.
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
}

void TestFrmMain::init()
{
    // A size saved by an earlier test, such as the one resized to 600 by 200, would otherwise
    // replace the default size that controlsAtTheirLaidOutPlaces() expects.
    QFile::remove(SettingsStore::filePath(ApplicationInfo::title())); // a first start each time
    HandlerEdgeTesting::resetTickLog();
    m_unloads.clear();
    m_programEnds = 0;
    // Takes the place of whatever ends the program once the last window has unloaded, so the test
    // process goes on and the event is recorded instead.
    FormsTesting::setLastUnloadedHandler([this] {
        m_unloads << QStringLiteral("end of program");
        ++m_programEnds;
    });
    m_controls = std::make_shared<FakeControls>();
    m_main = std::make_unique<frmMain>(m_controls);
    connect(m_main.get(), &Form::unloaded, this,
            [this] { m_unloads << QStringLiteral("frmMain"); });
}

void TestFrmMain::cleanup()
{
    // Asks for the count again on each pass, since one unload can close several windows: the main
    // window's takes the others with it. After a test that has already closed everything the loop
    // does nothing.
    while (Forms::count() > 0)
        Forms::item(Forms::count() - 1)->unload();
    // Windows are destroyed only now, when none is left in Forms.
    m_others.clear();
    m_main.reset();
}

// Names the windows in the order of opening, so the newest has the highest number: a count of 3
// gives other1, other2, other3.
void TestFrmMain::openOthers(int count)
{
    for (int i = 1; i <= count; ++i) {
        auto other = std::make_shared<OtherWindow>(QStringLiteral("other%1").arg(i));
        // The name is copied into the handler, so noting the unload does not need the window
        // itself.
        connect(other.get(), &Form::unloaded, this,
                [this, name = other->objectName()] { m_unloads << name; });
        other->showModeless();
        m_others << other;
    }
}

// Construction alone must neither build the controls, nor call them, nor enter the window in
// Forms; all of that waits for the load.
void TestFrmMain::createdWindowIsNotLoaded()
{
    QVERIFY(!m_main->isLoaded());
    QVERIFY(m_main->Label1 == nullptr);
    QVERIFY(m_controls->log->isEmpty());
    QCOMPARE(Forms::count(), 0);
}

void TestFrmMain::controlsAtTheirLaidOutPlaces_data()
{
    // Twips at 15 to the pixel.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // The empty rectangle is a placeholder that is never compared; the test works out the expected
    // place from the client area.
    QTest::newRow("status bar, docked") << "sbStatusBar" << QRect(); // follows the client area
    // In twips this is left 180, top 4380, width 12615 and height 1275, each divided by 15.
    QTest::newRow("keyboard") << "Keyboard1" << QRect(12, 292, 841, 85);
    QTest::newRow("treble staff") << "Staff1" << QRect(236, 8, 169, 261);
    QTest::newRow("bass staff") << "Staff2" << QRect(452, 8, 169, 261);
    QTest::newRow("note label") << "Label1" << QRect(12, 44, 209, 105);
    QTest::newRow("octave label") << "Label2" << QRect(12, 88, 213, 77);
    QTest::newRow("piano picture at its natural size") << "Image1" << QRect(680, 80, 114, 118);
}

// The expected outer size follows from the default placement: 13170 / 15 = 878 and 6975 / 15 =
// 465. The client area depends on the frame and menu bar, so it is measured and not assumed.
void TestFrmMain::controlsAtTheirLaidOutPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    m_main->showModeless();
    // A first start: the outer frame at its default size, the client area whatever it leaves.
    QTRY_COMPARE(m_main->frameGeometry().size(), QSize(878, 465));
    auto *control = m_main->clientArea()->findChild<QWidget *>(name);
    QVERIFY(control);
    const QSize client = m_main->clientArea()->size();
    if (name != QStringLiteral("sbStatusBar"))
        QCOMPARE(control->geometry(), pixels);
    else { // docked: as wide as the client area, along its bottom, 18 pixels or the font's line
        // A font line of 14 pixels gives 16, so the minimum of 18 holds; a line of 20 gives 22.
        const int height = std::max(18, control->fontMetrics().height() + 2);
        QCOMPARE(control->geometry(), QRect(0, client.height() - height, client.width(), height));
    }

    // Resizing moves nothing but the docked status bar.
    m_main->resize(600, 200);
    // The window is now narrower than the 841 pixels of the keyboard, so a control that a layout
    // stretched or squeezed would show up in the comparison below.
    QTRY_COMPARE(m_main->sbStatusBar->width(), m_main->clientArea()->width());
    if (name != QStringLiteral("sbStatusBar"))
        QCOMPARE(control->geometry(), pixels);
    else
        QCOMPARE(control->geometry().bottom(), m_main->clientArea()->height() - 1);
}

void TestFrmMain::windowAtStart()
{
    m_main->showModeless();
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Solvario"));
    // The readout is still empty because no timer tick has run; after the first one Label1 shows
    // "C", which readoutFollowsTheKeyboardWithinATick() waits for.
    QVERIFY(m_main->Label1->text().isEmpty());
    QVERIFY(m_main->Label2->text().isEmpty());
    // These are the captions before any note is known; a tick replaces them with texts such as
    // "Note: F#/Gb (Octave 5)".
    QCOMPARE(m_main->sbStatusBar->panel(1).text(), QStringLiteral("Note"));
    QCOMPARE(m_main->sbStatusBar->panel(2).text(), QStringLiteral("Midi Note"));
    QVERIFY(!m_main->sbStatusBar->panel(3).text().isEmpty());
    QVERIFY(!m_main->sbStatusBar->panel(4).text().isEmpty());
    QCOMPARE(m_main->Timer1->interval(), 100);

    QCOMPARE(m_main->Label1->font().pointSizeF(), 24.0);
    QVERIFY(m_main->Label1->font().bold());
    QCOMPARE(m_main->Label2->font().pointSizeF(), 18.0);
    QVERIFY(!m_main->Label2->font().bold());
    QCOMPARE(m_main->Keyboard1.widget->font().pointSizeF(), 8.25);
    for (QLabel *label : {m_main->Label1, m_main->Label2}) {
        QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        QVERIFY(label->autoFillBackground());
        QVERIFY(!label->wordWrap());
    }
    // Label2 is in front of Label1 where they overlap.
    const QObjectList children = m_main->clientArea()->children();
    // Qt keeps sibling widgets in stacking order, later ones on top. Label1 covers rows 44 to 148
    // and Label2 starts at row 88, so with both backgrounds filled the order decides what is seen
    // in rows 88 to 148.
    QVERIFY(children.indexOf(m_main->Label2) > children.indexOf(m_main->Label1));
}

void TestFrmMain::menus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("File") << "mnuFile"
                          << "&File";
    QTest::newRow("Exit") << "mnuFileExit"
                          << "E&xit";
    QTest::newRow("Settings") << "mnuSettings"
                              << "&Settings";
    QTest::newRow("Practice") << "mnuPractice"
                              << "&Practice";
    QTest::newRow("Help") << "mnuHelp"
                          << "&Help";
    QTest::newRow("Contents") << "mnuHelpContents"
                              << "&Contents";
    QTest::newRow("Search") << "mnuHelpSearchForHelpOn"
                            << "&Search For Help On...";
    QTest::newRow("About, with its trailing blank") << "mnuHelpAbout"
                                                    << "&About ";
}

void TestFrmMain::menus()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    m_main->showModeless();
    QMenuBar *bar = m_main->findChild<QMenuBar *>();
    QVERIFY(bar);
    QStringList topLevel;
    for (QAction *action : bar->actions())
        topLevel << action->text();
    QCOMPARE(topLevel, (QStringList{"&File", "&Settings", "&Practice", "&Help"}));
    QVERIFY(m_main->mnuSettings->menu() == nullptr); // a command, not a menu
    QVERIFY(m_main->mnuPractice->menu() == nullptr);
    // Compares the actions themselves, so both their order and the absence of any further entry
    // are checked.
    QCOMPARE(m_main->mnuHelp->actions(),
             (QList<QAction *>{m_main->mnuHelpContents, m_main->mnuHelpSearchForHelpOn,
                               m_main->mnuHelpBar0, m_main->mnuHelpAbout}));
    QVERIFY(m_main->mnuHelpBar0->isSeparator());

    QAction *action = nullptr;
    // A name can belong to a menu or to a plain command. A menu carries its caption on its
    // menuAction(), as mnuFile does; mnuFileExit and mnuSettings are found as actions.
    if (auto *menu = m_main->findChild<QMenu *>(name))
        action = menu->menuAction();
    else
        action = m_main->findChild<QAction *>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QVERIFY(action->shortcut().isEmpty());
    QVERIFY(action->isEnabled());
    QVERIFY(!action->isChecked());
}

void TestFrmMain::loadSetsTheBassClefThenTheMiddleCMarkBeforeTheWindowShowsAndTheFirstTick()
{
    // Loading alone runs the whole load sequence, with the window still hidden.
    m_main->load();
    // A copy, because the log goes on growing once the timer ticks; it is compared with the start
    // of the log further down.
    const CallLog atLoad = *m_controls->log;
    QCOMPARE(atLoad.size(), 2);
    QCOMPARE(atLoad[0], (RecordedCall{QStringLiteral("Staff2"),
                                      DispatchId::Clef,
                                      HostedControl::Call::PropertyPut,
                                      {QStringLiteral("BASS")}}));
    QCOMPARE(atLoad[1].control, QStringLiteral("Keyboard1"));
    // Either call will do: the test fixes only that the mark is set second, not whether it is
    // shown or hidden.
    QVERIFY(atLoad[1].dispid == DispatchId::ShowMiddleC ||
            atLoad[1].dispid == DispatchId::HideMiddleC);
    QVERIFY(!m_main->isVisible());
    QVERIFY(m_main->Timer1->isActive()); // ticking starts only now, after the load

    m_main->showModeless();
    // A read of CurrentNote shows that a tick has run, so the checks below cover the load and the
    // first tick together.
    QTRY_VERIFY(!fake(m_main->Keyboard1).callsTo(DispatchId::CurrentNote).isEmpty());
    QCOMPARE(m_controls->log->mid(0, 2), atLoad); // nothing came before them
    // The treble staff is never told its clef, and showing the loaded window does not set the bass
    // clef a second time.
    QVERIFY(fake(m_main->Staff1).callsTo(DispatchId::Clef).isEmpty());
    QCOMPARE(fake(m_main->Staff2).callsTo(DispatchId::Clef).size(), 1);
}

void TestFrmMain::keyboardHasTheFocusFirst()
{
    m_main->showModeless();
    // Qt reports a focus widget only while one of the application's windows is active, so
    // activation has to come before the check.
    QApplication::setActiveWindow(m_main.get());
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    QTRY_COMPARE(QApplication::focusWidget(), m_main->Keyboard1.widget);
    // The Tab key therefore leads from the keyboard to the treble staff.
    QCOMPARE(m_main->Keyboard1.widget->nextInFocusChain(), m_main->Staff1.widget);
}

void TestFrmMain::readoutFollowsTheKeyboardWithinATick()
{
    m_main->showModeless();
    QTRY_COMPARE(m_main->Label1->text(), QStringLiteral("C"));
    // Only the fake's answer changes and no event is sent, so the new note can reach the readout
    // only through a tick. For 78, 78 % 12 = 6 is F#/Gb and 78 / 12 - 1 = 5 is the octave.
    fake(m_main->Keyboard1).answer(DispatchId::CurrentNote, 78);
    QTRY_COMPARE(m_main->Label1->text(), QStringLiteral("F#/Gb"));
    // Checked without waiting: the rest of the readout has to change in the same tick as Label1.
    QCOMPARE(m_main->Label2->text(), QStringLiteral("(Octave 5)"));
    QCOMPARE(m_main->sbStatusBar->panel(1).text(), QStringLiteral("Note: F#/Gb (Octave 5)"));
    QCOMPARE(m_main->sbStatusBar->panel(2).text(), QStringLiteral("Midi Note: 78"));
    QTRY_COMPARE(fake(m_main->Staff2).callsTo(DispatchId::ShowNote).last().args,
                 QVariantList{QVariant::fromValue<qint16>(78)});
}

void TestFrmMain::failingTickDoesNotStopTheWindowOrTheNextTick()
{
    m_main->showModeless();
    FakeControl &keyboard = fake(m_main->Keyboard1);
    int failures = 0;
    // Counts before it throws, so the number of failures is the number of ticks that got as far as
    // reading the note.
    keyboard.answer(DispatchId::CurrentNote, [&failures]() -> QVariant {
        ++failures;
        throw RuntimeError::standard(RuntimeError::TypeMismatch);
    });
    // Has to be set before the first failing tick. It swallows one matching warning, and the test
    // fails if none arrives, so the error must be reported and not just dropped.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Timer1.*Type mismatch")));
    // Three failures mean that the timer went on after the first error; at 100 ms a tick that
    // takes about 0.3 seconds.
    QTRY_VERIFY(failures >= 3);
    QVERIFY(m_main->isLoaded());
    // The same window recovers without being loaded again: 62 % 12 = 2, which is D.
    keyboard.answer(DispatchId::CurrentNote, 62);
    QTRY_COMPARE(m_main->Label1->text(), QStringLiteral("D"));
}

void TestFrmMain::unloadClosesOtherWindowsNewestFirst_data()
{
    QTest::addColumn<int>("others");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("unloads");
    const QString main = QStringLiteral("frmMain");
    const QString end = QStringLiteral("end of program");
    // Both ways of closing must give the same order: other windows from the newest to the oldest,
    // then the main window, then the end of the program.
    for (const QString &how : {QStringLiteral("exit"), QStringLiteral("close box")}) {
        QTest::addRow("none open, %s", qPrintable(how)) << 0 << how << QStringList{main, end};
        QTest::addRow("one open, %s", qPrintable(how))
            << 1 << how << QStringList{"other1", main, end};
        QTest::addRow("three open, %s", qPrintable(how))
            << 3 << how << QStringList{"other3", "other2", "other1", main, end};
    }
    QTest::addRow("three open, minimized")
        << 3 << "minimized" << QStringList{"other3", "other2", "other1", main, end};
}

void TestFrmMain::unloadClosesOtherWindowsNewestFirst()
{
    QFETCH(int, others);
    QFETCH(QString, how);
    QFETCH(QStringList, unloads);
    m_main->showModeless();
    openOthers(others);
    // The main window counts as one of the forms.
    QCOMPARE(Forms::count(), others + 1);

    if (how == QStringLiteral("exit")) {
        m_main->mnuFileExit->trigger();
    } else {
        if (how == QStringLiteral("minimized"))
            m_main->showMinimized();
        // close() returns true only if the window accepted the close.
        QVERIFY(m_main->close());
    }
    // No waiting here: all the unloads have to be finished by the time trigger() or close()
    // returns.
    QCOMPARE(m_unloads, unloads);
    // The handler must run once for the whole shutdown, not once for each window.
    QCOMPARE(m_programEnds, 1);
    QCOMPARE(Forms::count(), 0);
    QVERIFY(!m_main->isVisible());
}

void TestFrmMain::practiceOpensOnceAndUnloadsWithTheOthers()
{
    // Does what openOthers() does for a single window, but with a name chosen by the test, so
    // windows can be opened before and after the practice window.
    const auto other = [this](const QString &name) {
        auto window = std::make_shared<OtherWindow>(name);
        connect(window.get(), &Form::unloaded, this, [this, name] { m_unloads << name; });
        window->showModeless();
        m_others << window;
    };
    m_main->showModeless();
    other(QStringLiteral("before"));
    m_main->mnuPractice->trigger();
    QCOMPARE(Forms::count(), 3);
    // Forms counts from zero in the order of loading: the main window is 0, "before" is 1 and the
    // practice window is 2.
    Form *practice = Forms::item(2);
    QCOMPARE(practice->objectName(), QStringLiteral("frmPractice"));
    QVERIFY(practice->isVisible());
    QCOMPARE(practice->accessibleRole(), Form::Role::Window); // modeless, a window of its own
    connect(practice, &Form::unloaded, this,
            [this] { m_unloads << QStringLiteral("frmPractice"); });

    // A second click brings the same window forward.
    practice->showMinimized();
    m_main->mnuPractice->trigger();
    QCOMPARE(Forms::count(), 3);
    QCOMPARE(Forms::item(2), practice);
    QVERIFY(!practice->isMinimized());

    // The main window's unload closes every other window, the newest first.
    other(QStringLiteral("after"));
    // The practice window was opened between the two others and must unload between them, with no
    // special place of its own.
    m_main->mnuFileExit->trigger();
    QCOMPARE(m_unloads,
             (QStringList{"after", "frmPractice", "before", "frmMain", "end of program"}));
}

// Supplies main() with a QApplication and runs the private slots. The .moc include after it is
// needed because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
