#pragma once

class Form;

/// The main window's placement kept between runs: its outer frame in twips, in section
/// "Settings" under the program's title.
namespace WindowPlacement {

/// Sets Left, Top, Width and Height in that order, each from its stored value or its own
/// default (0, 0, 13170, 6975). A window that no screen would show is brought onto the
/// primary screen.
void restore(Form &form);

/// Stores Left, Top, Width and Height, in that order, as the window has them now.
void save(const Form &form);

} // namespace WindowPlacement
