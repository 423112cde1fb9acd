// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Module1.h"

#include "app/frmMain.h"

// Start-up code: fills the global main-window pointer, then shows that window.
frmMain *Module1::gMainForm = nullptr;

void Module1::Main()
{
    gMainForm = new frmMain;
    gMainForm->showModeless();
}
