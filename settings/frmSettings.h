#pragma once

#include "runtime/forms/form.h"

class HostedControl;
class MidiInput;

class QCheckBox;
class QPushButton;

/// The settings dialog: a check box for the middle-C mark, a row per further choice (each
/// opening its own dialog or holding its own control), and an OK button at the foot. A new
/// instance opens at every use, with no owner, and releases itself when it closes. Only OK
/// applies and stores the box, on the keyboard it was given; any other way of closing drops it.
class frmSettings : public Form
{
    Q_OBJECT

public:
    /// `keyboard` is the main window's piano, which OK marks or unmarks; `midi` its MIDI input
    /// (null where it has none). Both outlive the dialog.
    explicit frmSettings(HostedControl &keyboard, MidiInput *midi = nullptr);

    // The controls exist while the window is loaded.
    QCheckBox *Check1 = nullptr;
    QPushButton *cmdMidiInput = nullptr;
    QPushButton *Command1 = nullptr;

protected:
    void createControls() override;
    void Form_Load() override;

private:
    int addRow();
    void createMidiInputRow();
    void createOk();

    void cmdMidiInput_Click();
    void Command1_Click();

    HostedControl &m_keyboard;
    MidiInput *m_midi;
    int m_rows = 0; // rows added below the check box
};
