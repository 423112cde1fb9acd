#pragma once

#include "music/pitch/notenames.h"
#include "runtime/forms/form.h"
#include "settings/notenamingoption.h"

#include <functional>
#include <optional>

class HostedControl;
class MidiInput;

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

/// The settings dialog: a check box for the middle-C mark, the naming of notes and their
/// octaves, a button that opens the MIDI Input dialog, and an OK button. A new instance opens
/// at every use, with no owner, and releases itself when it closes. Only OK applies and stores
/// its choices, on the keyboard and the naming it was given; any other way of closing drops
/// them. It opens on the naming in use where it is told it, else on the stored one.
class frmSettings : public Form
{
    Q_OBJECT

public:
    using ApplyNaming = std::function<void(const NoteNamingOption::Choice &)>;

    /// `keyboard` is the main window's piano, which OK marks or unmarks; `applyNaming` gives
    /// the main window the naming chosen; `midi` is the piano's MIDI input (null where it has
    /// none). All outlive the dialog.
    explicit frmSettings(HostedControl &keyboard, ApplyNaming applyNaming = {},
                         MidiInput *midi = nullptr);

    // The controls exist while the window is loaded.
    QCheckBox *Check1 = nullptr;
    QLabel *lblNoteNames = nullptr;
    QComboBox *cboNoteNames = nullptr;
    QLabel *lblOctaves = nullptr;
    QComboBox *cboOctaves = nullptr;
    QPushButton *cmdMidiInput = nullptr;
    QPushButton *Command1 = nullptr;

    /// The naming in use, to open on; before the dialog shows.
    void setNamingInUse(const NoteNamingOption::Choice &choice) { m_namingInUse = choice; }

protected:
    void createControls() override;
    void Form_Load() override;

private:
    void createNamingRows();
    void createMidiInputRow();
    void cboNoteNames_Click();
    void cmdMidiInput_Click();
    void Command1_Click();
    NoteNamingOption::Choice chosen() const;

    HostedControl &m_keyboard;
    ApplyNaming m_applyNaming;
    MidiInput *m_midi;
    std::optional<NoteNamingOption::Choice> m_namingInUse;
};
