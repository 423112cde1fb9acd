// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/hostedcontrol.h"

#include <QString>

/// Typed calls on the hosted controls. Each goes through the control's dispatch interface, so
/// whatever the control raises reaches the caller unchanged.
namespace KeyboardCalls {
/// The current key's note number, as the control returns it (it may be empty or not a number).
QVariant currentNote(HostedControl &keyboard);
void showMiddleC(HostedControl &keyboard);
void hideMiddleC(HostedControl &keyboard);
} // namespace KeyboardCalls

namespace StaffCalls {
void setClef(HostedControl &staff, const QString &clef);
void showNote(HostedControl &staff, qint16 note);
} // namespace StaffCalls
