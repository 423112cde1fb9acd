// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

/// The help commands the program sends.
constexpr quint32 HELP_CONTENTS = 0x0003;
constexpr quint32 HELP_PARTIALKEY = 0x0105;

/// Opens the help file `lpszHelp` (a NUL-terminated path in the local 8-bit encoding) in the
/// help viewer, on behalf of the window `hWndMain`: at its contents for HELP_CONTENTS, at its
/// keyword index for HELP_PARTIALKEY, with `dwData` the address of the keyword to put in the
/// index's filter box. A viewer that already shows the file takes the command and comes
/// forward; otherwise a new viewer starts, detached, so it outlives the program. Returns at
/// once: nonzero when the command was handed on, 0 for an unknown command or a null file.
///
/// A viewer program that cannot be found or started raises a RuntimeError that says what is
/// missing.
int WinHelpA(WId hWndMain, const char *lpszHelp, quint32 uCommand, quintptr dwData);

namespace WinHelp {
/// The help viewer program: "solvario-help" beside the running program.
QString viewerProgram();
/// What WinHelpA does, with the viewer program to start named.
int send(const QString &viewer, const char *lpszHelp, quint32 uCommand, quintptr dwData);
} // namespace WinHelp
