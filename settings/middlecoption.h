// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class HostedControl;

/// The one user option: whether the keyboard marks middle C. Kept only in the store (section
/// "Startup", key "middle_c", "1" or "0") and in the keyboard's own mark.
namespace MiddleCOption {

/// The main window's start-up step: marks middle C or removes the mark, as stored; nothing
/// stored means no mark. Exactly one of the two calls is made.
void applyAtStartup(HostedControl &keyboard);

/// Whether a settings dialog opens with its box checked; nothing stored means checked.
bool checkedAtDialogLoad();

/// Applies the choice to the keyboard at once, then stores it.
void applyAndStore(HostedControl &keyboard, bool marked);

} // namespace MiddleCOption
