// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmMain.h"
#include "app/notereadout.h"
#include "controls/instrumentnotices.h"
#include "help/frmAbout.h"
#include "music/pitch/harmonynames.h"
#include "runtime/noticebar/noticebar.h"
#include "runtime/statusbar/statusbar.h"
#include "settings/frmMidiInput.h"
#include "settings/frmSettings.h"
#include "settings/savingnotice.h"
#include "tests/settings/settingsfixture.h"
#include "tests/support/fakecontrols.h"
#include "tests/support/language.h"
#include "tests/support/textsfit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTextBoundaryFinder>

namespace {

using TextsFit::cutOff;
using TextsFit::firstCut;
using TextsFit::tooSmall;

// Every text a label may be given, each shown in turn once the layout has caught up.
void checkEvery(QLabel &label, const QStringList &texts)
{
    const QString before = label.text();
    for (const QString &text : texts) {
        label.setText(text);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QString why = cutOff(label);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    label.setText(before);
}

// The pieces of a text that a line cannot break inside, as Qt breaks lines: words between spaces,
// and in Japanese or Chinese text each character or so ("ソ#の短三和音" breaks before "の").
QStringList unbreakable(const QString &text)
{
    QStringList pieces;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    while (lines.toNextBoundary() != -1) {
        pieces << text.mid(from, lines.position() - from).trimmed();
        from = lines.position();
    }
    return pieces;
}

// Every text a label that wraps its words may be given: its lines fit its height at its width, and
// no word is wider than the label.
void checkEveryWrapped(QLabel &label, const QStringList &texts)
{
    const QString before = label.text();
    const QFontMetrics metrics = label.fontMetrics();
    for (const QString &text : texts) {
        label.setText(text);
        const int needed = label.heightForWidth(label.width());
        QVERIFY2(needed <= label.height(), qPrintable(QStringLiteral("%1 \"%2\" needs %3 of %4")
                                                          .arg(label.objectName(), text)
                                                          .arg(needed)
                                                          .arg(label.height())));
        for (const QString &word : unbreakable(text))
            QVERIFY2(metrics.horizontalAdvance(word) <= label.contentsRect().width(),
                     qPrintable(label.objectName() + QStringLiteral(": ") + word));
    }
    label.setText(before);
}

// Whatever the held line can name in one naming: every interval the keys reach, every chord on
// every root from every inversion, and the most notes there are keys.
QStringList heldNames(NoteNames::System system)
{
    QStringList names;
    for (int semitones = 0; semitones <= 87; ++semitones)
        names << HarmonyNames::interval(semitones);
    for (const Harmony::Quality quality : Harmony::Qualities)
        for (int root = 0; root < 12; ++root)
            for (int inversion = 0; inversion <= Harmony::inversions(quality); ++inversion)
                names << HarmonyNames::chord(
                    {quality, root, Harmony::spelling(quality, root), inversion}, system);
    names << HarmonyNames::held({Harmony::Held::Kind::Unnamed, 88, 0, {}}, system);
    return names;
}

// Every naming of the notes: each system, its octaves as taught and counted scientifically.
const QList<NoteNames::Naming> Namings = [] {
    QList<NoteNames::Naming> namings;
    for (const NoteNames::System system : NoteNames::Systems)
        for (const NoteNames::Octaves octaves :
             {NoteNames::Octaves::AsTaught, NoteNames::Octaves::Scientific})
            namings.append({system, octaves});
    return namings;
}();

// Each language at each size people choose.
void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("pointSize");
    for (const QString &language : Language::all())
        for (int size = 9; size <= 14; ++size)
            QTest::addRow("%s, Noto Sans %d", qPrintable(language), size) << language << size;
}

// The notes a keyboard plays, and the extremes of the number the readout is handed.
const QList<qint32> Notes = [] {
    QList<qint32> notes{-32768, -1, 32767, 32768};
    for (qint32 note = 0; note <= 127; ++note)
        notes << note;
    return notes;
}();

} // namespace

// Every status-bar panel and label shows the longest text it can be given, whole, in the font
// the desktop gives the program, at the sizes people choose.
class TestTextsFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void mainWindowTextsShowWhole_data();
    void mainWindowTextsShowWhole();
    void aboutBoxTextsShowWhole_data();
    void aboutBoxTextsShowWhole();
    void settingsDialogTextsShowWhole_data();
    void settingsDialogTextsShowWhole();
    void noticesShowWhole_data();
    void noticesShowWhole();
    void midiInputDialogTextsShowWhole_data();
    void midiInputDialogTextsShowWhole();

private:
    void useFont(int pointSize);

    SettingsFile m_settings;
    QFont m_original;
};

void TestTextsFit::initTestCase()
{
    m_settings.isolate();
    m_original = QApplication::font();
    QVERIFY2(QFontDatabase::families().contains(QStringLiteral("Noto Sans")),
             "Noto Sans (fonts-noto-core) is needed to measure the desktop's font");
}

void TestTextsFit::cleanup()
{
    unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::setFont(m_original);
}

void TestTextsFit::useFont(int pointSize)
{
    QFont font(QStringLiteral("Noto Sans"));
    font.setPointSize(pointSize);
    QApplication::setFont(font);
    QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Noto Sans"));
}

void TestTextsFit::mainWindowTextsShowWhole_data()
{
    addLanguageRows();
}

void TestTextsFit::mainWindowTextsShowWhole()
{
    QFETCH(QString, language);
    QFETCH(int, pointSize);
    const Language words(language);
    QVERIFY(words.loaded());
    useFont(pointSize);
    m_settings.clear();
    frmMain main(std::make_shared<FakeControls>());
    main.showModeless();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    for (const NoteNames::Naming &naming : Namings) {
        main.setNaming(naming);
        const ReadoutTexts texts(naming);
        QStringList names{QString()}, octaves, notePanel, midiPanel;
        for (qint32 pitchClass = 0; pitchClass < 12; ++pitchClass)
            names << texts.noteName(pitchClass);
        for (const qint32 note : Notes) {
            const qint32 octave = texts.octaveOf(note);
            octaves << texts.octaveCaption(octave);
            notePanel << texts.notePanelText(NoteReadout::pitchClassOf(note), octave);
            midiPanel << texts.midiPanelText(note);
        }
        checkEvery(*main.Label1, names);
        checkEvery(*main.Label2, octaves);
        checkEvery(main.sbStatusBar->panel(1), notePanel);
        checkEvery(main.sbStatusBar->panel(2), midiPanel);
        checkEveryWrapped(*main.heldLine, heldNames(naming.system));
    }

    // The clock's panels: today's texts, and the widest of the year and the day.
    const QLocale locale = main.sbStatusBar->locale();
    QStringList dates{main.sbStatusBar->panel(3).text()}, times{main.sbStatusBar->panel(4).text()};
    for (int month = 1; month <= 12; ++month)
        dates << locale.toString(QDate(2026, month, 28), QLocale::ShortFormat);
    for (int hour = 0; hour < 24; ++hour)
        times << locale.toString(QTime(hour, 58), StatusPanel::timeFormat(locale));
    checkEvery(main.sbStatusBar->panel(3), dates);
    checkEvery(main.sbStatusBar->panel(4), times);

    // The panels that are given a width keep it as their least.
    for (int panel = 2; panel <= 4; ++panel)
        QVERIFY(main.sbStatusBar->panel(panel).Width() >= 1440);
}

void TestTextsFit::aboutBoxTextsShowWhole_data()
{
    mainWindowTextsShowWhole_data();
}

void TestTextsFit::aboutBoxTextsShowWhole()
{
    QFETCH(QString, language);
    QFETCH(int, pointSize);
    const Language words(language);
    QVERIFY(words.loaded());
    useFont(pointSize);
    frmAbout about;
    about.showModeless();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    for (QLabel *label :
         {about.lblTitle, about.lblVersion, about.lblDescription, about.lblLicence}) {
        const QString why = cutOff(*label);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    const QString why = firstCut(about);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void TestTextsFit::settingsDialogTextsShowWhole_data()
{
    mainWindowTextsShowWhole_data();
}

void TestTextsFit::settingsDialogTextsShowWhole()
{
    QFETCH(QString, language);
    QFETCH(int, pointSize);
    const Language words(language);
    QVERIFY(words.loaded());
    useFont(pointSize);
    m_settings.clear();
    FakeControl keyboard(QStringLiteral("Keyboard1"));
    auto *dialog = new frmSettings(keyboard); // it deletes itself when it unloads
    dialog->showModeless();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const QList<QWidget *> controls{
        dialog->Check1,       dialog->lblNoteNames, dialog->cboNoteNames, dialog->lblOctaves,
        dialog->cboOctaves,   dialog->cmdMidiInput, dialog->chkKeyNames,  dialog->lblSoundfont,
        dialog->cboSoundfont, dialog->cmdSoundfont, dialog->Command1};
    // Every system chosen in turn: the texts that name middle C follow it. A list's size hint
    // is that of its widest item.
    for (int names = 0; names < dialog->cboNoteNames->count(); ++names) {
        dialog->cboNoteNames->setCurrentIndex(names);
        for (QWidget *control : controls) {
            QString text;
            if (auto *button = qobject_cast<QAbstractButton *>(control))
                text = button->text();
            else if (auto *label = qobject_cast<QLabel *>(control))
                text = label->text();
            else if (auto *list = qobject_cast<QComboBox *>(control))
                text = list->currentText();
            const QString why = tooSmall(*control, text);
            QVERIFY2(why.isEmpty(), qPrintable(why));
            QVERIFY(dialog->clientArea()->rect().contains(control->geometry()));
        }
        // Every octave choice and every naming whole, not only the ones chosen.
        const QString why = firstCut(*dialog);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    // Each soundfont listed, and what is said of a file, with a long name of Debian's.
    for (int soundfont = 0; soundfont < dialog->cboSoundfont->count(); ++soundfont) {
        dialog->cboSoundfont->setCurrentIndex(soundfont);
        const QString why = tooSmall(*dialog->cboSoundfont, dialog->cboSoundfont->currentText());
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    const QString name = QStringLiteral("MuseScore_General.sf3");
    checkEvery(*dialog->lblSoundfontNote,
               {frmSettings::tr("%1 is not there; the soundfont stays as it was.").arg(name),
                frmSettings::tr("%1 is not a soundfont (.sf2 or .sf3); the soundfont stays as it "
                                "was.")
                    .arg(name),
                frmSettings::tr("SOLVARIO_SOUNDFONT chooses the soundfont: %1")
                    .arg(QStringLiteral("/usr/share/sounds/sf3/") + name)});
}

void TestTextsFit::midiInputDialogTextsShowWhole_data()
{
    mainWindowTextsShowWhole_data();
}

void TestTextsFit::midiInputDialogTextsShowWhole()
{
    // Without a MIDI system: the dialog says why, in its own words, whole.
    QFETCH(QString, language);
    QFETCH(int, pointSize);
    const Language words(language);
    QVERIFY(words.loaded());
    useFont(pointSize);
    frmMidiInput::open(nullptr);
    frmMidiInput *dialog = frmMidiInput::current();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(dialog->lblWhy->isVisible());
    const QString why = firstCut(*dialog);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void TestTextsFit::noticesShowWhole_data()
{
    mainWindowTextsShowWhole_data();
}

void TestTextsFit::noticesShowWhole()
{
    QFETCH(QString, language);
    QFETCH(int, pointSize);
    const Language words(language);
    QVERIFY(words.loaded());
    useFont(pointSize);
    m_settings.clear();
    frmMain main(std::make_shared<FakeControls>());
    main.showModeless();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // Every pair the sound and the MIDI input can say at once, side by side along the keys.
    QList<Notice> sound, midi;
    for (Missing missing : {Missing::AudioOutput, Missing::Soundfont, Missing::Module})
        sound << InstrumentNotices::notices({LoadState::Unavailable, missing, {}}, {});
    for (Missing missing : {Missing::MidiSystem, Missing::Module})
        midi << InstrumentNotices::notices({}, {LoadState::Unavailable, missing, {}});
    // And each that the settings can say beside them.
    QList<Notice> saving;
    for (const SettingsSaving::Trouble trouble :
         {SettingsSaving::Trouble::ReadOnly, SettingsSaving::Trouble::NotAFile,
          SettingsSaving::Trouble::Folder, SettingsSaving::Trouble::Other})
        saving << SavingNotice::notices(trouble, m_settings.path, QStringLiteral("refused"));
    for (const Notice &fromSound : std::as_const(sound)) {
        for (const Notice &fromMidi : std::as_const(midi)) {
            for (const Notice &fromSettings : std::as_const(saving)) {
                main.noticeBar->setNotices({fromSound, fromMidi, fromSettings});
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                for (const NoticeItem *item : main.noticeBar->items()) {
                    QCOMPARE(item->shownText(), item->notice().text);
                    const QSize needed = item->sizeHint();
                    QVERIFY2(needed.width() <= item->width() && needed.height() <= item->height(),
                             qPrintable(QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
                                            .arg(item->notice().text)
                                            .arg(needed.width())
                                            .arg(needed.height())
                                            .arg(item->width())
                                            .arg(item->height())));
                }
            }
        }
    }
}

QTEST_MAIN(TestTextsFit)
#include "tst_textsfit.moc"
