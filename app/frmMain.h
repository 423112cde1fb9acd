// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/readouttexts.h"
#include "controls/controlfactory.h"
#include "runtime/forms/form.h"
#include "settings/notenamingoption.h"

class NoticeBar;
class QAction;
class QLabel;
class frmPractice;
class QMenu;
class QTimer;
class StatusBar;

/// The main window: the piano, the two staves, the note and octave labels, the piano picture,
/// the status bar and the menus. Its timer runs the note readout ten times a second.
class frmMain : public Form
{
    Q_OBJECT

public:
    explicit frmMain(std::shared_ptr<const ControlFactory> controls = standardControls());
    ~frmMain() override;

    // The controls exist while the window is loaded.
    StatusBar *sbStatusBar = nullptr;
    HostedWidget Keyboard1;
    HostedWidget Staff1;
    HostedWidget Staff2;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Image1 = nullptr;
    /// Names the interval or chord while two or more keys are held; empty otherwise.
    QLabel *heldLine = nullptr;
    QTimer *Timer1 = nullptr;
    /// What the sound or MIDI input misses, along the keyboard's top edge; hidden otherwise.
    NoticeBar *noticeBar = nullptr;

    QMenu *mnuFile = nullptr;
    QAction *mnuFileExit = nullptr;
    QAction *mnuSettings = nullptr;
    QAction *mnuPractice = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuHelpContents = nullptr;
    QAction *mnuHelpSearchForHelpOn = nullptr;
    QAction *mnuHelpBar0 = nullptr;
    QAction *mnuHelpAbout = nullptr;

    /// How notes are named in every display: the readout, the keys, the staves.
    const NoteNames::Naming &naming() const { return m_readoutTexts.naming(); }
    /// The readout's texts in that naming and the language in use.
    const ReadoutTexts &readoutTexts() const { return m_readoutTexts; }
    /// Names the notes another way, at once.
    void setNaming(const NoteNames::Naming &naming);

protected:
    void createControls() override;
    void Form_Load() override;
    void Form_Unload(qint16 &cancel) override;

private:
    void createMenus();
    void createStatusBar();
    void createInstruments();
    void createLabels();
    void createPicture();
    void createNotices();
    void reserveReadoutWidths();
    void showAnswersWaiting();
    void showHeld();

    void Timer1_Timer();
    void mnuFileExit_Click();
    void mnuSettings_Click();
    void mnuPractice_Click();
    void mnuHelpContents_Click();
    void mnuHelpSearchForHelpOn_Click();
    void mnuHelpAbout_Click();

    std::shared_ptr<const ControlFactory> m_controls;
    std::unique_ptr<frmPractice> m_practice; // made at the first click on Practice
    ReadoutTexts m_readoutTexts;
    bool m_watchingAnswers = false;
    NoteNamingOption::Choice m_namingChoice; // as read at the start, or as chosen since
};
