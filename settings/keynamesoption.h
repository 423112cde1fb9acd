// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

/// Whether every key of the piano carries its name, or only the C keys (the default): kept
/// per user (section "Keyboard", key "key_names", "1" or "0").
namespace KeyNamesOption {

bool stored();
void store(bool everyKey);
/// Names every key of the keyboard, or only its C keys, as stored.
void applyAtStartup(QWidget *keyboard);

} // namespace KeyNamesOption
