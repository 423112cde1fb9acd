// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/practicepiano.h"
#include "music/keyboard/keyboardcontrol.h"

#include <QKeyEvent>
#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(PracticeInput)

namespace {

// A key event as X11 reports it: the key's place (its XKB keycode) and the letter the layout
// puts there.
bool hand(PracticePiano &piano, QEvent::Type type, quint32 place, int letter,
          bool autoRepeat = false)
{
    QKeyEvent event(type, letter, Qt::NoModifier, place, 0, 0, QString(), autoRepeat);
    return piano.playComputerKey(&event);
}

} // namespace

// The real piano as the practice drill plays it: the drill's computer keys go through the
// piano's own input, every note that starts is heard with what played it, its hint is a
// coloured key, and nothing it did outlives it.
class TestPracticePiano : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyNoteThatStartsIsHeardWithWhatPlayedIt_data();
    void everyNoteThatStartsIsHeardWithWhatPlayedIt();
    void handedKeysPlayByPlace_data();
    void handedKeysPlayByPlace();
    void handedKeysRepeatMoveAndHoldThePedalAsThePianosOwn();
    void lettingGoLeavesThePianosOwnKeysAlone();
    void hintColoursOneKey();
    void goingLetsGoOfKeysAndHint();

private:
    std::unique_ptr<KeyboardControl> m_keyboard;
    std::unique_ptr<KeyboardPracticePiano> m_piano;
    QList<std::pair<int, PracticeInput>> m_heard;
};

void TestPracticePiano::init()
{
    m_heard.clear();
    m_keyboard = std::make_unique<KeyboardControl>();
    m_piano = std::make_unique<KeyboardPracticePiano>(m_keyboard.get(), nullptr,
                                                      [this](int note, PracticeInput input) {
                                                          m_heard.append({note, input});
                                                      });
}

void TestPracticePiano::cleanup()
{
    m_piano.reset();
    m_keyboard.reset();
}

void TestPracticePiano::everyNoteThatStartsIsHeardWithWhatPlayedIt_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<PracticeInput>("input");
    QTest::newRow("mouse") << int(KeyHolder::Mouse) << PracticeInput::Mouse;
    QTest::newRow("touch") << int(KeyHolder::Touch) << PracticeInput::Touch;
    QTest::newRow("computer key") << int(KeyHolder::ComputerKey) << PracticeInput::ComputerKeys;
    QTest::newRow("MIDI") << int(KeyHolder::Midi) << PracticeInput::Midi;
}

void TestPracticePiano::everyNoteThatStartsIsHeardWithWhatPlayedIt()
{
    QFETCH(int, kind);
    QFETCH(PracticeInput, input);
    const KeyHolder holder{KeyHolder::Kind(kind), 3};
    m_keyboard->pressNote(holder, 64);
    m_keyboard->pressNote({KeyHolder::Midi, 99, 7}, 64); // already sounding: not a new note
    m_keyboard->releaseNote(holder);
    m_keyboard->pressNote(holder, 67);
    QCOMPARE(m_heard, (QList<std::pair<int, PracticeInput>>{{64, input}, {67, input}}));
}

void TestPracticePiano::handedKeysPlayByPlace_data()
{
    // The place decides, whatever letter the layout puts there.
    QTest::addColumn<quint32>("place");
    QTest::addColumn<int>("letter");
    QTest::addColumn<int>("note"); // -1: the piano does not take the key
    QTest::newRow("US Q") << 24u << int(Qt::Key_Q) << 60;
    QTest::newRow("German Y in the Z place") << 52u << int(Qt::Key_Y) << 48;
    QTest::newRow("German Z in the Y place") << 29u << int(Qt::Key_Z) << 69;
    QTest::newRow("German ß in the minus place") << 20u << int(Qt::Key_ssharp) << -1;
    QTest::newRow("French A in the Q place") << 24u << int(Qt::Key_A) << 60;
}

void TestPracticePiano::handedKeysPlayByPlace()
{
    QFETCH(quint32, place);
    QFETCH(int, letter);
    QFETCH(int, note);
    QCOMPARE(hand(*m_piano, QEvent::KeyPress, place, letter), note >= 0);
    QCOMPARE(m_keyboard->isHeld(note), note >= 0);
    if (note >= 0) {
        QCOMPARE(m_heard,
                 (QList<std::pair<int, PracticeInput>>{{note, PracticeInput::ComputerKeys}}));
        QCOMPARE(m_keyboard->currentNote(), note);
    }
    QCOMPARE(hand(*m_piano, QEvent::KeyRelease, place, letter), note >= 0);
    QVERIFY(!m_keyboard->isHeld(note));
}

void TestPracticePiano::handedKeysRepeatMoveAndHoldThePedalAsThePianosOwn()
{
    // A held key's repeats are still the one press.
    QVERIFY(hand(*m_piano, QEvent::KeyPress, 24, Qt::Key_Q));
    for (int i = 0; i < 3; ++i) {
        QVERIFY(hand(*m_piano, QEvent::KeyRelease, 24, Qt::Key_Q, true));
        QVERIFY(hand(*m_piano, QEvent::KeyPress, 24, Qt::Key_Q, true));
    }
    QVERIFY(m_keyboard->isHeld(60));
    QCOMPARE(m_heard.size(), 1);
    QVERIFY(hand(*m_piano, QEvent::KeyRelease, 24, Qt::Key_Q));
    QVERIFY(!m_keyboard->isHeld(60));

    // Page Up moves the rows of both windows: the piano shows where they are.
    QVERIFY(hand(*m_piano, QEvent::KeyPress, 112, Qt::Key_PageUp));
    QCOMPARE(m_piano->computerKeyRange(), (std::pair{60, 88}));
    QCOMPARE(m_keyboard->computerKeyRange(), (std::pair{60, 88}));
    QVERIFY(hand(*m_piano, QEvent::KeyPress, 52, Qt::Key_Y)); // German Y: the lowest key
    QVERIFY(m_keyboard->isHeld(60));
    QVERIFY(hand(*m_piano, QEvent::KeyRelease, 52, Qt::Key_Y));

    // The space bar holds the pedal.
    QVERIFY(hand(*m_piano, QEvent::KeyPress, 65, Qt::Key_Space));
    QVERIFY(m_keyboard->sustained());
    QVERIFY(hand(*m_piano, QEvent::KeyRelease, 65, Qt::Key_Space));
    QVERIFY(!m_keyboard->sustained());
}

void TestPracticePiano::lettingGoLeavesThePianosOwnKeysAlone()
{
    // Nothing handed over: the piano's own computer keys are not the drill's to let go.
    m_keyboard->pressNote({KeyHolder::ComputerKey, 30}, 71);
    m_piano->releaseComputerKeys();
    QVERIFY(m_keyboard->isHeld(71));
    m_keyboard->releaseNote({KeyHolder::ComputerKey, 30});

    QVERIFY(hand(*m_piano, QEvent::KeyPress, 25, Qt::Key_W));
    QVERIFY(hand(*m_piano, QEvent::KeyPress, 65, Qt::Key_Space));
    m_piano->releaseComputerKeys();
    QVERIFY(!m_keyboard->isHeld(62));
    QVERIFY(!m_keyboard->sustained());
    // The release that comes later finds nothing to end.
    QVERIFY(!hand(*m_piano, QEvent::KeyRelease, 25, Qt::Key_W));
}

void TestPracticePiano::hintColoursOneKey()
{
    const QColor green(0x2e, 0x9d, 0x4a);
    m_piano->showHint(62, green);
    QCOMPARE(m_keyboard->keyColours(), (QHash<int, QColor>{{62, green}}));
    m_piano->showHint(65, green);
    QCOMPARE(m_keyboard->keyColours(), (QHash<int, QColor>{{65, green}}));
    m_piano->hideHint();
    QVERIFY(m_keyboard->keyColours().isEmpty());
}

void TestPracticePiano::goingLetsGoOfKeysAndHint()
{
    QVERIFY(hand(*m_piano, QEvent::KeyPress, 11, Qt::Key_2));
    QVERIFY(hand(*m_piano, QEvent::KeyPress, 12, Qt::Key_3));
    m_piano->showHint(62, Qt::green);
    m_piano.reset();
    QVERIFY(!m_keyboard->isHeld(61));
    QVERIFY(!m_keyboard->isHeld(63));
    QVERIFY(m_keyboard->keyColours().isEmpty());
    // And the keyboard no longer reports to it.
    m_keyboard->pressNote({KeyHolder::Midi, 1}, 70);
    QCOMPARE(m_heard.size(), 2);
}

QTEST_MAIN(TestPracticePiano)
#include "tst_practicepiano.moc"
