// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/music/keyboard/keyboardtesting.h"

#include <QPointingDevice>
#include <memory>

// The ways to the keys beyond the mouse and a US keyboard's letters: keys by their place on
// any layout, the rows moved by octaves, fingers on a touch screen, a pen, and holders from
// outside such as a MIDI keyboard; and a note that sounds until its last holder lets go.

// Qt registers the touch device it makes and keeps it for the whole run, so one device serves
// every test, kept where a leak checker can see it is still in use.
static QPointingDevice *touchScreen()
{
    static QPointingDevice *const device = QTest::createTouchDevice();
    return device;
}

class TestKeyboardReach : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void computerKeysPlayByPlace_data();
    void computerKeysPlayByPlace();
    void pageKeysMoveTheRowsByAnOctave_data();
    void pageKeysMoveTheRowsByAnOctave();
    void keyHeldWhileTheRowsMoveEndsItsOwnNote();
    void noteEndsWithItsLastHolder();
    void fingersPlayAChordAndSlideAcrossKeys();
    void cancelledTouchEndsEveryFinger();
    void penPlaysLikeTheMouse();
    void pressNoteFromOutsideTheKeys();

private:
    std::unique_ptr<PlayingWindow> m_play;
    KeyboardControl *m_keyboard = nullptr;
    QLineEdit *m_other = nullptr;
    std::unique_ptr<NoteLog> m_log;
    QPointingDevice *m_touchScreen = touchScreen();
};

void TestKeyboardReach::init()
{
    m_play = std::make_unique<PlayingWindow>();
    QVERIFY(m_play->open());
    m_keyboard = m_play->keyboard;
    m_other = m_play->other;
    m_log = std::make_unique<NoteLog>(*m_keyboard);
}

void TestKeyboardReach::cleanup()
{
    m_log.reset();
    m_play.reset();
}

void TestKeyboardReach::computerKeysPlayByPlace_data()
{
    // What X11 reports on other layouts: the place's keycode with that layout's letter.
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("note");
    QTest::newRow("German Y in the Z place") << 52u << int(Qt::Key_Y) << 48;
    QTest::newRow("German Z in the Y place") << 29u << int(Qt::Key_Z) << 69;
    QTest::newRow("French A in the Q place") << 24u << int(Qt::Key_A) << 60;
    QTest::newRow("French Q in the A place") << 38u << int(Qt::Key_Q) << -1;
    QTest::newRow("French quote in the 3 place") << 12u << int(Qt::Key_QuoteDbl) << 63;
}

void TestKeyboardReach::computerKeysPlayByPlace()
{
    QFETCH(quint32, scanCode);
    QFETCH(int, key);
    QFETCH(int, note);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, scanCode, 0, 0);
    QCoreApplication::sendEvent(m_keyboard, &press);
    QCOMPARE(m_log->events,
             note < 0 ? QStringList{} : QStringList{QStringLiteral("+%1").arg(note)});
    // The release carries the same place, whatever the letter.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, scanCode, 0, 0);
    QCoreApplication::sendEvent(m_keyboard, &release);
    QVERIFY(m_log->balanced());
}

void TestKeyboardReach::pageKeysMoveTheRowsByAnOctave_data()
{
    // Page Up (+) and Page Down (-) presses, then Z and P: the two ends of the rows. A key moved
    // past the piano's ends plays nothing; the rows stop where they would play nothing at all.
    QTest::addColumn<QString>("pages");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::newRow("first place") << "" << 48 << 76;
    QTest::newRow("one up") << "+" << 60 << 88;
    QTest::newRow("one down") << "-" << 36 << 64;
    QTest::newRow("three up: C6 to E8, top row cut at C8") << "+++" << 84 << -1;
    QTest::newRow("as far up as it goes") << "++++++" << 84 << -1;
    QTest::newRow("three down: bottom row cut at A0") << "---" << -1 << 40;
    QTest::newRow("as far down as it goes") << "-----" << -1 << 40;
    QTest::newRow("down and back") << "--++" << 48 << 76;
}

void TestKeyboardReach::pageKeysMoveTheRowsByAnOctave()
{
    QFETCH(QString, pages);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    for (QChar page : pages)
        QTest::keyClick(m_keyboard, page == u'+' ? Qt::Key_PageUp : Qt::Key_PageDown);
    QVERIFY(m_log->events.isEmpty());

    for (auto [key, note] : {std::pair{Qt::Key_Z, lowest}, std::pair{Qt::Key_P, highest}}) {
        m_log->events.clear();
        QTest::keyClick(m_keyboard, key);
        const QStringList played{QStringLiteral("+%1").arg(note), QStringLiteral("-%1").arg(note)};
        QCOMPARE(m_log->events, note < 0 ? QStringList{} : played);
    }
    const auto [low, high] = m_keyboard->computerKeyRange();
    QVERIFY(low >= 21 && high <= 108 && low < high);
}

void TestKeyboardReach::keyHeldWhileTheRowsMoveEndsItsOwnNote()
{
    QTest::keyPress(m_keyboard, Qt::Key_Q);
    QTest::keyClick(m_keyboard, Qt::Key_PageUp);
    QTest::keyPress(m_keyboard, Qt::Key_W);
    QCOMPARE(m_log->events, (QStringList{"+60", "+74"}));
    QTest::keyRelease(m_keyboard, Qt::Key_Q);
    QTest::keyRelease(m_keyboard, Qt::Key_W);
    QCOMPARE(m_log->events, (QStringList{"+60", "+74", "-60", "-74"}));
}

void TestKeyboardReach::noteEndsWithItsLastHolder()
{
    // The mouse and the Q key on middle C: the first to let go must not silence the other.
    QTest::mousePress(m_keyboard, Qt::LeftButton, {}, pointOn(60));
    QTest::keyPress(m_keyboard, Qt::Key_Q);
    QTest::mouseRelease(m_keyboard, Qt::LeftButton, {}, pointOn(60));
    QCOMPARE(m_log->events, QStringList{"+60"});
    QVERIFY(m_keyboard->isHeld(60));
    QTest::keyRelease(m_keyboard, Qt::Key_Q);
    QCOMPARE(m_log->events, (QStringList{"+60", "-60"}));
    QVERIFY(!m_keyboard->isHeld(60));
}

void TestKeyboardReach::fingersPlayAChordAndSlideAcrossKeys()
{
    QTest::touchEvent(m_keyboard, m_touchScreen)
        .press(1, pointOn(60))
        .press(2, pointOn(64))
        .press(3, pointOn(67));
    QCOMPARE(m_log->events, (QStringList{"+60", "+64", "+67"}));
    QCOMPARE(m_keyboard->currentNote(), 67);

    // The second finger slides up a tone; the others stay.
    QTest::touchEvent(m_keyboard, m_touchScreen).stationary(1).move(2, pointOn(66)).stationary(3);
    QCOMPARE(m_log->events, (QStringList{"+60", "+64", "+67", "-64", "+65", "-65", "+66"}));

    QTest::touchEvent(m_keyboard, m_touchScreen)
        .release(1, pointOn(60))
        .stationary(2)
        .stationary(3);
    QVERIFY(!m_keyboard->isHeld(60));
    QVERIFY(m_keyboard->isHeld(66) && m_keyboard->isHeld(67));
    QTest::touchEvent(m_keyboard, m_touchScreen).release(2, pointOn(66)).release(3, pointOn(67));
    QVERIFY(m_log->balanced());
    // A touch plays whether or not the keyboard has the focus, and needs no mouse events.
}

void TestKeyboardReach::cancelledTouchEndsEveryFinger()
{
    QTest::touchEvent(m_keyboard, m_touchScreen).press(1, pointOn(60)).press(2, pointOn(62));
    QTouchEvent cancel(QEvent::TouchCancel, m_touchScreen);
    QCoreApplication::sendEvent(m_keyboard, &cancel);
    QCOMPARE(m_log->events.size(), 4);
    QVERIFY(m_log->balanced());
    QVERIFY(!m_keyboard->isHeld(60) && !m_keyboard->isHeld(62));
}

void TestKeyboardReach::penPlaysLikeTheMouse()
{
    static QPointingDevice pen(QStringLiteral("pen"), 77, QInputDevice::DeviceType::Stylus,
                               QPointingDevice::PointerType::Pen,
                               QInputDevice::Capability::Position, 1, 3);
    const QPointF pos = pointOn(64);
    const QPointF global = m_keyboard->mapToGlobal(pos);
    // A pen's press reaches a widget as a mouse event that Qt made from the tablet event.
    QMouseEvent press(QEvent::MouseButtonPress, pos, pos, global, Qt::LeftButton, Qt::LeftButton,
                      {}, &pen);
    QCoreApplication::sendEvent(m_keyboard, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, pos, global, Qt::LeftButton, {}, {}, &pen);
    QCoreApplication::sendEvent(m_keyboard, &release);
    QCOMPARE(m_log->events, (QStringList{"+64", "-64"}));
}

void TestKeyboardReach::pressNoteFromOutsideTheKeys()
{
    // A MIDI keyboard's key: it becomes the current note even where the piano has no key.
    const KeyHolder midi{KeyHolder::Midi, 5};
    for (int note : {5, 69, 127}) {
        m_keyboard->pressNote(midi, note);
        QCOMPARE(m_keyboard->currentNote(), note);
        QVERIFY(m_keyboard->isHeld(note));
    }
    m_keyboard->pressNote(midi, 128); // not a MIDI note: nothing changes
    QCOMPARE(m_keyboard->currentNote(), 127);
    m_keyboard->releaseNote(midi);
    QCOMPARE(m_log->events, (QStringList{"+5", "-5", "+69", "-69", "+127", "-127"}));
    // Focus loss does not end what a MIDI keyboard holds; hiding does.
    m_keyboard->pressNote(midi, 60);
    m_other->setFocus();
    QVERIFY(m_keyboard->isHeld(60));
    m_keyboard->hide();
    QVERIFY(!m_keyboard->isHeld(60));
    QVERIFY(m_log->balanced());
}

QTEST_MAIN(TestKeyboardReach)
#include "tst_keyboardreach.moc"
