// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmMain.h"

#include "app/answersatexit.h"
#include "app/notereadout.h"
#include "appinfo/applicationinfo.h"
#include "controls/controlcalls.h"
#include "controls/controlnaming.h"
#include "controls/heldnotes.h"
#include "controls/instrumentnotices.h"
#include "help/frmAbout.h"
#include "help/helpcommands.h"
#include "music/pitch/harmonynames.h"
#include "practice/frmPractice.h"
#include "practice/practicemodule.h"
#include "resources/pictures.h"
#include "runtime/forms/formfont.h"
#include "runtime/forms/forms.h"
#include "runtime/forms/twips.h"
#include "runtime/noticebar/noticebar.h"
#include "runtime/statusbar/statusbar.h"
#include "runtime/winhelp/winhelp.h"
#include "settings/frmSettings.h"
#include "settings/keynamesoption.h"
#include "settings/middlecoption.h"
#include "settings/midiinputoption.h"
#include "settings/notenamingoption.h"
#include "settings/practicesettings.h"
#include "settings/savingnotice.h"
#include "settings/soundfontoption.h"
#include "settings/staffspellingoption.h"
#include "settings/windowplacement.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

namespace {

// Takes position and size in twips (1/1440 inch), so the numbers in the calls below are design
// units, not pixels.
void place(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(Twips::toPixels(left, top, width, height));
}

QLabel *opaqueLabel(const QString &name, const QString &description, const QFont &font,
                    QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAccessibleDescription(description);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    // Qt labels let what lies behind them show through; filling the background lets Label2 hide
    // the part of Label1 it covers.
    label->setAutoFillBackground(true);
    return label;
}

} // namespace

frmMain::frmMain(std::shared_ptr<const ControlFactory> controls)
    : Form(QStringLiteral("frmMain")), m_controls(std::move(controls))
{
    setWindowTitle(ApplicationInfo::title());
    setDesignClientSize(13005, 6105);
}

frmMain::~frmMain()
{
    // The module's answers may outlive this window, for the last tries at the end.
    if (m_practice && m_practice->waiting())
        m_practice->waiting()->setChanged({});
}

void frmMain::createControls()
{
    // The order matters: createNotices reads Keyboard1, and the status bar is created after the
    // keyboard it has to cover. The tab order comes last because setTabOrder needs both of its
    // widgets to exist.
    createMenus();
    createInstruments();
    createLabels();
    createPicture();
    createNotices();
    createStatusBar();
    Timer1 = addTimer(QStringLiteral("Timer1"), 100, [this] { Timer1_Timer(); });
    setTabOrder(Keyboard1.widget, Staff1.widget);
    setTabOrder(Staff1.widget, Staff2.widget);
}

void frmMain::createMenus()
{
    QMenuBar *bar = menuBar();
    mnuFile = bar->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileExit = mnuFile->addAction(tr("E&xit"), this, &frmMain::mnuFileExit_Click);
    mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));

    // A command of its own on the menu bar, with no menu under it.
    mnuSettings = bar->addAction(tr("&Settings"), this, &frmMain::mnuSettings_Click);
    mnuSettings->setObjectName(QStringLiteral("mnuSettings"));

    mnuPractice = bar->addAction(tr("&Practice"), this, &frmMain::mnuPractice_Click);
    mnuPractice->setObjectName(QStringLiteral("mnuPractice"));

    mnuHelp = bar->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpContents = mnuHelp->addAction(tr("&Contents"), this, &frmMain::mnuHelpContents_Click);
    mnuHelpContents->setObjectName(QStringLiteral("mnuHelpContents"));
    mnuHelpSearchForHelpOn = mnuHelp->addAction(tr("&Search For Help On..."), this,
                                                &frmMain::mnuHelpSearchForHelpOn_Click);
    mnuHelpSearchForHelpOn->setObjectName(QStringLiteral("mnuHelpSearchForHelpOn"));
    mnuHelpBar0 = mnuHelp->addSeparator();
    mnuHelpBar0->setObjectName(QStringLiteral("mnuHelpBar0"));
    mnuHelpAbout = mnuHelp->addAction(tr("&About "), this, &frmMain::mnuHelpAbout_Click);
    mnuHelpAbout->setObjectName(QStringLiteral("mnuHelpAbout"));
}

void frmMain::createStatusBar()
{
    sbStatusBar = new StatusBar(clientArea());
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    using Style = StatusPanel::Style;
    // The order of these calls fixes the panel numbers, counted from 1: the readout writes the
    // note to panel 1 and the MIDI number to panel 2.
    sbStatusBar->addPanel(Style::Text, PanelAutoSize::Spring, 8310, 1440, tr("Note"))
        .setAccessibleDescription(tr("Note and octave"));
    sbStatusBar->addPanel(Style::Text, PanelAutoSize::None, 1440, 1440, tr("Midi Note"))
        .setAccessibleDescription(tr("MIDI note number"));
    sbStatusBar->addPanel(Style::Date, PanelAutoSize::Contents, 1440, 1440)
        .setAccessibleDescription(tr("Date"));
    sbStatusBar->addPanel(Style::Time, PanelAutoSize::Contents, 1440, 1440)
        .setAccessibleDescription(tr("Time"));
    // Needs panels 1 and 2 to have been added. It measures the naming held at this moment;
    // setNaming measures again.
    reserveReadoutWidths();
    // Where a low window makes them overlap, the status bar stays in front of the keyboard.
    sbStatusBar->raise();
}

void frmMain::reserveReadoutWidths()
{
    // As wide as any note needs, so the panels do not move as keys are played.
    sbStatusBar->panel(1).reserveWidthFor(m_readoutTexts.notePanelTexts());
    sbStatusBar->panel(2).reserveWidthFor(m_readoutTexts.midiPanelTexts());
}

void frmMain::createInstruments()
{
    const QFont font = formFont();
    Keyboard1 = m_controls->createKeyboard(clientArea());
    Keyboard1.widget->setObjectName(QStringLiteral("Keyboard1"));
    Keyboard1.widget->setFont(font);
    place(Keyboard1.widget, 180, 4380, 12615, 1275);

    Staff1 = m_controls->createStaff(clientArea());
    Staff1.widget->setObjectName(QStringLiteral("Staff1"));
    Staff1.widget->setFont(font);
    place(Staff1.widget, 3540, 120, 2535, 3915);

    Staff2 = m_controls->createStaff(clientArea());
    Staff2.widget->setObjectName(QStringLiteral("Staff2"));
    Staff2.widget->setFont(font);
    place(Staff2.widget, 6780, 120, 2535, 3915);
    StaffSpellingOption::attach(this, {Staff1.widget, Staff2.widget});
    MidiInputOption::attach(Keyboard1.instruments.midi);
    SoundfontOption::attach(Keyboard1.instruments.sound);
}

void frmMain::createLabels()
{
    Label1 =
        opaqueLabel(QStringLiteral("Label1"), tr("Note name"), formFont(24, true), clientArea());
    place(Label1, 180, 660, 3135, 1575);
    // Label2 covers the lower part of Label1 and is drawn in front of it.
    Label2 = opaqueLabel(QStringLiteral("Label2"), tr("Octave"), formFont(18), clientArea());
    place(Label2, 180, 1320, 3195, 1155);
    // Below them, as wide, clear of the staves and the notices.
    heldLine = new QLabel(clientArea());
    heldLine->setObjectName(QStringLiteral("heldLine"));
    heldLine->setAccessibleDescription(tr("Interval or chord held"));
    heldLine->setFont(formFont(12, true));
    heldLine->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    heldLine->setTextFormat(Qt::PlainText);
    heldLine->setWordWrap(true);
    place(heldLine, 180, 2535, 3195, 1440);
    // Named as the keys held change, so the readout's tick has nothing more to do.
    HeldNotes::watch(Keyboard1.widget, heldLine, [this] { showHeld(); });
}

void frmMain::showHeld()
{
    const QList<int> notes = HeldNotes::of(Keyboard1.widget);
    const Harmony::Held held = Harmony::recognise(notes);
    heldLine->setText(HarmonyNames::held(held, naming().system));
    for (QWidget *staff : {Staff1.widget, Staff2.widget})
        HeldNotes::show(staff, notes);
}

void frmMain::createPicture()
{
    Image1 = new QLabel(clientArea());
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(tr("Grand piano"));
    // Sharp on the sharpest screen the program can be shown on.
    const QPixmap piano = Pictures::piano(qApp->devicePixelRatio());
    Image1->setPixmap(piano);
    // The conversion supplies only the corner; the size comes from the picture in logical pixels.
    // A pixmap 400 pixels wide with a ratio of 2 takes 200, so a high-density picture does not
    // grow on screen.
    Image1->setGeometry(QRect(Twips::toPixels(10200, 1200, 0, 0).topLeft(),
                              piano.deviceIndependentSize().toSize()));
}

void frmMain::createNotices()
{
    // In the free strip between the staves and the keyboard, as wide as the keyboard.
    noticeBar = new NoticeBar(clientArea());
    noticeBar->setFont(formFont());
    place(noticeBar, 180, 4050, 12615, 300);
    InstrumentNotices::attach(noticeBar, Keyboard1.instruments);
    SavingNotice::attach(noticeBar);
}

void frmMain::Form_Load()
{
    WindowPlacement::restore(*this);
    StaffCalls::setClef(*Staff2, QStringLiteral("BASS"));
    MiddleCOption::applyAtStartup(*Keyboard1);
    KeyNamesOption::applyAtStartup(Keyboard1.widget);
    m_namingChoice = NoteNamingOption::stored();
    setNaming(NoteNamingOption::naming(m_namingChoice));
}

void frmMain::setNaming(const NoteNames::Naming &naming)
{
    m_readoutTexts = ReadoutTexts(naming);
    // The practice module keeps no copy of the program's state: it is told.
    if (m_practice)
        m_practice->setNaming(naming);
    if (!isLoaded())
        return;
    reserveReadoutWidths();
    for (QWidget *control : {Keyboard1.widget, Staff1.widget, Staff2.widget})
        ControlNaming::apply(control, naming);
    showHeld();
}

void frmMain::Form_Unload(qint16 &cancel)
{
    // Close every other window, the newest first. The main window, loaded first, is index 0.
    const qint16 count = static_cast<qint16>(Forms::count());
    for (qint16 i = count - 1; i >= 1; --i)
        Forms::item(i)->unload();
    // Practice's answers not in its history yet are not lost without the user's word.
    if (m_practice && m_practice->waiting() &&
        !AnswersAtExit::mayQuit(this, *m_practice->waiting())) {
        cancel = 1;
        return;
    }
    if (isMinimized())
        return;
    WindowPlacement::save(*this);
}

void frmMain::Timer1_Timer()
{
    NoteReadout::tick(
        {*Keyboard1, *Label1, *Label2, *sbStatusBar, *Staff1, *Staff2, m_readoutTexts});
}

void frmMain::mnuFileExit_Click()
{
    runCommand([this] { unload(); });
}

void frmMain::mnuSettings_Click()
{
    // A new dialog at every click, with no owner; it releases itself when it closes. It acts
    // on this window's keyboard: the keyboard of the one main window.
    runCommand([this] {
        auto *dialog = new frmSettings(
            *Keyboard1,
            [this](const NoteNamingOption::Choice &choice) {
                m_namingChoice = choice;
                setNaming(NoteNamingOption::naming(choice));
            },
            Keyboard1.instruments.midi, Keyboard1.instruments.sound,
            [this](bool everyKey) { ControlNaming::nameEveryKey(Keyboard1.widget, everyKey); });
        // The naming in use, whatever the file holds now.
        dialog->setNamingInUse(m_namingChoice);
        dialog->showModeless();
    });
}

void frmMain::mnuPractice_Click()
{
    // One practice window, opened again or brought forward at every click. It plays this
    // window's keyboard and stays clear of it.
    runCommand([this] {
        if (!m_practice)
            m_practice = std::make_unique<frmPractice>(
                [this](PracticeNotePlayed notePlayed) {
                    return m_controls->createPracticePiano(Keyboard1, std::move(notePlayed));
                },
                std::make_unique<StoredPracticeSettings>());
        m_practice->setNaming(naming());
        QWidget *keys = Keyboard1.widget;
        m_practice->open(this, QRect(keys->mapToGlobal(QPoint(0, 0)), keys->size()));
        showAnswersWaiting();
    });
}

// Answers of Practice that wait to be written, its window open or closed, said along the keys.
void frmMain::showAnswersWaiting()
{
    PracticeWaiting *waiting = m_practice ? m_practice->waiting() : nullptr;
    if (!waiting || m_watchingAnswers)
        return;
    m_watchingAnswers = true;
    const auto show = [this, waiting] {
        if (!noticeBar)
            return;
        const QString notice = waiting->notice();
        noticeBar->setNotices(QStringLiteral("practice"),
                              notice.isEmpty() ? QList<Notice>() : QList<Notice>{{notice, {}}});
    };
    waiting->setChanged(show);
    show();
}

void frmMain::mnuHelpContents_Click()
{
    runCommand([this] { HelpCommands::open(this, HELP_CONTENTS); });
}

void frmMain::mnuHelpSearchForHelpOn_Click()
{
    // HELP_PARTIALKEY is the WinHelp command for the keyword search, where the Contents command
    // asks for the contents topic.
    runCommand([this] { HelpCommands::open(this, HELP_PARTIALKEY); });
}

void frmMain::mnuHelpAbout_Click()
{
    runCommand([this] { frmAbout::defaultInstance().showModal(this); });
}
