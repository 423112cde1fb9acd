// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI Input dialog on a MIDI system of the test's own: every source listed with a check
// box named by it, checking joins at once and unchecking leaves, the list follows sources
// coming and going, the choice is stored and restored at the next start, and without a MIDI
// system the dialog says why. One dialog at a time, closed with the main window.
#include "app/frmMain.h"
#include "music/midi/midiinput.h"
#include "settings/frmMidiInput.h"
#include "settings/frmSettings.h"
#include "settings/midiinputoption.h"
#include "tests/settings/settingsfixture.h"
#include "tests/support/fakecontrols.h"
#include "tests/support/fakemidi.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

namespace {

const MidiSourceId Piano{"Digital Piano", "Digital Piano MIDI 1"}, Player{"Player", "out"},
    Bluetooth{"Bluetooth Piano", "Bluetooth Piano"};

// A MIDI input on the test's MIDI system, given the stored choice as the main window gives it.
struct Input
{
    explicit Input(MidiSystem &system) : midi(QStringLiteral("Solvario"), fakeMidi(system))
    {
        MidiInputOption::attach(&midi);
        midi.start();
    }
    bool opened() const { return midi.state() != LoadState::Loading; }

    MidiInput midi;
};

// A click on the box itself, as a check box takes it (on its mark or its text).
void click(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

void plugTheUsual(MidiSystem &system)
{
    system.plug(20, 0, "Digital Piano:Digital Piano MIDI 1");
    system.plug(128, 0, "Player:out", false);
    system.plug(129, 0, "Bluetooth Piano:Bluetooth Piano");
}

QStringList listed(const frmMidiInput &dialog)
{
    QStringList lines;
    for (const QCheckBox *box : dialog.lstSources->widget()->findChildren<QCheckBox *>()) {
        if (box->isVisibleTo(dialog.lstSources->widget()))
            lines << box->text() + (box->isChecked() ? " [x]" : " [ ]");
    }
    lines.sort();
    return lines;
}

} // namespace

class tst_FrmMidiInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everySourceIsListedByName();
    void checkingJoinsAtOnceAndUncheckingLeaves();
    void theListFollowsSourcesGoneAndBack();
    void theChoiceIsRestoredAtTheNextStart();
    void withoutAMidiSystemItSaysWhy();
    void oneAtATimeAndClosedWithTheMainWindow();

private:
    frmMidiInput *open(MidiInput *midi);

    SettingsFile m_settings;
};

void tst_FrmMidiInput::initTestCase()
{
    m_settings.isolate();
}

void tst_FrmMidiInput::init()
{
    m_settings.clear();
    FormsTesting::setLastUnloadedHandler([] {});
}

void tst_FrmMidiInput::cleanup()
{
    unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

frmMidiInput *tst_FrmMidiInput::open(MidiInput *midi)
{
    frmMidiInput::open(midi);
    frmMidiInput *dialog = frmMidiInput::current();
    if (dialog && !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    return dialog;
}

void tst_FrmMidiInput::everySourceIsListedByName()
{
    MidiSystem system;
    plugTheUsual(system);
    Input input(system);
    QTRY_VERIFY(input.opened());
    frmMidiInput *dialog = open(&input.midi);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("MIDI Input"));
    QTRY_COMPARE(listed(*dialog),
                 QStringList({"Bluetooth Piano:Bluetooth Piano [x]",
                              "Digital Piano:Digital Piano MIDI 1 [x]", "Player:out [ ]"}));
    QVERIFY(dialog->lblWhy->isHidden());

    // Each box is named by its source to assistive technology, and says what kind it is.
    QCheckBox *player = dialog->checkBoxOf(Player);
    QVERIFY(player);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(player);
    QCOMPARE(accessible->role(), QAccessible::CheckBox);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Player:out"));
    QVERIFY(accessible->text(QAccessible::Description).contains(u"program"));
    QVERIFY(dialog->checkBoxOf(Piano)->accessibleDescription().contains(u"keyboard"));
    // The label's access key leads to the list.
    QVERIFY(dialog->lblSources->text().contains(u'&'));
    QVERIFY(dialog->lblSources->buddy());

    // The ports are named: the one each source joined comes in by, and ours for a patchbay.
    QVERIFY2(dialog->checkBoxOf(Piano)->accessibleDescription().endsWith(
                 u"Comes in by Solvario:Solvario for Digital Piano:Digital Piano MIDI 1."),
             qPrintable(dialog->checkBoxOf(Piano)->accessibleDescription()));
    QVERIFY(!player->accessibleDescription().contains(u"Comes in by"));
    QVERIFY(dialog->lblPort->isVisible());
    QVERIFY2(dialog->lblPort->text().endsWith(u"comes in by Solvario:Solvario."),
             qPrintable(dialog->lblPort->text()));
}

void tst_FrmMidiInput::checkingJoinsAtOnceAndUncheckingLeaves()
{
    MidiSystem system;
    plugTheUsual(system);
    Input input(system);
    QTRY_VERIFY(input.opened());
    frmMidiInput *dialog = open(&input.midi);
    QTRY_VERIFY(dialog->checkBoxOf(Player));
    QTRY_COMPARE(system.callsSoFar().size(), 2); // the two keyboards, by themselves
    QTRY_VERIFY(!dialog->checkBoxOf(Player)->size().isEmpty());

    click(dialog->checkBoxOf(Player));
    QTRY_COMPARE(system.callsSoFar().value(2), QStringLiteral("connect Player:out"));
    QCOMPARE(m_settings.value("MIDI", "joined"), QStringLiteral("Player:out"));

    dialog->checkBoxOf(Player)->setFocus();
    QTest::keyClick(dialog->checkBoxOf(Player), Qt::Key_Space); // by keyboard as well
    QTRY_COMPARE(system.callsSoFar().value(3), QStringLiteral("disconnect Player:out"));
    QCOMPARE(m_settings.value("MIDI", "joined"), QString());

    // A keyboard unchecked is left, and stays left.
    click(dialog->checkBoxOf(Piano));
    QTRY_COMPARE(system.callsSoFar().value(4),
                 QStringLiteral("disconnect Digital Piano:Digital Piano MIDI 1"));
    QCOMPARE(m_settings.value("MIDI", "left_out"),
             QStringLiteral("Digital%20Piano:Digital%20Piano%20MIDI%201"));
    QTRY_COMPARE(listed(*dialog),
                 QStringList({"Bluetooth Piano:Bluetooth Piano [x]",
                              "Digital Piano:Digital Piano MIDI 1 [ ]", "Player:out [ ]"}));
}

void tst_FrmMidiInput::theListFollowsSourcesGoneAndBack()
{
    MidiSystem system;
    plugTheUsual(system);
    Input input(system);
    QTRY_VERIFY(input.opened());
    frmMidiInput *dialog = open(&input.midi);
    QTRY_VERIFY(dialog->checkBoxOf(Player));
    click(dialog->checkBoxOf(Player));
    QTRY_VERIFY(system.callsSoFar().contains(u"connect Player:out"));

    system.unplug(128, 0);
    system.announcer(system.context);
    QTRY_COMPARE(listed(*dialog), QStringList({"Bluetooth Piano:Bluetooth Piano [x]",
                                               "Digital Piano:Digital Piano MIDI 1 [x]"}));
    QVERIFY(!dialog->checkBoxOf(Player));

    // Back: listed again, still chosen, and joined again without asking.
    system.plug(128, 0, "Player:out", false);
    system.announcer(system.context);
    QTRY_VERIFY(dialog->checkBoxOf(Player));
    QVERIFY(dialog->checkBoxOf(Player)->isChecked());
    QTRY_COMPARE(system.callsSoFar().count(u"connect Player:out"), 2);
}

void tst_FrmMidiInput::theChoiceIsRestoredAtTheNextStart()
{
    MidiSystem system;
    plugTheUsual(system);
    {
        Input first(system);
        QTRY_VERIFY(first.opened());
        frmMidiInput *dialog = open(&first.midi);
        QTRY_VERIFY(dialog->checkBoxOf(Player));
        click(dialog->checkBoxOf(Player));
        click(dialog->checkBoxOf(Bluetooth));
        QTRY_COMPARE(system.callsSoFar().size(), 4);
        dialog->unload();
    }
    // The next start joins the program and leaves the keyboard out, before anyone asks.
    system.calls.clear();
    Input second(system);
    QTRY_VERIFY(second.opened());
    QTRY_COMPARE(system.callsSoFar(),
                 QStringList({"connect Digital Piano:Digital Piano MIDI 1", "connect Player:out"}));
    frmMidiInput *dialog = open(&second.midi);
    QTRY_COMPARE(listed(*dialog),
                 QStringList({"Bluetooth Piano:Bluetooth Piano [ ]",
                              "Digital Piano:Digital Piano MIDI 1 [x]", "Player:out [x]"}));
}

void tst_FrmMidiInput::withoutAMidiSystemItSaysWhy()
{
    MidiSystem system;
    system.opens = false;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No MIDI input: ")));
    Input input(system);
    frmMidiInput *dialog = open(&input.midi);
    QTRY_VERIFY(input.opened());
    QTRY_VERIFY(dialog->lblWhy->text().startsWith(u"No MIDI input: neither the ALSA sequencer"));
    QVERIFY(dialog->lblWhy->isVisibleTo(dialog));
    QCOMPARE(listed(*dialog), QStringList());
    // Only the reason: no empty list, no label leading into one.
    QVERIFY(dialog->lstSources->isHidden());
    QVERIFY(dialog->lblSources->isHidden());
}

void tst_FrmMidiInput::oneAtATimeAndClosedWithTheMainWindow()
{
    auto controls = std::make_shared<FakeControls>();
    frmMain main(controls);
    main.showModeless();
    const int before = Forms::count();
    main.mnuSettings->trigger();
    auto *settings = qobject_cast<frmSettings *>(Forms::item(before));
    QVERIFY(settings);
    settings->cmdMidiInput->click();
    settings->cmdMidiInput->click();
    QCOMPARE(Forms::count(), before + 2); // the settings dialog and one MIDI Input dialog
    frmMidiInput *dialog = frmMidiInput::current();
    QVERIFY(dialog);
    QVERIFY(dialog->parentWidget() == nullptr);
    QVERIFY(!dialog->isModal());
    // The test's stand-in keyboard has no MIDI input: said so, not an empty list.
    QCOMPARE(dialog->lblWhy->text(), QStringLiteral("This piano has no MIDI input."));

    QVERIFY(main.close());
    QCOMPARE(Forms::count(), 0);
    QVERIFY(!frmMidiInput::current());
}

QTEST_MAIN(tst_FrmMidiInput)
#include "tst_frmmidiinput.moc"
