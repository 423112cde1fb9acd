// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/dispatchids.h"
#include "tests/settings/frmsettingsfixture.h"
#include "tests/settings/middlectable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// The Settings dialog from the main window's menu: as laid out, its frame, focus and buttons,
// a dialog of its own at every click, and the middle-C box read, applied, stored or dropped.
class TestFrmSettings : public FrmSettingsFixture
{
    Q_OBJECT

private slots:
    void dialogAsLaidOut_data();
    void dialogAsLaidOut();
    void dialogFrameFocusAndButtons();
    void everyClickOpensAnotherOwnerlessModelessDialog();
    void bothReadersOfMiddleC_data();
    void bothReadersOfMiddleC();
    void okAppliesThenStoresThenClosesOnlyItsDialog();
    void closeBoxDropsAToggledBox();
    void closingTheMainWindowDropsOpenDialogs();

private:
    // The fake behind the main window's keyboard, on which a test can set what a call answers.
    FakeControl &keyboard() { return fake(m_main->Keyboard1); }
    QList<qint32> markCalls() const;
    // Gives "(missing)" when the key is absent, which tells a choice never stored from a stored
    // "0".
    QString stored() const { return m_settings.value("Startup", "middle_c"); }
};

// Picks the show and hide calls out of the log in the order they were made, so the last entry is
// the mark's present state and an unchanged list means the keyboard was left alone.
QList<qint32> TestFrmSettings::markCalls() const
{
    QList<qint32> calls;
    for (const RecordedCall &call : std::as_const(*m_controls->log)) {
        if (call.dispid == DispatchId::ShowMiddleC || call.dispid == DispatchId::HideMiddleC)
            calls << call.dispid;
    }
    return calls;
}

void TestFrmSettings::dialogAsLaidOut_data()
{
    // Twips at 15 to the pixel, inside the client area of 5055 by 1920 grown by the two rows
    // that name the notes (1440), the MIDI Input row (600), the key names' row (480) and the
    // soundfont's (1260): the check box where it always was, OK still at the bottom.
    QTest::addColumn<QString>("name");
    // Each rectangle is left, top, width and height, relative to the client area. The name is the
    // widget's object name, by which the test finds it.
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<QString>("caption");
    QTest::newRow("check box") << "Check1" << QRect(24, 40, 265, 25)
                               << "Show \"Middle C\" on the piano keyboard.";
    QTest::newRow("note names label") << "lblNoteNames" << QRect(24, 73, 265, 17) << "&Note names:";
    QTest::newRow("note names list") << "cboNoteNames" << QRect(24, 91, 265, 23) << "";
    QTest::newRow("octaves label") << "lblOctaves" << QRect(24, 121, 265, 17) << "&Octave numbers:";
    QTest::newRow("octaves list") << "cboOctaves" << QRect(24, 139, 265, 23) << "";
    QTest::newRow("MIDI Input button")
        << "cmdMidiInput" << QRect(24, 172, 129, 25) << "MIDI &Input…";
    QTest::newRow("key names box")
        << "chkKeyNames" << QRect(24, 212, 265, 25) << "Names on &every key";
    QTest::newRow("soundfont label") << "lblSoundfont" << QRect(24, 244, 265, 17) << "&Soundfont:";
    QTest::newRow("soundfont list") << "cboSoundfont" << QRect(24, 262, 174, 23) << "";
    QTest::newRow("soundfont button") << "cmdSoundfont" << QRect(204, 261, 85, 25) << "&Choose…";
    QTest::newRow("soundfont note") << "lblSoundfontNote" << QRect(24, 290, 265, 34) << "";
    // Its bottom edge is at 340 + 25 = 365, 15 pixels above the end of the 380-pixel client area.
    QTest::newRow("OK button") << "Command1" << QRect(232, 340, 89, 25) << "OK";
}

void TestFrmSettings::dialogAsLaidOut()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QFETCH(QString, caption);
    m_main->showModeless();
    frmSettings *dialog = openSettings();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Settings"));
    // The twips of the table added up: 5055 / 15 = 337 wide, and 1920 + 1440 + 600 + 480 + 1260 =
    // 5700, / 15 = 380 high. A new row in the dialog changes this height and the OK button's
    // position together.
    QCOMPARE(dialog->clientArea()->size(), QSize(337, 380));
    auto *control = dialog->clientArea()->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), pixels);
    // Check boxes are abstract buttons too. A combo box matches neither cast, so its empty caption
    // is not compared with anything.
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        QCOMPARE(button->text(), caption);
    if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), caption);

    // Nothing moves when the dialog is resized.
    dialog->resize(200, 80);
    QCOMPARE(control->geometry(), pixels);
}

void TestFrmSettings::dialogFrameFocusAndButtons()
{
    m_main->showModeless();
    frmSettings *dialog = openSettings();
    QVERIFY(dialog);
    const Qt::WindowFlags flags = dialog->windowFlags();
    // An ordinary window type rather than Qt::Dialog, with no owner and no modality, so it stands
    // beside the main window.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(!flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QVERIFY(dialog->parentWidget() == nullptr);
    QVERIFY(!dialog->isModal());

    QVERIFY(!dialog->Check1->isTristate());
    // In a QDialog, Enter presses the default button, and an auto-default button can become that
    // by taking the focus. Both must be off for Enter to do nothing.
    QVERIFY(!dialog->Command1->isDefault());
    QVERIFY(!dialog->Command1->autoDefault());
    QCOMPARE(dialog->cboOctaves->nextInFocusChain(), dialog->cmdMidiInput);
    QCOMPARE(dialog->cmdMidiInput->nextInFocusChain(), dialog->chkKeyNames);
    QVERIFY(!dialog->cmdSoundfont->autoDefault());
    QVERIFY(!dialog->cmdMidiInput->isDefault());
    QVERIFY(!dialog->cmdMidiInput->autoDefault());
    // Keyboard focus exists only in the active window, so the focus checks have to wait for
    // activation.
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QTRY_COMPARE(QApplication::focusWidget(), dialog->Check1);
    // Tab goes down the dialog, as it is laid out, and each label's access key reaches its list.
    for (QWidget *next :
         {static_cast<QWidget *>(dialog->cboNoteNames), static_cast<QWidget *>(dialog->cboOctaves),
          static_cast<QWidget *>(dialog->cmdMidiInput), static_cast<QWidget *>(dialog->chkKeyNames),
          static_cast<QWidget *>(dialog->cboSoundfont),
          static_cast<QWidget *>(dialog->cmdSoundfont), static_cast<QWidget *>(dialog->Command1)}) {
        // The key goes to whatever holds the focus now, so each step starts where the previous one
        // ended; Check1 is the start and therefore not in the list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QCOMPARE(dialog->lblNoteNames->buddy(), dialog->cboNoteNames);
    QCOMPARE(dialog->lblOctaves->buddy(), dialog->cboOctaves);
    QCOMPARE(dialog->lblSoundfont->buddy(), dialog->cboSoundfont);
    dialog->Check1->setFocus();

    // Neither Enter nor Escape presses OK or closes the dialog.
    const QList<qint32> atStart = markCalls();
    QTest::keyClick(dialog, Qt::Key_Return);
    QTest::keyClick(dialog, Qt::Key_Escape);
    // The main window and this dialog: neither key closed anything.
    QCOMPARE(Forms::count(), 2);
    QCOMPARE(markCalls(), atStart);
    QCOMPARE(stored(), QStringLiteral("(missing)"));
}

void TestFrmSettings::everyClickOpensAnotherOwnerlessModelessDialog()
{
    m_main->showModeless();
    // QPointer turns null when its dialog is deleted, so a dialog that vanished on the second
    // click would be caught here.
    QPointer<frmSettings> first = openSettings();
    QPointer<frmSettings> second = openSettings();
    QVERIFY(first && second && first != second);
    QCOMPARE(Forms::count(), 3);
    for (frmSettings *dialog : {first.data(), second.data()}) {
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->parentWidget() == nullptr);
    }
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(m_main->isEnabled() && m_main->mnuSettings->isEnabled());
}

void TestFrmSettings::bothReadersOfMiddleC_data()
{
    // The rows are shared with other tests of the same option, so a changed row changes what they
    // expect too.
    addMiddleCRows();
}

void TestFrmSettings::bothReadersOfMiddleC()
{
    QFETCH(QString, stored);
    QFETCH(bool, markedAtStartup);
    QFETCH(bool, checkedInDialog);
    // A null text writes no file at all, while the "empty" row writes "middle_c=" with nothing
    // after it. This has to happen before the window is shown, as the mark is checked right after
    // that.
    if (!stored.isNull())
        m_settings.write("[Startup]\nmiddle_c=" + stored.toUtf8() + '\n');

    m_main->showModeless();
    const qint32 show = DispatchId::ShowMiddleC, hide = DispatchId::HideMiddleC;
    QCOMPARE(markCalls(), QList<qint32>{markedAtStartup ? show : hide}); // always exactly one

    frmSettings *dialog = openSettings();
    QVERIFY(dialog);
    // The two readers may disagree: with "0.4" stored, the keyboard starts marked but the box
    // opens unchecked, and OK then hides the mark and stores "0".
    QCOMPARE(dialog->Check1->isChecked(), checkedInDialog);

    // OK without a change applies and stores what the box shows.
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    QCOMPARE(markCalls().last(), checkedInDialog ? show : hide);
    // The fetched column hides the method of the same name, hence the explicit this.
    QCOMPARE(this->stored(), checkedInDialog ? QStringLiteral("1") : QStringLiteral("0"));
}

void TestFrmSettings::okAppliesThenStoresThenClosesOnlyItsDialog()
{
    m_main->showModeless();
    QPointer<frmSettings> first = openSettings();
    QPointer<frmSettings> second = openSettings();
    QVERIFY(first && second);
    QVERIFY(first->Check1->isChecked() && second->Check1->isChecked()); // nothing stored yet

    // The keyboard hears of it before the store does.
    QString storedAtCall;
    // The answer runs while the keyboard is being called, so it catches what the store holds at
    // that very moment.
    for (qint32 id : {DispatchId::ShowMiddleC, DispatchId::HideMiddleC})
        keyboard().answer(id, [&]() -> QVariant {
            storedAtCall = stored();
            return {};
        });

    QTest::mouseClick(second->Check1, Qt::LeftButton);
    QVERIFY(!second->Check1->isChecked());
    QTest::mouseClick(second->Command1, Qt::LeftButton);
    QCOMPARE(markCalls().last(), DispatchId::HideMiddleC);
    // Nothing was stored when the keyboard was called, yet "0" is there after the click: applying
    // comes first.
    QCOMPARE(storedAtCall, QStringLiteral("(missing)"));
    QCOMPARE(stored(), QStringLiteral("0"));
    // The main window and the first dialog are left.
    QCOMPARE(Forms::count(), 2);
    QTRY_VERIFY(second.isNull()); // released
    // An open dialog does not follow the store: this box stays checked although "0" has just been
    // stored, and its own OK below brings "1" back.
    QVERIFY(first && first->isVisible() && first->Check1->isChecked());

    QTest::mouseClick(first->Command1, Qt::LeftButton);
    QCOMPARE(markCalls().last(), DispatchId::ShowMiddleC);
    // The second dialog's "0" was still in the store when this dialog's call reached the keyboard.
    QCOMPARE(storedAtCall, QStringLiteral("0"));
    QCOMPARE(stored(), QStringLiteral("1"));
    QCOMPARE(Forms::count(), 1);
    QTRY_VERIFY(first.isNull());
}

void TestFrmSettings::closeBoxDropsAToggledBox()
{
    m_settings.write("[Startup]\nmiddle_c=1\n");
    m_main->showModeless();
    const QList<qint32> atStart = markCalls();
    QPointer<frmSettings> dialog = openSettings();
    QVERIFY(dialog);
    // Three clicks take the box from checked to unchecked, checked and unchecked again, so it ends
    // up different from the stored "1" and a change that slipped through would show.
    QTest::mouseClick(dialog->Check1, Qt::LeftButton);
    QTest::mouseClick(dialog->Check1, Qt::LeftButton);
    QTest::mouseClick(dialog->Check1, Qt::LeftButton);
    QVERIFY(!dialog->Check1->isChecked());
    QVERIFY(dialog->close());
    // Toggling alone calls nothing: the keyboard hears of the box only through OK.
    QCOMPARE(markCalls(), atStart);
    QCOMPARE(stored(), QStringLiteral("1"));
    QCOMPARE(Forms::count(), 1);
    QTRY_VERIFY(dialog.isNull());
}

void TestFrmSettings::closingTheMainWindowDropsOpenDialogs()
{
    m_main->showModeless();
    const QList<qint32> atStart = markCalls();
    // A braced list is evaluated from left to right, so index 0 is the dialog opened first.
    QList<QPointer<frmSettings>> dialogs{openSettings(), openSettings()};
    QStringList closed;
    for (const QPointer<frmSettings> &dialog : std::as_const(dialogs)) {
        QVERIFY(dialog);
        // Each box is changed first, so a dialog that applied or stored on closing would be
        // noticed below.
        QTest::mouseClick(dialog->Check1, Qt::LeftButton);
        // The index is captured by value when connecting, because the loop moves on and the dialog
        // is closing by the time the signal comes.
        connect(dialog, &Form::unloaded, this,
                [&closed, name = dialogs.indexOf(dialog)] { closed << QString::number(name); });
    }
    QVERIFY(m_main->close());
    QCOMPARE(closed, (QStringList{"1", "0"})); // newest first
    QCOMPARE(markCalls(), atStart);
    QCOMPARE(stored(), QStringLiteral("(missing)"));
    // The main window is gone as well. The fixture has set an empty handler for the last window's
    // unloading, so reaching zero does not end the test run.
    QCOMPARE(Forms::count(), 0);
}

QTEST_MAIN(TestFrmSettings)
#include "tst_frmsettings.moc"
