// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class frmMain;

namespace Module1 {

/// The main window. Set once by Main before the window is shown; it still refers to the
/// instance after its window has closed.
extern frmMain *gMainForm;

/// Start-up: creates the main window and shows it. The program then only reacts to events,
/// and ends when its last window has closed.
void Main();

} // namespace Module1
