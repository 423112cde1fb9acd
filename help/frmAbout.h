// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/forms/form.h"

class FormLine;
class QLabel;
class QPushButton;

/// The About box: the program's icon, title, version, a line about what it does and its
/// licence. One instance for the whole run; its window is built anew, and Form_Load runs, at
/// every showing.
class frmAbout : public Form
{
    Q_OBJECT

public:
    frmAbout();

    /// The application-wide instance, created on first use.
    static frmAbout &defaultInstance();

    // The controls exist while the window is loaded.
    QLabel *picIcon = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDescription = nullptr;
    QLabel *lblLicence = nullptr;
    FormLine *Line1[2] = {nullptr, nullptr};
    QPushButton *cmdOK = nullptr;

protected:
    void createControls() override;
    void Form_Load() override;

private:
    QLabel *label(const QString &name, int left, int top, int width, int height,
                  const QString &caption, const QString &tag);

    void cmdOK_Click();
};
