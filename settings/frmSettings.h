#pragma once

#include "runtime/forms/form.h"

class HostedControl;

class QCheckBox;
class QPushButton;

/// The settings dialog: one check box for the middle-C mark and an OK button. A new instance
/// opens at every use, with no owner, and releases itself when it closes. Only OK applies and
/// stores the box, on the keyboard it was given; any other way of closing drops it.
class frmSettings : public Form
{
    Q_OBJECT

public:
    /// `keyboard` is the main window's piano, which OK marks or unmarks; it outlives the dialog.
    explicit frmSettings(HostedControl &keyboard);

    // The controls exist while the window is loaded.
    QCheckBox *Check1 = nullptr;
    QPushButton *Command1 = nullptr;

protected:
    void createControls() override;
    void Form_Load() override;

private:
    void Command1_Click();

    HostedControl &m_keyboard;
};
