#pragma once

#include "music/pitch/notenames.h"
#include "runtime/forms/form.h"
#include "settings/notenamingoption.h"

#include <functional>

class HostedControl;

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

/// The settings dialog: a check box for the middle-C mark, the naming of notes and their
/// octaves, and an OK button. A new instance opens at every use, with no owner, and releases
/// itself when it closes. Only OK applies and stores its choices, on the keyboard and the
/// naming it was given; any other way of closing drops them.
class frmSettings : public Form
{
    Q_OBJECT

public:
    using ApplyNaming = std::function<void(const NoteNames::Naming &)>;

    /// `keyboard` is the main window's piano, which OK marks or unmarks; `applyNaming` gives
    /// the main window the naming chosen. Both outlive the dialog.
    explicit frmSettings(HostedControl &keyboard, ApplyNaming applyNaming = {});

    // The controls exist while the window is loaded.
    QCheckBox *Check1 = nullptr;
    QLabel *lblNoteNames = nullptr;
    QComboBox *cboNoteNames = nullptr;
    QLabel *lblOctaves = nullptr;
    QComboBox *cboOctaves = nullptr;
    QPushButton *Command1 = nullptr;

protected:
    void createControls() override;
    void Form_Load() override;

private:
    void createNamingRows();
    void cboNoteNames_Click();
    void Command1_Click();
    NoteNamingOption::Choice chosen() const;

    HostedControl &m_keyboard;
    ApplyNaming m_applyNaming;
};
