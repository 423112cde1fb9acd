#include "app/frmMain.h"
#include "controls/dispatchids.h"
#include "settings/frmSettings.h"
#include "tests/settings/middlectable.h"
#include "tests/settings/settingsfixture.h"
#include "tests/support/fakecontrols.h"
#include "tests/support/runtimetesting.h"

#include <QApplication>
#include <QCheckBox>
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
    // Twips at 15 to the pixel, inside the client area of 5055 by 1920 and a row of 600 for
    // the MIDI Input button, which OK moves down by.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<QString>("caption");
    QTest::newRow("check box") << "Check1" << QRect(24, 40, 265, 25)
                               << "Show \"Middle C\" on the piano keyboard.";
    QTest::newRow("MIDI Input button")
        << "cmdMidiInput" << QRect(24, 88, 129, 25) << "MIDI &Input…";
    QTest::newRow("OK button") << "Command1" << QRect(232, 128, 89, 25) << "OK";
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
    QCOMPARE(dialog->clientArea()->size(), QSize(337, 168));
    auto *control = dialog->clientArea()->findChild<QAbstractButton *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), pixels);
    QCOMPARE(control->text(), caption);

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
    QCOMPARE(dialog->Check1->nextInFocusChain(), dialog->cmdMidiInput);
    QCOMPARE(dialog->cmdMidiInput->nextInFocusChain(), dialog->Command1);
    QVERIFY(!dialog->cmdMidiInput->isDefault());
    QVERIFY(!dialog->cmdMidiInput->autoDefault());
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QTRY_COMPARE(QApplication::focusWidget(), dialog->Check1);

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

QTEST_MAIN(TestFrmSettings)
#include "tst_frmsettings.moc"
