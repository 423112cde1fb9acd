// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmMain.h"
#include "help/helpcommands.h"
#include "runtime/forms/runtimeerror.h"
#include "runtime/winhelp/winhelp.h"

#include "tests/support/fakecontrols.h"

#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// What one call to the viewer function was given, copied during the call so that the test can
// check it afterwards.
struct WinHelpCall
{
    WId window;
    QByteArray file;
    quint32 command;
    bool dataIsNull;
    qint16 dataValue;
};

// Copied from a message box before it is dismissed, since the box may be gone by the time the test
// looks.
struct ShownBox
{
    QString caption;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

} // namespace

// Most tests call HelpCommands::open with a recorder in place of the viewer, then compare what
// landed in m_calls and m_boxes. The last one goes through the main window's menu to the real
// viewer function instead.
class TestHelpCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void handsTheFileAndCommandToTheViewer_data();
    void handsTheFileAndCommandToTheViewer();
    void emptyHelpFileSaysSoAndCallsNothing_data();
    void emptyHelpFileSaysSoAndCallsNothing();
    void failingCallShowsOneBoxAndTheNextUseIsClean();
    void menuItemsRunTheCommands();

private:
    HelpCommands::WinHelpFunction recorder();
    /// Dismisses every message box that opens, remembering what it showed.
    void watchBoxes();

    std::unique_ptr<frmMain> m_main;
    QList<WinHelpCall> m_calls;
    QList<ShownBox> m_boxes;
    QTimer m_boxWatch;
    // If set, the recorder runs this before it notes the call, so a call that throws leaves
    // nothing in m_calls.
    std::function<void()> m_failure;
    QTemporaryDir m_runtime;
};

void TestHelpCommands::initTestCase()
{
    // A help viewer the developer has open must not take the commands meant for no viewer.
    QVERIFY(m_runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

// One test object serves all the tests, so whatever the last one recorded or set to fail is
// cleared first. The box watch starts last, when the main window is up.
void TestHelpCommands::init()
{
    m_calls.clear();
    m_boxes.clear();
    m_failure = nullptr;
    m_main = std::make_unique<frmMain>(std::make_shared<FakeControls>());
    m_main->showModeless();
    watchBoxes();
}

void TestHelpCommands::cleanup()
{
    m_boxWatch.stop();
    m_main->unload();
    m_main.reset();
}

// The returned function captures this test object and writes to its lists, so it must not be
// called after the object is gone.
HelpCommands::WinHelpFunction TestHelpCommands::recorder()
{
    return [this](WId window, const char *file, quint32 command, quintptr data) {
        if (m_failure)
            m_failure();
        // The last argument is an address passed as an integer. The number behind it is read
        // during the call, as the caller need not keep it any longer.
        const auto *value = reinterpret_cast<const qint16 *>(data);
        m_calls.append({window, QByteArray(file), command, value == nullptr,
                        value == nullptr ? qint16(-1) : *value});
        return 1;
    };
}

// A modal message box blocks the code that opened it, but its event loop still runs timers. Every
// 10 ms this looks for such a box, notes it and accepts it, which lets the blocked call return.
void TestHelpCommands::watchBoxes()
{
    m_boxWatch.setInterval(10);
    connect(&m_boxWatch, &QTimer::timeout, this, [this] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        m_boxes.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
        box->accept();
    });
    m_boxWatch.start();
}

void TestHelpCommands::handsTheFileAndCommandToTheViewer_data()
{
    QTest::addColumn<quint32>("command");
    QTest::addColumn<QString>("helpFile");
    QTest::newRow("contents") << HELP_CONTENTS << "/usr/share/solvario/SOLVARIO.HLP";
    QTest::newRow("search") << HELP_PARTIALKEY << "/usr/share/solvario/SOLVARIO.HLP";
    // Only a file name of no characters counts as empty: three spaces are passed on as they are.
    QTest::newRow("blank file is not empty") << HELP_CONTENTS << "   ";
    // Whether the file exists is not checked before the call; the path reaches the viewer function
    // and no box opens.
    QTest::newRow("missing file still called, nothing shown")
        << HELP_PARTIALKEY << "/nowhere/at/all/SOLVARIO.HLP";
}

void TestHelpCommands::handsTheFileAndCommandToTheViewer()
{
    QFETCH(quint32, command);
    QFETCH(QString, helpFile);
    HelpCommands::open(
        m_main.get(), command, [&] { return helpFile; }, recorder());
    QCOMPARE(m_calls.size(), 1);
    const WinHelpCall call = m_calls.first();
    QCOMPARE(call.window, m_main->winId());
    QCOMPARE(call.file, helpFile.toLocal8Bit());
    QCOMPARE(call.command, command);
    // The data must be the address of a zero, not a null address. Null would have been recorded as
    // dataIsNull with the value -1.
    QVERIFY(!call.dataIsNull);
    QCOMPARE(call.dataValue, qint16(0));
    QVERIFY(m_boxes.isEmpty());
}

void TestHelpCommands::emptyHelpFileSaysSoAndCallsNothing_data()
{
    QTest::addColumn<quint32>("command");
    QTest::newRow("contents") << HELP_CONTENTS;
    QTest::newRow("search") << HELP_PARTIALKEY;
}

// Here the message comes from the command itself, with the Information icon, and the recorder is
// never reached.
void TestHelpCommands::emptyHelpFileSaysSoAndCallsNothing()
{
    QFETCH(quint32, command);
    HelpCommands::open(
        m_main.get(), command, [] { return QString(); }, recorder());
    QVERIFY(m_calls.isEmpty());
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.first().caption, QStringLiteral("Solvario"));
    QCOMPARE(m_boxes.first().text,
             QStringLiteral("Unable to display Help Contents. There is no Help associated with "
                            "this project."));
    QCOMPARE(m_boxes.first().icon, QMessageBox::Information);
    QCOMPARE(m_boxes.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestHelpCommands::failingCallShowsOneBoxAndTheNextUseIsClean()
{
    const auto file = [] { return QStringLiteral("/usr/share/solvario/SOLVARIO.HLP"); };
    // Thrown from inside the recorder, so open has to catch it and show its text in a box without
    // an icon.
    m_failure = [] { throw RuntimeError(53, QStringLiteral("The help viewer is missing.")); };
    HelpCommands::open(m_main.get(), HELP_CONTENTS, file, recorder());
    QVERIFY(m_calls.isEmpty());
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.first().caption, QStringLiteral("Solvario"));
    QCOMPARE(m_boxes.first().text, QStringLiteral("The help viewer is missing."));
    QCOMPARE(m_boxes.first().icon, QMessageBox::NoIcon);
    QCOMPARE(m_boxes.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(m_main->isLoaded());

    m_failure = nullptr;
    HelpCommands::open(m_main.get(), HELP_PARTIALKEY, file, recorder());
    // Neither list was cleared in between: one call in all means the failed one left no entry, and
    // still one box means the second use showed none.
    QCOMPARE(m_calls.size(), 1);
    QCOMPARE(m_boxes.size(), 1);
}

void TestHelpCommands::menuItemsRunTheCommands()
{
    // The real viewer, missing beside the test: each menu item reaches WinHelpA, whose error is
    // shown once.
    const QString viewer = WinHelp::viewerProgram();
    // The test relies on this: with a program at that path, the menu items would not end in the
    // error expected below.
    QVERIFY(!QFileInfo::exists(viewer));
    for (QAction *item : {m_main->mnuHelpContents, m_main->mnuHelpSearchForHelpOn}) {
        // Cleared for each item, so that the count of one belongs to this item alone.
        m_boxes.clear();
        item->trigger();
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().text.contains(viewer));
        QCOMPARE(m_boxes.first().icon, QMessageBox::NoIcon);
    }
}

QTEST_MAIN(TestHelpCommands)
#include "tst_helpcommands.moc"
