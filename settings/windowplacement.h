// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Form;

/// The main window's placement kept between runs: its outer frame in twips, in section
/// "Settings" under the program's title.
namespace WindowPlacement {

/// Sets Left, Top, Width and Height in that order, each from its stored value or its own
/// default (0, 0, 13170, 6975). A window that no screen would show is brought onto the
/// primary screen; one whose title bar could not be grabbed is moved until it can be.
/// Where the platform cannot place a window (Wayland), only Width and Height are set.
void restore(Form &form);

/// Stores Left, Top, Width and Height, in that order, as the window has them now. Where the
/// platform cannot report a window's position (Wayland), only Width and Height are stored and
/// the stored position stays as it was.
void save(const Form &form);

} // namespace WindowPlacement
