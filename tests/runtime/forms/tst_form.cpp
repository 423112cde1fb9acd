// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/forms/form.h"
#include "runtime/forms/forms.h"
#include "runtime/forms/handleredge.h"
#include "runtime/forms/runtimeerror.h"
#include "tests/support/runtimetesting.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

/// A window that writes what happens to it into a shared journal.
class JournalForm : public Form
{
public:
    // The journal is kept by reference, so it must outlive the form. Several forms can write to
    // one journal, which then shows the order of their events.
    JournalForm(const QString &name, QStringList &journal) : Form(name), m_journal(journal) {}

    using Form::setAccessibleRole;

    // The three hooks are optional: an empty one is skipped, and a test sets only those it needs.
    std::function<void()> onLoad;
    std::function<void(qint16 &)> onUnload;
    std::function<void()> onTick;
    // A QPointer turns null by itself when its object is deleted, which lets a test see that the
    // controls are gone.
    QPointer<QPushButton> button;
    QPointer<QTimer> timer;

protected:
    // Runs as part of loading, not of construction, so button and timer are null until the first
    // load and are replaced by new objects on the next one.
    void createControls() override
    {
        button = new QPushButton(QStringLiteral("OK"), clientArea());
        // The name built here, such as frmA.Timer1, is what the tick error test looks for in the
        // logged warning.
        timer = addTimer(QStringLiteral("%1.Timer1").arg(objectName()), 5, [this] {
            if (onTick)
                onTick();
        });
    }
    void Form_Load() override
    {
        // The two flags are written as 0 or 1. The line is taken before the hook runs, so it is in
        // the journal even when onLoad throws.
        m_journal << QStringLiteral("%1 load, visible %2, ticking %3")
                         .arg(objectName())
                         .arg(isVisible())
                         .arg(timer->isActive());
        if (onLoad)
            onLoad();
    }
    void Form_Unload(qint16 &cancel) override
    {
        // Written before the hook, so a refused unload leaves its line in the journal too.
        m_journal << objectName() + QStringLiteral(" unload");
        if (onUnload)
            onUnload(cancel);
    }

private:
    QStringList &m_journal;
};

// Returns int so that the count compares directly with the int literals in QCOMPARE.
int loadedCount()
{
    return Forms::count();
}

} // namespace

class TestForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void createdWindowIsNotLoaded();
    void showingLoadsBeforeTheWindowIsVisible();
    void loadedWindowsKeepTheirLoadOrder();
    void cancelledUnloadKeepsTheWindow();
    void unloadDestroysControlsAndStopsTimers();
    void lastUnloadEndsTheProgramAndNotBefore();
    void closeBoxRunsTheUnloadEvent();
    void commandErrorIsShownOnceAndTheWindowGoesOn();
    void tickErrorIsLoggedOnceAndTicksGoOn();
    void placementIsTheOuterFrameInTwips();
    void isAWindowToAssistiveTechnology_data();
    void isAWindowToAssistiveTechnology();

private:
    QStringList m_journal;
    // Counts the calls of the last-unloaded handler that init() installs.
    int m_lastUnloads = 0;
};

void TestForm::isAWindowToAssistiveTechnology_data()
{
    QTest::addColumn<Form::Role>("role");
    QTest::addColumn<QAccessible::Role>("announced");
    QTest::newRow("main window") << Form::Role::Window << QAccessible::Window;
    QTest::newRow("dialog") << Form::Role::Dialog << QAccessible::Dialog;
}

void TestForm::isAWindowToAssistiveTechnology()
{
    // A plain top-level widget is a nameless "filler" to a screen reader; a form is a window
    // named by its caption, which a screen reader announces and can find.
    QFETCH(Form::Role, role);
    QFETCH(QAccessible::Role, announced);
    JournalForm form(QStringLiteral("frmCaptioned"), m_journal);
    form.setAccessibleRole(role);
    form.setWindowTitle(QStringLiteral("Caption"));
    form.showModeless();
    // The interface is queried once and used again after the caption changes, so the second name
    // check shows that the name follows the caption and is not fixed at the first query.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form);
    QVERIFY(window);
    QCOMPARE(window->role(), announced);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Caption"));
    form.setWindowTitle(QStringLiteral("Renamed"));
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Renamed"));
}

// QTest calls this before each test function and each data row. The handler only counts, which
// lets a test unload its last window and carry on, and the tick log is reset so that the warnings
// counted in one test do not depend on earlier ones.
void TestForm::init()
{
    m_journal.clear();
    m_lastUnloads = 0;
    FormsTesting::setLastUnloadedHandler([this] { ++m_lastUnloads; });
    HandlerEdgeTesting::resetTickLog();
}

void TestForm::cleanup()
{
    // Unloads from the end of the list. A window that refuses to unload stays in the list, so the
    // loop ends only if no remaining form cancels.
    while (loadedCount() > 0)
        Forms::item(loadedCount() - 1)->unload();
}

void TestForm::createdWindowIsNotLoaded()
{
    JournalForm form(QStringLiteral("frmA"), m_journal);
    QVERIFY(!form.isLoaded());
    QVERIFY(form.clientArea() == nullptr);
    QVERIFY(form.button.isNull());
    QCOMPARE(loadedCount(), 0);
    QVERIFY(m_journal.isEmpty());
}

void TestForm::showingLoadsBeforeTheWindowIsVisible()
{
    JournalForm form(QStringLiteral("frmA"), m_journal);
    form.showModeless();
    // Both flags are 0 during the load event, while the checks below find the window visible and
    // the timer running: loading comes first, then showing and ticking.
    QCOMPARE(m_journal, QStringList{QStringLiteral("frmA load, visible 0, ticking 0")});
    QVERIFY(form.isVisible());
    QVERIFY(form.timer->isActive());
    QCOMPARE(loadedCount(), 1);
    QCOMPARE(Forms::item(0), &form);

    form.showModeless(); // a second showing does not load again
    QCOMPARE(m_journal.size(), 1);
}

void TestForm::loadedWindowsKeepTheirLoadOrder()
{
    JournalForm a(QStringLiteral("frmA"), m_journal), b(QStringLiteral("frmB"), m_journal),
        c(QStringLiteral("frmC"), m_journal);
    // Loaded as a, c, b, unlike the order of construction, so the list positions can only come
    // from the order of loading.
    a.load();
    c.load();
    b.load();
    QCOMPARE(loadedCount(), 3);
    QCOMPARE(Forms::item(0), &a);
    QCOMPARE(Forms::item(1), &c);
    QCOMPARE(Forms::item(2), &b);

    QVERIFY(c.unload());
    QCOMPARE(loadedCount(), 2);
    // With c gone, b moves from index 2 to 1. The valid indexes are now 0 and 1, so -1 and 2 lie
    // just outside at either end.
    QCOMPARE(Forms::item(1), &b);
    for (int outside : {-1, 2}) {
        try {
            Forms::item(outside);
            QFAIL("an index outside the list must raise");
        } catch (const RuntimeError &error) {
            QCOMPARE(error.number(), int(RuntimeError::SubscriptOutOfRange));
        }
    }
}

void TestForm::cancelledUnloadKeepsTheWindow()
{
    JournalForm form(QStringLiteral("frmA"), m_journal);
    // The event answers through its reference parameter; with -1 in it, unload() and close() both
    // return false.
    form.onUnload = [](qint16 &cancel) { cancel = -1; };
    form.showModeless();
    QVERIFY(!form.unload());
    QVERIFY(!form.close());
    QVERIFY(form.isLoaded());
    QVERIFY(form.isVisible());
    QCOMPARE(loadedCount(), 1);
    QCOMPARE(m_lastUnloads, 0);
    // Takes the refusal away, so nothing that unloads the form after the checks is held back by
    // it.
    form.onUnload = nullptr;
}

void TestForm::unloadDestroysControlsAndStopsTimers()
{
    JournalForm form(QStringLiteral("frmA"), m_journal);
    form.showModeless();
    // Separate pointers to the first set of controls, since the form's own members are given new
    // objects when it loads again.
    const QPointer<QPushButton> button = form.button;
    const QPointer<QTimer> timer = form.timer;
    QVERIFY(form.unload());
    QVERIFY(!form.isVisible());
    // The timer must have stopped already, although the object still exists until the deferred
    // deletion below is carried out.
    QVERIFY(!timer->isActive());
    // Objects released with deleteLater() wait for the event loop. Sending those events by hand
    // deletes them now, so the null checks do not have to wait.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(button.isNull());
    QVERIFY(timer.isNull());

    // The same object loads again, with new controls and its load event run again.
    form.showModeless();
    QVERIFY(!form.button.isNull());
    QCOMPARE(m_journal.count(QStringLiteral("frmA load, visible 0, ticking 0")), 2);
}

void TestForm::lastUnloadEndsTheProgramAndNotBefore()
{
    JournalForm a(QStringLiteral("frmA"), m_journal), b(QStringLiteral("frmB"), m_journal);
    a.showModeless();
    b.showModeless();
    // Unloading b leaves a loaded, so the handler must not have run yet. It runs once, when a goes
    // too.
    QVERIFY(b.unload());
    QCOMPARE(m_lastUnloads, 0);
    QVERIFY(a.unload());
    QCOMPARE(m_lastUnloads, 1);
    QVERIFY(a.unload()); // unloading an unloaded window is nothing
    QCOMPARE(m_lastUnloads, 1);
}

void TestForm::closeBoxRunsTheUnloadEvent()
{
    JournalForm form(QStringLiteral("frmA"), m_journal);
    form.showModeless();
    // QWidget::close() is also what the close box in the title bar leads to, so this checks that
    // path without a mouse click.
    QVERIFY(form.close());
    QCOMPARE(m_journal.last(), QStringLiteral("frmA unload"));
    QVERIFY(!form.isLoaded());
    QCOMPARE(m_lastUnloads, 1);
}

void TestForm::commandErrorIsShownOnceAndTheWindowGoesOn()
{
    JournalForm form(QStringLiteral("frmA"), m_journal);
    form.onLoad = [] { throw RuntimeError::standard(RuntimeError::Overflow); };
    QStringList shown;
    QTimer closer;
    // The error box is modal and holds up showModeless() until it is dismissed. This timer fires
    // inside the box's own event loop, notes the text and accepts it; without it the test would
    // hang. One entry is added for each box, so the size of the list is the number of boxes shown.
    connect(&closer, &QTimer::timeout, [&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown << box->text();
            box->accept();
        }
    });
    closer.start(10);
    form.showModeless();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().contains(QStringLiteral("Overflow")));
    QVERIFY(shown.first().contains(QStringLiteral("6")));
    QVERIFY(form.isLoaded());
    QVERIFY(form.isVisible());
    QVERIFY(form.timer->isActive()); // the window works on after the failed load
}

void TestForm::tickErrorIsLoggedOnceAndTicksGoOn()
{
    // Static because a message handler is a plain function pointer: the lambda may not capture,
    // but it can use a static variable. It keeps its content between calls, hence the clear().
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type == QtWarningMsg)
                warnings << message;
        });
    JournalForm form(QStringLiteral("frmA"), m_journal);
    int ticks = 0;
    // Counts before throwing, so the number goes on rising although each tick fails.
    form.onTick = [&ticks] {
        ++ticks;
        throw RuntimeError::standard(RuntimeError::Overflow);
    };
    form.showModeless();
    // Five failures of the same error give a repeated warning the chance to appear; only one is
    // expected.
    QTRY_VERIFY(ticks >= 5);
    // A different error from the same timer must be logged again, as the second and last line.
    form.onTick = [&ticks] {
        ++ticks;
        throw RuntimeError::standard(RuntimeError::TypeMismatch);
    };
    const int before = ticks;
    QTRY_VERIFY(ticks >= before + 5);
    // Put back before the comparisons, because a failing comparison returns from the test at once.
    qInstallMessageHandler(previous);

    QCOMPARE(warnings.size(), 2); // one line for each distinct error
    QVERIFY(warnings[0].contains(QStringLiteral("frmA.Timer1")));
    QVERIFY(warnings[0].contains(QStringLiteral("Overflow")));
    QVERIFY(warnings[1].contains(QStringLiteral("Type mismatch")));
    // Unlike an error in the load event, one in a tick opens no message box.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TestForm::placementIsTheOuterFrameInTwips()
{
    JournalForm form(QStringLiteral("frmA"), m_journal);
    form.load();
    // Twips are converted at 15 to the pixel: 1500 / 15 = 100, 3000 / 15 = 200, 13170 / 15 = 878
    // and 6975 / 15 = 465, the rectangle expected below.
    form.setLeft(1500);
    form.setTop(3000);
    form.setWidth(13170);
    form.setHeight(6975);
    form.show();
    // The frame is known only once the window is shown (under a window manager, a little
    // later); the client size then makes room for it.
    QTRY_VERIFY(!form.windowHandle()->frameMargins().isNull());
    QTRY_COMPARE(form.frameGeometry(), QRect(100, 200, 878, 465));
    // The 878 pixels include the frame, so the client area has to be narrower.
    QVERIFY(form.size().width() < 878);
    // Reading back must give the twips that were set, with nothing lost on the way through pixels.
    QCOMPARE(form.Left(), 1500.0);
    QCOMPARE(form.Top(), 3000.0);
    QCOMPARE(form.Width(), 13170.0);
    QCOMPARE(form.Height(), 6975.0);
}

QTEST_MAIN(TestForm)
#include "tst_form.moc"
