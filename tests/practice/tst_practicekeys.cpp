// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/practicepiano.h"
#include "music/keyboard/keyboardcontrol.h"
#include "music/keyboard/qwertymap.h"
#include "practice/drill/drillsession.h"
#include "practice/history/practicehistory.h"
#include "practice/view/grandstaffview.h"
#include "practice/view/practicecontroller.h"
#include "tests/support/fakepracticesettings.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// A key event as X11 reports it: the key's place (its XKB keycode) and the letter the layout
// puts there.
void send(QWidget *to, QEvent::Type type, quint32 place, int letter)
{
    // The place goes in as the native scan code and the letter as Qt's key; the native virtual key
    // and modifiers stay 0. sendEvent delivers at once, so the keyboard's state can be checked on
    // the next line.
    QKeyEvent event(type, letter, Qt::NoModifier, place, 0, 0);
    QCoreApplication::sendEvent(to, &event);
}

} // namespace

// The practice window's computer keys, through the main piano's own input: the real piano, the
// real drill, key events as a German or a US layout reports them.
class TestPracticeKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keysPlayThePianoByPlace_data();
    void keysPlayThePianoByPlace();
    void theKeyAskedIsFoundWithTheComputerKeys();
    void spaceBarHoldsThePianosPedal();
    void losingTheFocusLetsGo();

private:
    QWidget *staff() const;

    QTemporaryDir m_home;
    FakePracticeSettings m_settings;
    // The real keyboard, the piano that drives it and the window are built in this order in
    // init(), each one using the one before.
    std::unique_ptr<KeyboardControl> m_keyboard;
    std::unique_ptr<KeyboardPracticePiano> m_piano;
    std::unique_ptr<QWidget> m_window;
    // Not owned here: it belongs with the window and is of no use once m_window is reset.
    PracticeController *m_drill = nullptr;
};

void TestPracticeKeys::init()
{
    m_keyboard = std::make_unique<KeyboardControl>();
    // The piano is needed to create the drill, yet has to report its notes to it. The lambda
    // therefore reads m_drill when a note arrives and not when it is made, so no note may be
    // played before m_drill is set below.
    m_piano = std::make_unique<KeyboardPracticePiano>(
        m_keyboard.get(), nullptr,
        [this](int note, PracticeInput input) { m_drill->notePlayed(note, input); });
    // One history file for each test function; the rows of a data-driven test share it.
    const QString path = m_home.filePath(QTest::currentTestFunction() + QStringLiteral(".sqlite"));
    m_drill = PracticeController::create(m_piano.get(), &m_settings,
                                         std::make_unique<PracticeHistory>(path), 1, 0, nullptr);
    m_window.reset(m_drill->widget());
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // send() reaches the staff without any focus, but losingTheFocusLetsGo can only see the focus
    // leave if the staff had it first.
    staff()->setFocus();
}

void TestPracticeKeys::cleanup()
{
    // Taken down in the reverse of the order in init(): the drill holds a pointer to the piano,
    // and the piano one to the keyboard.
    m_window.reset();
    m_piano.reset();
    m_keyboard.reset();
}

QWidget *TestPracticeKeys::staff() const
{
    return m_window->findChild<GrandStaffView *>(QStringLiteral("noteToFind"));
}

void TestPracticeKeys::keysPlayThePianoByPlace_data()
{
    QTest::addColumn<quint32>("place");
    QTest::addColumn<int>("letter");
    QTest::addColumn<int>("note");
    // The first two rows share place 52 and note 48 under different letters, while the letter Z at
    // place 29 gives 69: the place decides and the letter does not. A note of -1 means that no key
    // should sound.
    QTest::newRow("US Z") << 52u << int(Qt::Key_Z) << 48;
    QTest::newRow("German Y in the Z place") << 52u << int(Qt::Key_Y) << 48;
    QTest::newRow("German Z in the Y place") << 29u << int(Qt::Key_Z) << 69;
    QTest::newRow("German Ü in the [ place plays nothing") << 34u << int(Qt::Key_Udiaeresis) << -1;
}

void TestPracticeKeys::keysPlayThePianoByPlace()
{
    QFETCH(quint32, place);
    QFETCH(int, letter);
    QFETCH(int, note);
    send(staff(), QEvent::KeyPress, place, letter);
    // For the row with -1 both sides have to be false, so one line covers keys that play and the
    // one that does not.
    QCOMPARE(m_keyboard->isHeld(note), note >= 0);
    if (note >= 0)
        QCOMPARE(m_keyboard->heldBy(note), KeyHolder::ComputerKey);
    send(staff(), QEvent::KeyRelease, place, letter);
    QVERIFY(!m_keyboard->isHeld(note));
}

void TestPracticeKeys::theKeyAskedIsFoundWithTheComputerKeys()
{
    const DrillSession &session = m_drill->session();
    // The session is held by reference, so the counts read at the end are those after the key has
    // been played.
    const int asked = session.round().waiting().value().midi;
    // The rows moved until they reach the note, with Page Up and Page Down as the piano's own.
    int shift = 0;
    // Each shift is an octave, 12 semitones. A note one below LowestNote gives a shift of -1, one
    // above HighestNote gives +1, and a note already on the rows leaves it at 0.
    while (asked < QwertyMap::LowestNote + 12 * shift)
        --shift;
    while (asked > QwertyMap::HighestNote + 12 * shift)
        ++shift;
    // Each press moves the rows by one octave, so the count is the size of the shift and its sign
    // picks the key.
    for (int i = 0; i < qAbs(shift); ++i)
        send(staff(), QEvent::KeyPress, shift > 0 ? 112 : 117,
             shift > 0 ? Qt::Key_PageUp : Qt::Key_PageDown);
    // Makes sure that the rows really moved as far as reckoned before a key is looked up on them.
    QCOMPARE(m_keyboard->computerKeyRange().first, QwertyMap::LowestNote + 12 * shift);
    quint32 place = 0;
    // The bindings list notes for unmoved rows, so the shift is added before comparing. Place 0
    // stands for nothing found.
    for (const QwertyMap::Binding &binding : QwertyMap::bindings()) {
        if (binding.note + 12 * shift == asked)
            place = binding.scanCode;
    }
    QVERIFY(place != 0);
    // The letter is left unknown, so only the place can lead to the right note.
    send(staff(), QEvent::KeyPress, place, Qt::Key_unknown);
    send(staff(), QEvent::KeyRelease, place, Qt::Key_unknown);
    // One question done and one right: the key counted as a right answer, not merely as a sound.
    QCOMPARE(session.round().done(), 1);
    QCOMPARE(session.round().right(), 1);
}

void TestPracticeKeys::spaceBarHoldsThePianosPedal()
{
    send(staff(), QEvent::KeyPress, 65, Qt::Key_Space);
    QVERIFY(m_keyboard->sustained());
    send(staff(), QEvent::KeyRelease, 65, Qt::Key_Space);
    QVERIFY(!m_keyboard->sustained());
}

void TestPracticeKeys::losingTheFocusLetsGo()
{
    // Place 24 plays note 60 on the unmoved rows. Neither this key nor the space bar is ever
    // released here, so letting go can only come from the loss of focus.
    send(staff(), QEvent::KeyPress, 24, Qt::Key_Q);
    send(staff(), QEvent::KeyPress, 65, Qt::Key_Space);
    QVERIFY(m_keyboard->isHeld(60));
    // A second top-level window: activating it takes the focus away from the staff.
    QLineEdit other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // The loss of focus comes through the event loop, so the key is polled for. The pedal is then
    // checked without waiting, as it must be up by the time the key is.
    QTRY_VERIFY(!m_keyboard->isHeld(60));
    QVERIFY(!m_keyboard->sustained());
}

QTEST_MAIN(TestPracticeKeys)
#include "tst_practicekeys.moc"
