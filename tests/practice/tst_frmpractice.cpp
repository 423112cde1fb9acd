// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/frmPractice.h"
#include "practice/practicemodule.h"
#include "runtime/forms/forms.h"
#include "tests/support/fakecontrols.h"
#include "tests/support/fakepracticesettings.h"
#include "tests/support/runtimetesting.h"

#include <QLabel>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The practice window in the program: a Form among the loaded windows, its drill from the
// module opened at its first load, the piano's notes reaching it, and nothing left behind when
// it unloads.
class TestFrmPractice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadsTheDrillFromTheModule();
    void notesOfThePianoAreAnswers();
    void unloadLetsGoOfThePianoAndReloads();
    void secondOpeningBringsTheSameWindowForward();
    void withoutTheModuleItSaysWhy();

private:
    std::unique_ptr<frmPractice> make(const QStringList &dirs = {SOLVARIO_TEST_MODULE_DIR});
    int asked() const;

    QTemporaryDir m_home;
    FakeControls m_controls;
    // Declared last, so destroyed first: the piano factory given to the window reaches back into
    // m_controls.
    std::unique_ptr<frmPractice> m_window;
};

void TestFrmPractice::initTestCase()
{
    // QStandardPaths follows these variables on Linux, so they must be set before a window looks
    // up where its history goes.
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_home.filePath("data").toLocal8Bit());
    FormsTesting::setLastUnloadedHandler([] {});
}

void TestFrmPractice::init()
{
    // The controls outlive each test, and a "gone" or hint left from an earlier one would satisfy
    // a later contains() check.
    m_controls.pianoLog->calls.clear();
}

void TestFrmPractice::cleanup()
{
    // Unloading comes before the reset because Forms::item() hands out the very object m_window
    // owns.
    while (Forms::count() > 0)
        Forms::item(Forms::count() - 1)->unload();
    m_window.reset();
}

std::unique_ptr<frmPractice> TestFrmPractice::make(const QStringList &dirs)
{
    return std::make_unique<frmPractice>(
        [this](PracticeNotePlayed notePlayed) {
            return m_controls.createPracticePiano({}, std::move(notePlayed));
        },
        std::make_unique<FakePracticeSettings>(), dirs);
}

int TestFrmPractice::asked() const
{
    QWidget *staff = m_window->drillWidget()->findChild<QWidget *>(QStringLiteral("noteToFind"));
    // A description ending in ", MIDI 60" gives 60. Without that ending the result is -1, which
    // keeps the QTRY loops polling until a note is shown.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral(", MIDI (\\d+)$")).match(staff->accessibleDescription());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

void TestFrmPractice::loadsTheDrillFromTheModule()
{
    m_window = make();
    QVERIFY(!m_window->isLoaded());
    QCOMPARE(Forms::count(), 0);
    m_window->open(nullptr, {});
    QVERIFY(m_window->isLoaded());
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Practice"));
    QCOMPARE(Forms::count(), 1);
    QCOMPARE(Forms::item(0), m_window.get());
    QVERIFY(m_window->drillWidget());
    // The first note comes once the history is read, on its own thread.
    QTRY_VERIFY(asked() >= 21 && asked() <= 108);
    // The history is kept where the user's data goes.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(data.startsWith(m_home.filePath("data")));
    QTRY_VERIFY(QFileInfo::exists(data + QStringLiteral("/practice.sqlite")));
}

void TestFrmPractice::notesOfThePianoAreAnswers()
{
    m_window = make();
    m_window->open(nullptr, {});
    QVERIFY(m_controls.pianoLog->play);
    QTRY_VERIFY(asked() > 0);
    const int note = asked();
    // With 60 asked, the wrong notes are 61, 62 and 63, and "hint 60" must be logged by then. Even
    // for 108, the highest expected, they end at 111, inside MIDI's 127.
    for (int wrong = 1; wrong <= 3; ++wrong)
        m_controls.pianoLog->play(note + wrong, PracticeInput::Midi);
    QVERIFY(m_controls.pianoLog->calls.contains(QStringLiteral("hint %1").arg(note)));
    m_controls.pianoLog->play(note, PracticeInput::Midi);
    QVERIFY(m_controls.pianoLog->calls.endsWith(QStringLiteral("no hint")));
}

void TestFrmPractice::unloadLetsGoOfThePianoAndReloads()
{
    m_window = make();
    m_window->open(nullptr, {});
    // QPointer turns null when the widget is deleted, which may come only after events run, hence
    // the polling further down.
    QPointer<QWidget> drill = m_window->drillWidget();
    QVERIFY(m_window->unload());
    QCOMPARE(Forms::count(), 0);
    QVERIFY(!m_window->drillWidget() || !m_window->drillWidget()->isVisible());
    // A note played now reaches no drill.
    if (m_controls.pianoLog->play)
        m_controls.pianoLog->play(60, PracticeInput::Midi);
    QTRY_VERIFY(!drill);
    QVERIFY(m_controls.pianoLog->calls.contains(QStringLiteral("gone")));
    QVERIFY(!m_controls.pianoLog->play);

    // The same window object loads again and must have a drill and a piano connection once more.
    m_window->open(nullptr, {});
    QVERIFY(m_window->drillWidget());
    QVERIFY(m_controls.pianoLog->play);
    QTRY_VERIFY(asked() > 0);
}

void TestFrmPractice::secondOpeningBringsTheSameWindowForward()
{
    m_window = make();
    m_window->open(nullptr, {});
    QWidget *drill = m_window->drillWidget();
    m_window->showMinimized();
    m_window->open(nullptr, {});
    QCOMPARE(Forms::count(), 1);
    QCOMPARE(m_window->drillWidget(), drill);
    QVERIFY(!m_window->isMinimized());
}

void TestFrmPractice::withoutTheModuleItSaysWhy()
{
    // Registered before the window exists, so the warning is expected whenever it comes; the test
    // fails if it never does.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Practice module not loaded"));
    m_window = make({m_home.filePath("nowhere")});
    m_window->open(nullptr, {});
    QVERIFY(m_window->isLoaded());
    QVERIFY(!m_window->drillWidget());
    auto *missing = m_window->findChild<QLabel *>(QStringLiteral("practiceMissing"));
    QVERIFY(missing);
    QVERIFY(missing->text().startsWith(QStringLiteral("Practice is not available")));
    QCOMPARE(missing->accessibleName(), missing->text());
    QVERIFY(!m_controls.pianoLog->play); // nothing connected to the piano
}

QTEST_MAIN(TestFrmPractice)
#include "tst_frmpractice.moc"
