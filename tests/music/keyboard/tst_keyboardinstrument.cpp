// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/keyboard/keyboardpainter.h"
#include "tests/music/keyboard/keyboardtesting.h"

#include <QPointingDevice>
#include <QSignalSpy>
#include <memory>

// The keyboard as an instrument: how hard each input plays, and the sustain pedal (the space
// bar, a MIDI keyboard's), which keeps the sound but never a key down, and is shown and told.

namespace {

// Qt keeps the touch devices it makes for the whole run; these serve every test.
QPointingDevice *touchScreen(bool pressure)
{
    static QPointingDevice *const plain = QTest::createTouchDevice();
    static QPointingDevice *const sensing = QTest::createTouchDevice(
        QInputDevice::DeviceType::TouchScreen,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure);
    return pressure ? sensing : plain;
}

// Every note with its velocity, as "+60@100" and "-60".
class Played : public QObject
{
public:
    explicit Played(KeyboardControl &keyboard)
    {
        connect(&keyboard, &KeyboardControl::notePlayed, this, [this](Note note) {
            notes << (note.kind == Note::On
                          ? QStringLiteral("+%1@%2").arg(note.number).arg(note.velocity)
                          : QStringLiteral("-%1").arg(note.number));
        });
    }
    QStringList notes;
};

constexpr KeyHolder MidiPedal{KeyHolder::Midi, 0, 7}; // source 7's pedal on channel 0

} // namespace

class TestKeyboardInstrument : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachInputPlaysAsHardAsItCan_data();
    void eachInputPlaysAsHardAsItCan();
    void touchPressureSetsTheVelocity_data();
    void touchPressureSetsTheVelocity();
    void spaceBarIsASustainPedal();
    void pedalIsDownWhileAnyPedalHoldsIt_data();
    void pedalIsDownWhileAnyPedalHoldsIt();
    void midiSourceLetsGoOfItsNotesOrOfEverything();
    void pedalIsShownOnTheKeyboard_data();
    void pedalIsShownOnTheKeyboard();
    void pedalIsToldToAssistiveTechnology();

private:
    std::unique_ptr<PlayingWindow> m_play;
    KeyboardControl *m_keyboard = nullptr;
    std::unique_ptr<Played> m_played;
};

void TestKeyboardInstrument::init()
{
    m_play = std::make_unique<PlayingWindow>();
    QVERIFY(m_play->open());
    m_keyboard = m_play->keyboard;
    m_played = std::make_unique<Played>(*m_keyboard);
}

void TestKeyboardInstrument::cleanup()
{
    m_played.reset();
    m_play.reset();
}

void TestKeyboardInstrument::eachInputPlaysAsHardAsItCan_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("velocity"); // asked for, where the input says
    QTest::addColumn<QStringList>("notes");
    QTest::newRow("mouse") << "mouse" << 0 << QStringList{"+64@100", "-64"};
    QTest::newRow("computer key") << "key" << 0 << QStringList{"+64@100", "-64"};
    QTest::newRow("finger, no pressure reported") << "finger" << 0 << QStringList{"+64@100", "-64"};
    QTest::newRow("MIDI, soft") << "midi" << 20 << QStringList{"+64@20", "-64"};
    QTest::newRow("MIDI, hardest") << "midi" << 127 << QStringList{"+64@127", "-64"};
    QTest::newRow("beyond MIDI's velocities") << "midi" << 300 << QStringList{"+64@127", "-64"};
    QTest::newRow("below them") << "midi" << 0 << QStringList{"+64@1", "-64"};
}

void TestKeyboardInstrument::eachInputPlaysAsHardAsItCan()
{
    QFETCH(QString, input);
    QFETCH(int, velocity);
    QFETCH(QStringList, notes);
    QCOMPARE(KeyboardControl::FixedVelocity, 100);
    if (input == u"mouse") {
        QTest::mouseClick(m_keyboard, Qt::LeftButton, {}, pointOn(64));
    } else if (input == u"key") {
        QTest::keyClick(m_keyboard, Qt::Key_E);
    } else if (input == u"finger") {
        QTest::touchEvent(m_keyboard, touchScreen(false)).press(1, pointOn(64));
        QTest::touchEvent(m_keyboard, touchScreen(false)).release(1, pointOn(64));
    } else {
        m_keyboard->pressNote({KeyHolder::Midi, 64, 1}, 64, velocity);
        m_keyboard->releaseNote({KeyHolder::Midi, 64, 1});
    }
    QCOMPARE(m_played->notes, notes);
}

void TestKeyboardInstrument::touchPressureSetsTheVelocity_data()
{
    QTest::addColumn<qreal>("pressure");
    QTest::addColumn<int>("velocity");
    QTest::newRow("barely") << 0.0 << 16;
    QTest::newRow("lightly") << 0.25 << 44;
    QTest::newRow("half") << 0.5 << 72;
    QTest::newRow("as hard as the screen tells") << 1.0 << 127;
    QTest::newRow("beyond") << 1.5 << 127;
    QTest::newRow("below") << -0.5 << 16;
}

void TestKeyboardInstrument::touchPressureSetsTheVelocity()
{
    QFETCH(qreal, pressure);
    QFETCH(int, velocity);
    QCOMPARE(KeyboardControl::touchVelocity(pressure), velocity);
    // Louder as it presses harder.
    for (qreal p = 0; p < 1; p += 0.05)
        QVERIFY(KeyboardControl::touchVelocity(p + 0.05) >= KeyboardControl::touchVelocity(p));
    // A screen that reports pressure plays by it (a touch made by the test presses fully).
    QTest::touchEvent(m_keyboard, touchScreen(true)).press(1, pointOn(64));
    QTest::touchEvent(m_keyboard, touchScreen(true)).release(1, pointOn(64));
    QCOMPARE(m_played->notes, QStringList({"+64@127", "-64"}));
}

void TestKeyboardInstrument::spaceBarIsASustainPedal()
{
    QSignalSpy pedal(m_keyboard, &KeyboardControl::sustainChanged);
    sendKey(*m_keyboard, QEvent::KeyPress, Qt::Key_Space);
    QVERIFY(m_keyboard->sustained());
    sendKey(*m_keyboard, QEvent::KeyRelease, Qt::Key_Space, true); // auto-repeat: still down
    sendKey(*m_keyboard, QEvent::KeyPress, Qt::Key_Space, true);
    QVERIFY(m_keyboard->sustained());

    // A key played under the pedal is drawn up as soon as it is let go; its sound is the
    // synthesizer's to keep.
    QTest::keyPress(m_keyboard, Qt::Key_E);
    QVERIFY(m_keyboard->isHeld(64));
    QTest::keyRelease(m_keyboard, Qt::Key_E);
    QVERIFY(!m_keyboard->isHeld(64));
    QCOMPARE(m_played->notes, QStringList({"+64@100", "-64"}));
    QCOMPARE(m_keyboard->currentNote(), 64); // the current note is still the last key

    sendKey(*m_keyboard, QEvent::KeyRelease, Qt::Key_Space);
    QVERIFY(!m_keyboard->sustained());
    QCOMPARE(pedal.size(), 2);
    QCOMPARE(pedal.at(0).at(0).toBool(), true);
    QCOMPARE(pedal.at(1).at(0).toBool(), false);

    // With Ctrl, Space is a shortcut, not the pedal.
    sendKey(*m_keyboard, QEvent::KeyPress, Qt::Key_Space, false, Qt::ControlModifier);
    QVERIFY(!m_keyboard->sustained());
}

void TestKeyboardInstrument::pedalIsDownWhileAnyPedalHoldsIt_data()
{
    // Steps: "space", "space up", "midi", "midi up", "blur" (the focus goes elsewhere),
    // "gone" (the MIDI source goes), "hide". After each, whether the pedal is down.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<bool>>("down");
    QTest::newRow("space bar and MIDI pedal, space up first")
        << QStringList{"space", "midi", "space up", "midi up"}
        << QList<bool>{true, true, true, false};
    QTest::newRow("MIDI pedal down twice is one pedal")
        << QStringList{"midi", "midi", "midi up"} << QList<bool>{true, true, false};
    QTest::newRow("focus lost lifts the space bar's pedal")
        << QStringList{"space", "blur", "space up"} << QList<bool>{true, false, false};
    QTest::newRow("focus lost leaves a MIDI pedal down")
        << QStringList{"midi", "blur"} << QList<bool>{true, true};
    QTest::newRow("a MIDI source that goes lifts its pedal")
        << QStringList{"midi", "gone"} << QList<bool>{true, false};
    QTest::newRow("hidden, every pedal comes up")
        << QStringList{"midi", "space", "hide"} << QList<bool>{true, true, false};
}

void TestKeyboardInstrument::pedalIsDownWhileAnyPedalHoldsIt()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<bool>, down);
    QSignalSpy pedal(m_keyboard, &KeyboardControl::sustainChanged);
    bool was = false;
    int changes = 0;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QString &step = steps[i];
        if (step == u"space")
            sendKey(*m_keyboard, QEvent::KeyPress, Qt::Key_Space);
        else if (step == u"space up")
            sendKey(*m_keyboard, QEvent::KeyRelease, Qt::Key_Space);
        else if (step == u"midi" || step == u"midi up")
            m_keyboard->holdPedal(MidiPedal, step == u"midi");
        else if (step == u"blur")
            m_play->other->setFocus();
        else if (step == u"gone")
            m_keyboard->releaseSource(MidiPedal.source);
        else if (step == u"hide")
            m_keyboard->hide();
        QCOMPARE(m_keyboard->sustained(), down[i]);
        changes += down[i] != was;
        was = down[i];
        QCOMPARE(pedal.size(), changes); // told only when it changes
    }
}

void TestKeyboardInstrument::midiSourceLetsGoOfItsNotesOrOfEverything()
{
    const KeyHolder first{KeyHolder::Midi, 60, 1}, second{KeyHolder::Midi, 64, 1},
        other{KeyHolder::Midi, 60, 2};
    m_keyboard->pressNote(first, 60, 90);
    m_keyboard->pressNote(second, 64, 90);
    m_keyboard->pressNote(other, 60, 50); // another source on the same note
    m_keyboard->holdPedal({KeyHolder::Midi, 0, 1}, true);
    QTest::mousePress(m_keyboard, Qt::LeftButton, {}, pointOn(67));

    // All Notes Off: source 1's keys come up, its pedal stays; the note source 2 holds sounds on.
    m_keyboard->releaseNotesOf(1);
    QVERIFY(m_keyboard->isHeld(60));
    QVERIFY(!m_keyboard->isHeld(64));
    QVERIFY(m_keyboard->isHeld(67));
    QVERIFY(m_keyboard->sustained());
    QCOMPARE(m_played->notes, QStringList({"+60@90", "+64@90", "+67@100", "-64"}));

    // Source 2 goes: its key comes up; the mouse's stays.
    m_keyboard->releaseSource(2);
    QVERIFY(!m_keyboard->isHeld(60));
    QVERIFY(m_keyboard->isHeld(67));
    QVERIFY(m_keyboard->sustained());
    m_keyboard->releaseSource(1);
    QVERIFY(!m_keyboard->sustained());
    QCOMPARE(m_played->notes.last(), "-60");
    QTest::mouseRelease(m_keyboard, Qt::LeftButton, {}, pointOn(67));
}

void TestKeyboardInstrument::pedalIsShownOnTheKeyboard_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<int>("highestKey"); // 0: plain; 1: current; 2: held
    QTest::newRow("1x") << 1.0 << 0;
    QTest::newRow("2x") << 2.0 << 0;
    QTest::newRow("on the current key") << 1.0 << 1;
    QTest::newRow("on a held key, 2x") << 2.0 << 2;
}

void TestKeyboardInstrument::pedalIsShownOnTheKeyboard()
{
    QFETCH(qreal, dpr);
    QFETCH(int, highestKey);
    const KeyHolder midi{KeyHolder::Midi, 108, 3};
    if (highestKey > 0)
        m_keyboard->pressNote(midi, 108);
    if (highestKey == 1)
        m_keyboard->releaseNote(midi);

    const QImage up = render(*m_keyboard, dpr);
    m_keyboard->holdPedal(MidiPedal, true);
    const QImage down = render(*m_keyboard, dpr);
    m_keyboard->holdPedal(MidiPedal, false);
    QCOMPARE(render(*m_keyboard, dpr), up);

    // The mark changes a clear spot within its area, on the highest key, and nothing else.
    const QRect area = KeyboardPainter::pedalRect(PianoLayout(TestSize));
    const QRect scaledArea(area.topLeft() * dpr, area.size() * dpr);
    QVERIFY(PianoLayout(TestSize).keyRect(108).toAlignedRect().contains(area.center()));
    const MarkChange mark = markChange(up, down, scaledArea);
    QVERIFY2(mark.outside.isEmpty(), qPrintable(mark.outside));
    QVERIFY2(mark.changed >= 25 * dpr * dpr, qPrintable(QString::number(mark.changed)));
    QVERIFY2(mark.meanGreyChange >= 60, qPrintable(QString::number(mark.meanGreyChange)));
    if (highestKey == 2)
        m_keyboard->releaseNote(midi);
}

void TestKeyboardInstrument::pedalIsToldToAssistiveTechnology()
{
    QCOMPARE(m_keyboard->accessibleDescription(), "C4, MIDI 60");
    m_keyboard->holdPedal(MidiPedal, true);
    QCOMPARE(m_keyboard->accessibleDescription(), "Sustain pedal down; C4, MIDI 60");
    m_keyboard->showMiddleC();
    QCOMPARE(m_keyboard->accessibleDescription(),
             "Middle C marked; sustain pedal down; C4, MIDI 60");
    m_keyboard->holdPedal(MidiPedal, false);
    QCOMPARE(m_keyboard->accessibleDescription(), "Middle C marked; C4, MIDI 60");
}

QTEST_MAIN(TestKeyboardInstrument)
#include "tst_keyboardinstrument.moc"
