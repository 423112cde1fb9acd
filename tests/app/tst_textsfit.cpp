#include "app/frmMain.h"
#include "app/notereadout.h"
#include "controls/instrumentnotices.h"
#include "help/frmAbout.h"
#include "runtime/noticebar/noticebar.h"
#include "runtime/statusbar/statusbar.h"
#include "settings/frmSettings.h"
#include "settings/savingnotice.h"
#include "tests/settings/settingsfixture.h"
#include "tests/support/fakecontrols.h"
#include "tests/support/language.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSizeGrip>
#include <QStyle>
#include <QTest>

namespace {

// Where a label draws its text, in its own coordinates: the line QLabel lays out in its
// contents, and wherever the ink reaches past the advance.
QRect textBox(const QLabel &label)
{
    const QFontMetrics metrics = label.fontMetrics();
    QRect contents = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(),
                                                   -label.margin());
    int indent = label.indent();
    if (indent < 0)
        indent = label.frameWidth() > 0 ? metrics.horizontalAdvance(u'x') / 2 : 0;
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    if (align & Qt::AlignLeft)
        contents.setLeft(contents.left() + indent);
    if (align & Qt::AlignRight)
        contents.setRight(contents.right() - indent);
    if (align & Qt::AlignTop)
        contents.setTop(contents.top() + indent);
    if (align & Qt::AlignBottom)
        contents.setBottom(contents.bottom() - indent);
    const QRect line = QStyle::alignedRect(
        label.layoutDirection(), label.alignment(),
        QSize(metrics.horizontalAdvance(label.text()), metrics.height()), contents);
    const QRect ink =
        metrics.boundingRect(label.text()).translated(line.left(), line.top() + metrics.ascent());
    return line.united(QRect(ink.left(), line.top(), ink.width(), line.height()));
}

// Why the label's text is not shown whole, or nothing: the text must lie inside the label's
// contents, inside its parent, and clear of every sibling drawn over it.
QString cutOff(const QLabel &label)
{
    const QRect box = textBox(label);
    const QString what = QStringLiteral("%1 \"%2\" (%3x%4 needed at %5,%6)")
                             .arg(label.objectName(), label.text())
                             .arg(box.width())
                             .arg(box.height())
                             .arg(box.x())
                             .arg(box.y());
    if (!label.contentsRect().contains(box))
        return what + QStringLiteral(" is wider or taller than the label's %1x%2")
                          .arg(label.contentsRect().width())
                          .arg(label.contentsRect().height());
    const QWidget *parent = label.parentWidget();
    const QRect inParent = box.translated(label.pos());
    if (!parent->rect().contains(inParent))
        return what + QStringLiteral(" runs out of its parent");
    const QObjectList &siblings = parent->children();
    for (qsizetype i = siblings.indexOf(&label) + 1; i < siblings.size(); ++i) {
        const auto *sibling = qobject_cast<const QWidget *>(siblings.at(i));
        if (sibling && sibling->isVisible() && sibling->geometry().intersects(inParent))
            return what + QStringLiteral(" lies under ") + sibling->objectName();
    }
    // The size grip sits in the bar's corner whatever the order the widgets were made in.
    for (const QSizeGrip *grip : parent->findChildren<QSizeGrip *>(Qt::FindDirectChildrenOnly)) {
        if (grip->isVisible() && grip->geometry().intersects(inParent))
            return what + QStringLiteral(" lies under the size grip");
    }
    return {};
}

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

// A widget that shows its text, or a list of texts, whole: what it needs fits what it has.
QString tooSmall(const QWidget &widget, const QString &text)
{
    const QSize needed = widget.sizeHint();
    if (needed.width() <= widget.width() && needed.height() <= widget.height())
        return {};
    return QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
        .arg(widget.objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(widget.width())
        .arg(widget.height());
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
    for (QLabel *label : {about.lblTitle, about.lblVersion, about.lblDescription}) {
        const QString why = cutOff(*label);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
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
    const QList<QWidget *> controls{dialog->Check1,     dialog->lblNoteNames, dialog->cboNoteNames,
                                    dialog->lblOctaves, dialog->cboOctaves,   dialog->cmdMidiInput,
                                    dialog->Command1};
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
    }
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
