#pragma once

#include "runtime/forms/form.h"

class QCheckBox;
class QPushButton;

/// The settings dialog: one check box for the middle-C mark and an OK button. A new instance
/// opens at every use, with no owner, and releases itself when it closes. Only OK applies and
/// stores the box; any other way of closing drops it.
class frmSettings : public Form
{
    Q_OBJECT

public:
    frmSettings();

    // The controls exist while the window is loaded.
    QCheckBox *Check1 = nullptr;
    QPushButton *Command1 = nullptr;

protected:
    void createControls() override;
    void Form_Load() override;

private:
    void Command1_Click();
};
