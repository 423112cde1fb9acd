// SPDX-License-Identifier: GPL-3.0-or-later
// The Settings dialog's soundfont and key names: the soundfonts listed, a file chosen (a good
// one, a bad one, a missing one), what OK plays and stores, SOLVARIO_SOUNDFONT over the
// choice, and the key names opening as stored and applied by OK.
#include "music/sound/pianosound.h"
#include "settings/frmSettings.h"
#include "tests/settings/settingsfixture.h"
#include "tests/support/fakecontrol.h"
#include "tests/support/fakesynth.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

const QString Standard = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");

} // namespace

// Each test sets up the settings file, opens a dialog with open() and clicks Command1, its OK
// button. What came of it is then read from three places: the file through m_settings, the
// soundfont through m_sound and the key names through m_keyNames.
class TestSoundfontChoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void standardFirstThenTheInstalled();
    void fileChosen_data();
    void fileChosen();
    void storedChoiceOpensChosenAndGoneOneStaysListed();
    void environmentWinsOverTheChoice();
    void keyNamesOpenAsStoredAndOkAppliesThem_data();
    void keyNamesOpenAsStoredAndOkAppliesThem();

private:
    frmSettings *open();

    SettingsFile m_settings;
    // Lives as long as the test object, so files written by a _data function, which runs once
    // before its rows, are still there for each row. The folder goes when the object does.
    QTemporaryDir m_files;
    FakeControl m_keyboard{QStringLiteral("Keyboard1")};
    // Passed to each FakeSynth that m_sound's factory makes. Declared before m_sound, so it is
    // destroyed after it.
    SynthLog m_log;
    std::unique_ptr<PianoSound> m_sound;
    QList<bool> m_keyNames; // what the dialog applied
};

void TestSoundfontChoice::initTestCase()
{
    m_settings.isolate();
    // A variable set in the shell that runs the tests would win over the choice and disable the
    // list, so it goes before any dialog opens.
    qunsetenv("SOLVARIO_SOUNDFONT");
}

void TestSoundfontChoice::init()
{
    // One test object serves all tests and rows, so the file and the recorded calls are emptied
    // before each.
    m_settings.clear();
    m_keyNames.clear();
    SoundSetup setup;
    setup.soundfont = Standard;
    // Starts on the standard soundfont, so a test that still finds Standard afterwards knows that
    // nothing was changed. The factory leaves its QString argument alone and makes a fake instead
    // of a real synthesizer.
    m_sound = std::make_unique<PianoSound>(
        setup, [this](QString &) { return std::make_unique<FakeSynth>(m_log); });
}

void TestSoundfontChoice::cleanup()
{
    unloadAll();
    // deleteLater() only posts an event, and these are delivered here by hand. The dialog was
    // given a bare pointer to the sound, so dialogs have to go before m_sound is reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_sound.reset();
}

frmSettings *TestSoundfontChoice::open()
{
    // The last argument is the callback for the key names. It appends to a list instead of setting
    // a flag, so a test can tell one call from none or two.
    auto *dialog = new frmSettings(m_keyboard, {}, nullptr, m_sound.get(),
                                   [this](bool everyKey) { m_keyNames << everyKey; });
    dialog->showModeless();
    return dialog;
}

void TestSoundfontChoice::standardFirstThenTheInstalled()
{
    frmSettings *dialog = open();
    QComboBox *list = dialog->cboSoundfont;
    QVERIFY(list->count() >= 1);
    QCOMPARE(list->itemText(0), QStringLiteral("Standard: TimGM6mb.sf2"));
    // The standard entry carries no path of its own, while the others carry theirs. This is why OK
    // stores no path for it in fileChosen().
    QCOMPARE(list->itemData(0).toString(), QString());
    QCOMPARE(list->currentIndex(), 0);
    QVERIFY(list->isEnabled());
    QCOMPARE(list->accessibleName(), QString()); // named by its label's buddy
    QCOMPARE(dialog->lblSoundfont->buddy(), list);
    // Each installed soundfont once, by its real path; the standard one only as the first.
    QStringList paths;
    for (int i = 1; i < list->count(); ++i)
        paths << list->itemData(i).toString();
    // The look-ahead drops only a path that is exactly Standard: the $ inside it lets a longer
    // path with the same beginning through. Comparing whole lists also checks the order.
    QCOMPARE(paths,
             SoundfontFile::installed().filter(QRegularExpression("^(?!" + Standard + "$)")));
}

void TestSoundfontChoice::fileChosen_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("note");
    const QString good = m_files.filePath("My Piano.sf2");
    // Real soundfont data under a name with a blank in it. This row needs the standard soundfont
    // to be installed on the machine.
    QFile::copy(Standard, good);
    const QString bad = m_files.filePath("notes.sf2");
    // The name ends in .sf2 but the content is plain text, so the name alone cannot give it away.
    // The file is closed, and so fully written, when this function returns, before the first row
    // runs.
    QFile file(bad);
    if (file.open(QIODevice::WriteOnly))
        file.write("These are not the samples of a piano.");
    QTest::newRow("a good file") << good << true << "";
    QTest::newRow("the standard one, chosen as a file") << Standard << true << "";
    QTest::newRow("a bad file") << bad << false
                                << "notes.sf2 is not a soundfont (.sf2 or .sf3); the soundfont "
                                   "stays as it was.";
    QTest::newRow("a missing one") << m_files.filePath("gone.sf2") << false
                                   << "gone.sf2 is not there; the soundfont stays as it was.";
}

// The path goes straight to chooseSoundfontFile(), so no file dialog has to be driven.
void TestSoundfontChoice::fileChosen()
{
    QFETCH(QString, path);
    QFETCH(bool, taken);
    QFETCH(QString, note);
    frmSettings *dialog = open();
    // Counted before the choice, because the number of installed soundfonts differs between
    // machines.
    const int listed = dialog->cboSoundfont->count();
    const bool standard = path == Standard;
    QCOMPARE(dialog->chooseSoundfontFile(path), taken);
    QCOMPARE(dialog->lblSoundfontNote->text(), note);
    // With 3 entries listed, My Piano.sf2 makes 4. The standard file is already the first entry
    // and a refused file adds nothing, so both leave 3.
    QCOMPARE(dialog->cboSoundfont->count(), listed + (taken && !standard ? 1 : 0));
    QCOMPARE(dialog->cboSoundfont->currentText(), taken && !standard
                                                      ? QFileInfo(path).fileName()
                                                      : QStringLiteral("Standard: TimGM6mb.sf2"));

    dialog->Command1->click();
    // The standard soundfont chosen as a file is stored like the first entry, not by its path.
    QCOMPARE(m_settings.value("Sound", "soundfont"), taken && !standard ? path : QString());
    // Played at once by the piano's sound (which loads it when it starts).
    QCOMPARE(m_sound->soundfont(), taken ? path : Standard);
}

void TestSoundfontChoice::storedChoiceOpensChosenAndGoneOneStaysListed()
{
    // A soundfont chosen before and since removed is still the choice, listed by its name;
    // the piano says it is gone when it loads.
    const QString gone = m_files.filePath("Removed.sf3");
    m_settings.write("[Sound]\nsoundfont=" + gone.toUtf8() + "\n");
    frmSettings *dialog = open();
    QCOMPARE(dialog->cboSoundfont->currentText(), QStringLiteral("Removed.sf3"));
    QCOMPARE(dialog->cboSoundfont->currentData().toString(), gone);
    // Going back to the first entry must also clear the stored path of the file that is gone.
    dialog->cboSoundfont->setCurrentIndex(0);
    dialog->Command1->click();
    QCOMPARE(m_settings.value("Sound", "soundfont"), QString());
}

void TestSoundfontChoice::environmentWinsOverTheChoice()
{
    qputenv("SOLVARIO_SOUNDFONT", "/opt/sounds/Concert.sf2");
    m_settings.write("[Sound]\nsoundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2\n");
    frmSettings *dialog = open();
    // Unset before the first check: a failed QVERIFY leaves the function at once and would hand
    // the variable on to later tests. The dialog has read it by now.
    qunsetenv("SOLVARIO_SOUNDFONT");
    QVERIFY(!dialog->cboSoundfont->isEnabled());
    QVERIFY(!dialog->cmdSoundfont->isEnabled());
    QCOMPARE(dialog->lblSoundfontNote->text(),
             QStringLiteral("SOLVARIO_SOUNDFONT chooses the soundfont: /opt/sounds/Concert.sf2"));
    dialog->Command1->click();
    // The choice is kept for a run without the variable; nothing else plays.
    QCOMPARE(m_settings.value("Sound", "soundfont"),
             QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2"));
    QCOMPARE(m_sound->soundfont(), Standard);
}

void TestSoundfontChoice::keyNamesOpenAsStoredAndOkAppliesThem_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("opensChecked");
    QTest::newRow("nothing stored: only the C keys") << QByteArray() << false;
    QTest::newRow("stored on") << QByteArray("[Keyboard]\nkey_names=1\n") << true;
    QTest::newRow("stored off") << QByteArray("[Keyboard]\nkey_names=0\n") << false;
    QTest::newRow("not a number") << QByteArray("[Keyboard]\nkey_names=yes\n") << false;
}

void TestSoundfontChoice::keyNamesOpenAsStoredAndOkAppliesThem()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, opensChecked);
    // The first row writes nothing at all, so it tests an absent key and not an empty one.
    if (!file.isEmpty())
        m_settings.write(file);
    frmSettings *dialog = open();
    QCOMPARE(dialog->chkKeyNames->isChecked(), opensChecked);
    QVERIFY(m_keyNames.isEmpty()); // nothing applied before OK
    // Turned the other way from how it opened, so OK has a change to apply in each row. Opened
    // checked, it must give the single call {false} and the stored text 0.
    dialog->chkKeyNames->setChecked(!opensChecked);
    dialog->Command1->click();
    QCOMPARE(m_keyNames, QList<bool>{!opensChecked});
    QCOMPARE(m_settings.value("Keyboard", "key_names"),
             opensChecked ? QStringLiteral("0") : QStringLiteral("1"));
}

// Makes the QApplication that the dialog's widgets need, then runs the test slots in the order
// they are declared.
QTEST_MAIN(TestSoundfontChoice)
#include "tst_soundfontchoice.moc"
