// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmMain.h"
#include "controls/dispatchids.h"
#include "settings/frmSettings.h"
#include "tests/settings/middlectable.h"
#include "tests/settings/settingsfixture.h"
#include "tests/support/fakecontrols.h"
#include "tests/support/runtimetesting.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

class TestFrmSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dialogAsLaidOut_data();
    void dialogAsLaidOut();
    void dialogFrameFocusAndButtons();
    void everyClickOpensAnotherOwnerlessModelessDialog();
    void bothReadersOfMiddleC_data();
    void bothReadersOfMiddleC();
    void okAppliesThenStoresThenClosesOnlyItsDialog();
    void closeBoxDropsAToggledBox();
    void closingTheMainWindowDropsOpenDialogs();
    void namingOpensAsStored_data();
    void namingOpensAsStored();
    void okNamesTheNotesAtOnceAndStoresTheChoice_data();
    void okNamesTheNotesAtOnceAndStoresTheChoice();
    void closeBoxDropsTheNamingChoice();
    void eachNamingInTheListIsTheOneItNames_data();
    void eachNamingInTheListIsTheOneItNames();
    void textsNamingMiddleCFollowTheNamesChosen_data();
    void textsNamingMiddleCFollowTheNamesChosen();

private:
    frmSettings *openSettings();
    FakeControl &keyboard() { return fake(m_main->Keyboard1); }
    QList<qint32> markCalls() const;
    QString stored() const { return m_settings.value("Startup", "middle_c"); }

    SettingsFile m_settings;
    std::shared_ptr<FakeControls> m_controls;
    std::unique_ptr<frmMain> m_main;
};

void TestFrmSettings::initTestCase()
{
    m_settings.isolate();
}

void TestFrmSettings::init()
{
    m_settings.clear();
    FormsTesting::setLastUnloadedHandler([] {});
    m_controls = std::make_shared<FakeControls>();
    m_main = std::make_unique<frmMain>(m_controls);
}

void TestFrmSettings::cleanup()
{
    unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_main.reset();
}

frmSettings *TestFrmSettings::openSettings()
{
    const int before = Forms::count();
    m_main->mnuSettings->trigger();
    if (Forms::count() != before + 1)
        return nullptr;
    return qobject_cast<frmSettings *>(Forms::item(before));
}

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
    QCOMPARE(dialog->clientArea()->size(), QSize(337, 380));
    auto *control = dialog->clientArea()->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), pixels);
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
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(!flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QVERIFY(dialog->parentWidget() == nullptr);
    QVERIFY(!dialog->isModal());

    QVERIFY(!dialog->Check1->isTristate());
    QVERIFY(!dialog->Command1->isDefault());
    QVERIFY(!dialog->Command1->autoDefault());
    QCOMPARE(dialog->cboOctaves->nextInFocusChain(), dialog->cmdMidiInput);
    QCOMPARE(dialog->cmdMidiInput->nextInFocusChain(), dialog->chkKeyNames);
    QVERIFY(!dialog->cmdSoundfont->autoDefault());
    QVERIFY(!dialog->cmdMidiInput->isDefault());
    QVERIFY(!dialog->cmdMidiInput->autoDefault());
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QTRY_COMPARE(QApplication::focusWidget(), dialog->Check1);
    // Tab goes down the dialog, as it is laid out, and each label's access key reaches its list.
    for (QWidget *next :
         {static_cast<QWidget *>(dialog->cboNoteNames), static_cast<QWidget *>(dialog->cboOctaves),
          static_cast<QWidget *>(dialog->cmdMidiInput), static_cast<QWidget *>(dialog->chkKeyNames),
          static_cast<QWidget *>(dialog->cboSoundfont),
          static_cast<QWidget *>(dialog->cmdSoundfont), static_cast<QWidget *>(dialog->Command1)}) {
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
    QCOMPARE(Forms::count(), 2);
    QCOMPARE(markCalls(), atStart);
    QCOMPARE(stored(), QStringLiteral("(missing)"));
}

void TestFrmSettings::everyClickOpensAnotherOwnerlessModelessDialog()
{
    m_main->showModeless();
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
    addMiddleCRows();
}

void TestFrmSettings::bothReadersOfMiddleC()
{
    QFETCH(QString, stored);
    QFETCH(bool, markedAtStartup);
    QFETCH(bool, checkedInDialog);
    if (!stored.isNull())
        m_settings.write("[Startup]\nmiddle_c=" + stored.toUtf8() + '\n');

    m_main->showModeless();
    const qint32 show = DispatchId::ShowMiddleC, hide = DispatchId::HideMiddleC;
    QCOMPARE(markCalls(), QList<qint32>{markedAtStartup ? show : hide}); // always exactly one

    frmSettings *dialog = openSettings();
    QVERIFY(dialog);
    QCOMPARE(dialog->Check1->isChecked(), checkedInDialog);

    // OK without a change applies and stores what the box shows.
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    QCOMPARE(markCalls().last(), checkedInDialog ? show : hide);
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
    for (qint32 id : {DispatchId::ShowMiddleC, DispatchId::HideMiddleC})
        keyboard().answer(id, [&]() -> QVariant {
            storedAtCall = stored();
            return {};
        });

    QTest::mouseClick(second->Check1, Qt::LeftButton);
    QVERIFY(!second->Check1->isChecked());
    QTest::mouseClick(second->Command1, Qt::LeftButton);
    QCOMPARE(markCalls().last(), DispatchId::HideMiddleC);
    QCOMPARE(storedAtCall, QStringLiteral("(missing)"));
    QCOMPARE(stored(), QStringLiteral("0"));
    QCOMPARE(Forms::count(), 2);
    QTRY_VERIFY(second.isNull()); // released
    QVERIFY(first && first->isVisible() && first->Check1->isChecked());

    QTest::mouseClick(first->Command1, Qt::LeftButton);
    QCOMPARE(markCalls().last(), DispatchId::ShowMiddleC);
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
    QTest::mouseClick(dialog->Check1, Qt::LeftButton);
    QTest::mouseClick(dialog->Check1, Qt::LeftButton);
    QTest::mouseClick(dialog->Check1, Qt::LeftButton);
    QVERIFY(!dialog->Check1->isChecked());
    QVERIFY(dialog->close());
    QCOMPARE(markCalls(), atStart);
    QCOMPARE(stored(), QStringLiteral("1"));
    QCOMPARE(Forms::count(), 1);
    QTRY_VERIFY(dialog.isNull());
}

void TestFrmSettings::closingTheMainWindowDropsOpenDialogs()
{
    m_main->showModeless();
    const QList<qint32> atStart = markCalls();
    QList<QPointer<frmSettings>> dialogs{openSettings(), openSettings()};
    QStringList closed;
    for (const QPointer<frmSettings> &dialog : std::as_const(dialogs)) {
        QVERIFY(dialog);
        QTest::mouseClick(dialog->Check1, Qt::LeftButton);
        connect(dialog, &Form::unloaded, this,
                [&closed, name = dialogs.indexOf(dialog)] { closed << QString::number(name); });
    }
    QVERIFY(m_main->close());
    QCOMPARE(closed, (QStringList{"1", "0"})); // newest first
    QCOMPARE(markCalls(), atStart);
    QCOMPARE(stored(), QStringLiteral("(missing)"));
    QCOMPARE(Forms::count(), 0);
}

using NoteNames::Naming;
using NoteNames::Octaves;
using NoteNames::System;

void TestFrmSettings::namingOpensAsStored_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("names");   // 0: automatic, then English, German, French, …
    QTest::addColumn<int>("octaves"); // 0: as taught, 1: scientific
    QTest::newRow("nothing stored") << QByteArray() << 0 << 0;
    QTest::newRow("German") << QByteArray("[Notes]\nnames=german\n") << 2 << 0;
    QTest::newRow("French, scientific")
        << QByteArray("[Notes]\nnames=French\noctaves=scientific\n") << 3 << 1;
    QTest::newRow("Portuguese") << QByteArray("[Notes]\nnames=portuguese\n") << 6 << 0;
    QTest::newRow("Russian, scientific")
        << QByteArray("[Notes]\nnames=russian\noctaves=scientific\n") << 8 << 1;
    QTest::newRow("Japanese") << QByteArray("[Notes]\nnames=Japanese\n") << 9 << 0;
    QTest::newRow("a system not known")
        << QByteArray("[Notes]\nnames=martian\noctaves=x\n") << 0 << 0;
}

void TestFrmSettings::namingOpensAsStored()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, names);
    QFETCH(int, octaves);
    m_settings.write(stored);
    m_main->showModeless();
    frmSettings *dialog = openSettings();
    QVERIFY(dialog);
    QCOMPARE(dialog->cboNoteNames->count(), 10);
    QCOMPARE(dialog->cboOctaves->count(), 2);
    QCOMPARE(dialog->cboNoteNames->currentIndex(), names);
    QCOMPARE(dialog->cboOctaves->currentIndex(), octaves);
}

void TestFrmSettings::okNamesTheNotesAtOnceAndStoresTheChoice_data()
{
    QTest::addColumn<int>("names");
    QTest::addColumn<int>("octaves");
    QTest::addColumn<Naming>("naming"); // what the main window names notes with afterwards
    QTest::addColumn<QString>("storedNames");
    QTest::addColumn<QString>("storedOctaves");
    QTest::newRow("French") << 3 << 0 << Naming{System::French, Octaves::AsTaught} << "french"
                            << "taught";
    QTest::newRow("German, scientific")
        << 2 << 1 << Naming{System::German, Octaves::Scientific} << "german"
        << "scientific";
    QTest::newRow("Spanish") << 5 << 0 << Naming{System::Spanish, Octaves::AsTaught} << "spanish"
                             << "taught";
    QTest::newRow("automatic")
        << 0 << 0
        << Naming{NoteNames::forLanguages(NoteNamingOption::systemLanguages()), Octaves::AsTaught}
        << "automatic"
        << "taught";
}

void TestFrmSettings::okNamesTheNotesAtOnceAndStoresTheChoice()
{
    QFETCH(int, names);
    QFETCH(int, octaves);
    QFETCH(Naming, naming);
    QFETCH(QString, storedNames);
    QFETCH(QString, storedOctaves);
    m_settings.write("[Notes]\nnames=italian\n");
    m_main->showModeless();
    QCOMPARE(m_main->naming(), (Naming{System::Italian, Octaves::AsTaught}));
    QPointer<frmSettings> dialog = openSettings();
    QVERIFY(dialog);
    dialog->cboNoteNames->setCurrentIndex(names);
    dialog->cboOctaves->setCurrentIndex(octaves);
    QCOMPARE(m_main->naming(), (Naming{System::Italian, Octaves::AsTaught})); // not before OK
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    QCOMPARE(m_main->naming(), naming);
    QCOMPARE(m_settings.value("Notes", "names"), storedNames);
    QCOMPARE(m_settings.value("Notes", "octaves"), storedOctaves);
    QTRY_VERIFY(dialog.isNull());
}

// Each line of the list names the system it chooses, and what is stored for it is its own:
// two lines swapped, or two texts, would name the notes in another language than the line says.
void TestFrmSettings::eachNamingInTheListIsTheOneItNames_data()
{
    QTest::addColumn<int>("names");
    QTest::addColumn<QString>("item");
    QTest::addColumn<System>("system");
    QTest::addColumn<QString>("storedNames");
    QTest::newRow("English") << 1 << QStringLiteral("English: C D E … B") << System::English
                             << "english";
    QTest::newRow("German") << 2 << QStringLiteral("German: C D E … H") << System::German
                            << "german";
    QTest::newRow("French") << 3 << QStringLiteral("French: Do Ré Mi") << System::French
                            << "french";
    QTest::newRow("Italian") << 4 << QStringLiteral("Italian: Do Re Mi") << System::Italian
                             << "italian";
    QTest::newRow("Spanish") << 5 << QStringLiteral("Spanish: Do Re Mi") << System::Spanish
                             << "spanish";
    QTest::newRow("Portuguese") << 6 << QStringLiteral("Portuguese: Dó Ré Mi") << System::Portuguese
                                << "portuguese";
    QTest::newRow("Dutch") << 7 << QStringLiteral("Dutch: C D E … B") << System::Dutch << "dutch";
    QTest::newRow("Russian") << 8 << QStringLiteral("Russian: До Ре Ми") << System::Russian
                             << "russian";
    QTest::newRow("Japanese") << 9 << QStringLiteral("Japanese: ド レ ミ") << System::Japanese
                              << "japanese";
}

void TestFrmSettings::eachNamingInTheListIsTheOneItNames()
{
    QFETCH(int, names);
    QFETCH(QString, item);
    QFETCH(System, system);
    QFETCH(QString, storedNames);
    m_main->showModeless();
    QPointer<frmSettings> dialog = openSettings();
    QVERIFY(dialog);
    QCOMPARE(dialog->cboNoteNames->itemText(names), item);
    dialog->cboNoteNames->setCurrentIndex(names);
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    QCOMPARE(m_main->naming(), (Naming{system, Octaves::AsTaught}));
    QCOMPARE(m_settings.value("Notes", "names"), storedNames);
    QTRY_VERIFY(dialog.isNull());
}

void TestFrmSettings::closeBoxDropsTheNamingChoice()
{
    m_main->showModeless();
    const Naming before = m_main->naming();
    QPointer<frmSettings> dialog = openSettings();
    QVERIFY(dialog);
    dialog->cboNoteNames->setCurrentIndex(before.system == System::German ? 3 : 2);
    dialog->cboOctaves->setCurrentIndex(1);
    QVERIFY(dialog->close());
    QCOMPARE(m_main->naming(), before);
    QCOMPARE(m_settings.value("Notes", "names"), QStringLiteral("(missing)"));
    QCOMPARE(m_settings.value("Notes", "octaves"), QStringLiteral("(missing)"));
}

void TestFrmSettings::textsNamingMiddleCFollowTheNamesChosen_data()
{
    QTest::addColumn<int>("names");
    QTest::addColumn<QString>("checkBox");
    QTest::addColumn<QString>("asTaught");
    QTest::addColumn<QString>("scientific");
    QTest::newRow("English") << 1 << "Show \"Middle C\" on the piano keyboard."
                             << "As taught: middle C is C4"
                             << "Scientific: the same, middle C is C4";
    QTest::newRow("German") << 2 << "Show \"Middle C\" on the piano keyboard."
                            << "As taught: middle C is C4"
                            << "Scientific: the same, middle C is C4";
    QTest::newRow("French") << 3 << "Show \"Middle Do\" on the piano keyboard."
                            << "As taught: middle C is Do3"
                            << "Scientific: middle C is Do4";
    QTest::newRow("Portuguese") << 6 << QStringLiteral("Show \"Middle Dó\" on the piano keyboard.")
                                << QStringLiteral("As taught: middle C is Dó3")
                                << QStringLiteral("Scientific: middle C is Dó4");
    QTest::newRow("Dutch") << 7 << "Show \"Middle C\" on the piano keyboard."
                           << "As taught: middle C is C4"
                           << "Scientific: the same, middle C is C4";
    QTest::newRow("Russian") << 8 << QStringLiteral("Show \"Middle До\" on the piano keyboard.")
                             << QStringLiteral("As taught: middle C is До1")
                             << QStringLiteral("Scientific: middle C is До4");
    QTest::newRow("Japanese") << 9 << QStringLiteral("Show \"Middle ド\" on the piano keyboard.")
                              << QStringLiteral("As taught: middle C is ド4")
                              << QStringLiteral("Scientific: the same, middle C is ド4");
}

void TestFrmSettings::textsNamingMiddleCFollowTheNamesChosen()
{
    QFETCH(int, names);
    QFETCH(QString, checkBox);
    QFETCH(QString, asTaught);
    QFETCH(QString, scientific);
    m_main->showModeless();
    frmSettings *dialog = openSettings();
    QVERIFY(dialog);
    dialog->cboNoteNames->setCurrentIndex(names);
    QCOMPARE(dialog->Check1->text(), checkBox);
    QCOMPARE(dialog->cboOctaves->itemText(0), asTaught);
    QCOMPARE(dialog->cboOctaves->itemText(1), scientific);
}

QTEST_MAIN(TestFrmSettings)
#include "tst_frmsettings.moc"
