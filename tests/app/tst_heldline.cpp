// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmMain.h"
#include "controls/keyboardextras.h"
#include "music/keyboard/keyboardcontrol.h"
#include "music/keyboard/pianolayout.h"
#include "music/midi/midiinput.h"
#include "music/staff/staffcontrol.h"
#include "runtime/statusbar/statusbar.h"
#include "tests/settings/settingsfixture.h"
#include "tests/support/language.h"
#include "tests/support/runtimetesting.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPointingDevice>
#include <QTest>
#include <memory>

namespace {

QPointingDevice *touchScreen()
{
    static QPointingDevice *const device = QTest::createTouchDevice();
    return device;
}

// Near the front of a key, where only that key is.
QPoint pointOn(const QWidget *keyboard, int note)
{
    const QRectF key = PianoLayout(keyboard->size()).keyRect(note);
    return {qRound(key.center().x()), qRound(key.top() + key.height() * 0.9)};
}

// A MIDI keyboard's bytes, as the MIDI thread hands them to the window's MIDI input.
class MidiKeyboard
{
public:
    explicit MidiKeyboard(const HostedWidget &keyboard) : m_input(keyboard.instruments.midi) {}
    bool exists() const { return m_input != nullptr; }
    void send(std::initializer_list<std::uint8_t> bytes)
    {
        const std::vector<std::uint8_t> message(bytes);
        // The input's messages are read on the thread that owns the window; the test is it.
        const_cast<MidiMessages &>(m_input->messages())
            .feed(Address, message.data(), message.size());
    }
    void noteOn(int note) { send({0x90, std::uint8_t(note), 100}); }
    void noteOff(int note) { send({0x80, std::uint8_t(note), 0}); }

private:
    static constexpr int Address = 0x1400; // a source of its own, as client 20, port 0
    MidiInput *m_input;
};

} // namespace

// The line under the readout that names the interval or chord held: the real piano, held by the
// mouse, computer keys, fingers and a MIDI source at once, and the readout as it always was.
class TestHeldLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyHandHoldsTheNotesNamed();
    void fingersHoldAChord();
    void theLineSpeaksTheLanguageAndTheNaming_data();
    void theLineSpeaksTheLanguageAndTheNaming();
    void theStavesShowEveryNoteHeld();
    void theStavesSpellTheChordAsChosen();

private:
    QString line() const { return m_window->heldLine->text(); }
    QWidget *keyboard() const { return m_window->Keyboard1.widget; }
    StaffControl *treble() const { return qobject_cast<StaffControl *>(m_window->Staff1.widget); }
    StaffControl *bass() const { return qobject_cast<StaffControl *>(m_window->Staff2.widget); }
    // What a screen reader is told of a staff.
    static QString told(QWidget *staff)
    {
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(staff);
        return interface ? interface->text(QAccessible::Description) : QString();
    }

    SettingsFile m_settings;
    std::unique_ptr<frmMain> m_window;
};

void TestHeldLine::initTestCase()
{
    m_settings.isolate();
    FormsTesting::setLastUnloadedHandler([] {});
}

void TestHeldLine::init()
{
    m_settings.clear();
    m_window = std::make_unique<frmMain>();
    m_window->showModeless();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(qobject_cast<KeyboardControl *>(keyboard()));
}

void TestHeldLine::cleanup()
{
    m_window->unload();
    m_window.reset();
}

void TestHeldLine::everyHandHoldsTheNotesNamed()
{
    MidiKeyboard midi(m_window->Keyboard1);
    QVERIFY(midi.exists());
    QCOMPARE(line(), QString());

    QTest::mousePress(keyboard(), Qt::LeftButton, Qt::NoModifier, pointOn(keyboard(), 60));
    QCOMPARE(line(), QString());            // one note is the readout's
    QTest::keyPress(keyboard(), Qt::Key_E); // E4
    QCOMPARE(line(), QStringLiteral("Major third"));
    QTest::keyPress(keyboard(), Qt::Key_T); // G4
    QCOMPARE(line(), QStringLiteral("C major"));
    QTest::mouseRelease(keyboard(), Qt::LeftButton, Qt::NoModifier, pointOn(keyboard(), 60));
    QCOMPARE(line(), QStringLiteral("Minor third"));
    midi.noteOn(72);
    QCOMPARE(line(), QStringLiteral("C major, first inversion"));
    midi.noteOn(46); // B flat 2, below them all
    QCOMPARE(line(), QStringLiteral("C7, third inversion"));
    midi.noteOn(47);
    QCOMPARE(line(), QStringLiteral("5 notes"));

    // The readout names the last key pressed, as it always has, at the timer's next tick.
    QTRY_COMPARE(m_window->sbStatusBar->panel(2).text(), QStringLiteral("Midi Note: 47"));
    QCOMPARE(m_window->Label1->text(), QStringLiteral("B"));
    QCOMPARE(m_window->Label2->text(), QStringLiteral("(Octave 2)"));
    QCOMPARE(m_window->sbStatusBar->panel(1).text(), QStringLiteral("Note: B (Octave 2)"));

    // What a screen reader is told.
    QAccessibleInterface *told = QAccessible::queryAccessibleInterface(m_window->heldLine);
    QVERIFY(told);
    QCOMPARE(told->text(QAccessible::Name), QStringLiteral("5 notes"));
    QCOMPARE(told->text(QAccessible::Description), QStringLiteral("Interval or chord held"));

    midi.noteOff(47);
    midi.noteOff(46);
    QTest::keyRelease(keyboard(), Qt::Key_E);
    QCOMPARE(line(), QStringLiteral("Perfect fourth"));
    QTest::keyRelease(keyboard(), Qt::Key_T);
    QCOMPARE(line(), QString());
    midi.noteOff(72);
    QCOMPARE(line(), QString());
}

void TestHeldLine::fingersHoldAChord()
{
    QTest::touchEvent(keyboard(), touchScreen())
        .press(1, pointOn(keyboard(), 57))
        .press(2, pointOn(keyboard(), 61))
        .press(3, pointOn(keyboard(), 64));
    QCOMPARE(line(), QStringLiteral("A major"));
    // A finger sliding to the next key: C# to C, the major third to a minor one.
    QTest::touchEvent(keyboard(), touchScreen())
        .stationary(1)
        .move(2, pointOn(keyboard(), 60))
        .stationary(3);
    QCOMPARE(line(), QStringLiteral("A minor"));
    QTest::touchEvent(keyboard(), touchScreen())
        .release(1, pointOn(keyboard(), 57))
        .stationary(2)
        .stationary(3);
    QCOMPARE(line(), QStringLiteral("Major third"));
    QTest::touchEvent(keyboard(), touchScreen())
        .release(2, pointOn(keyboard(), 60))
        .release(3, pointOn(keyboard(), 64));
    QCOMPARE(line(), QString());
}

void TestHeldLine::theLineSpeaksTheLanguageAndTheNaming_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<NoteNames::System>("system");
    QTest::addColumn<QString>("named");
    // C# E G# over E: C# minor in its first inversion.
    QTest::newRow("English") << "en" << NoteNames::System::English << "C# minor, first inversion";
    QTest::newRow("German") << "de" << NoteNames::System::German << "cis-Moll, erste Umkehrung";
    QTest::newRow("French") << "fr" << NoteNames::System::French
                            << "Do# mineur, premier renversement";
    QTest::newRow("Italian") << "it" << NoteNames::System::Italian << "Do# minore, primo rivolto";
    QTest::newRow("Spanish") << "es" << NoteNames::System::Spanish
                             << "Do# menor, primera inversión";
    QTest::newRow("English words, German letters")
        << "en" << NoteNames::System::German << "cis minor, first inversion";
}

void TestHeldLine::theLineSpeaksTheLanguageAndTheNaming()
{
    QFETCH(QString, language);
    QFETCH(NoteNames::System, system);
    QFETCH(QString, named);
    const Language words(language);
    QVERIFY(words.loaded());
    MidiKeyboard midi(m_window->Keyboard1);
    for (int note : {64, 68, 73})
        midi.noteOn(note);
    // Named again at once when the naming changes, the keys still held.
    m_window->setNaming({system, NoteNames::Octaves::AsTaught});
    QCOMPARE(line(), named);
    for (int note : {64, 68, 73})
        midi.noteOff(note);
    QCOMPARE(line(), QString());
}

void TestHeldLine::theStavesShowEveryNoteHeld()
{
    QVERIFY(treble() && bass());
    QTest::mousePress(keyboard(), Qt::LeftButton, Qt::NoModifier, pointOn(keyboard(), 60));
    // One note held is the readout's, shown at its tick as it always was.
    QTRY_COMPARE(treble()->note(), 60);
    QVERIFY(treble()->held().isEmpty());
    QCOMPARE(told(treble()), StaffLayout::describe(60, StaffLayout::Clef::Treble));
    QTest::keyPress(keyboard(), Qt::Key_E); // E4
    QCOMPARE(treble()->held(), (QList<int>{60, 64}));
    QCOMPARE(told(treble()), QStringLiteral("C4, E4"));
    QTest::keyPress(keyboard(), Qt::Key_T); // G4
    // Each staff writes the whole chord, in its own clef, as soon as it is held.
    for (StaffControl *staff : {treble(), bass()}) {
        QCOMPARE(staff->held(), (QList<int>{60, 64, 67}));
        QCOMPARE(told(staff), QStringLiteral("C4, E4, G4"));
    }
    // The readout's ticks go on behind the chord and change nothing on the staves.
    QTRY_COMPARE(treble()->note(), 67);
    QCOMPARE(told(bass()), QStringLiteral("C4, E4, G4"));

    // Far up the keyboard, the chord read under one octave sign on each staff.
    MidiKeyboard midi(m_window->Keyboard1);
    QVERIFY(midi.exists());
    QTest::mouseRelease(keyboard(), Qt::LeftButton, Qt::NoModifier, pointOn(keyboard(), 60));
    QTest::keyRelease(keyboard(), Qt::Key_E);
    QTest::keyRelease(keyboard(), Qt::Key_T);
    QVERIFY(treble()->held().isEmpty());
    for (const int note : {96, 100, 103})
        midi.noteOn(note);
    QCOMPARE(told(treble()), QStringLiteral("C7, E7, G7, sounding two octaves higher"));
    QCOMPARE(told(bass()), QStringLiteral("C7, E7, G7, sounding three octaves higher"));
    midi.noteOff(96);
    midi.noteOff(100);
    // One note left: the staves go back to the readout's note, the last key pressed.
    QVERIFY(bass()->held().isEmpty());
    QTRY_COMPARE(bass()->note(), 103);
    QCOMPARE(told(bass()), StaffLayout::describe(103, StaffLayout::Clef::Bass));
    midi.noteOff(103);
}

void TestHeldLine::theStavesSpellTheChordAsChosen()
{
    MidiKeyboard midi(m_window->Keyboard1);
    QVERIFY(midi.exists());
    for (const int note : {61, 65, 68})
        midi.noteOn(note);
    QCOMPARE(told(treble()), QStringLiteral("C sharp 4, F4, G sharp 4"));
    // Flats chosen from one staff's menu reach both, the chord still held.
    const QList<QAction *> actions = treble()->actions();
    const auto flats = std::find_if(actions.cbegin(), actions.cend(), [](const QAction *action) {
        return action->text() == QStringLiteral("Write black keys as &flats");
    });
    QVERIFY(flats != actions.cend());
    (*flats)->trigger();
    for (StaffControl *staff : {treble(), bass()})
        QCOMPARE(told(staff), QStringLiteral("D flat 4, F4, A flat 4"));
    for (const int note : {61, 65, 68})
        midi.noteOff(note);
}

QTEST_MAIN(TestHeldLine)
#include "tst_heldline.moc"
