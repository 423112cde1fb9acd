// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

/// The Help menu's Contents and Search For Help On... commands.
namespace HelpCommands {

using WinHelpFunction = std::function<int(WId, const char *, quint32, quintptr)>;

/// Hands the help file to the help viewer with `command` on behalf of `mainWindow`, or says
/// that no help is associated. An error while the call is formed or made is shown in a box
/// of its own; the main window carries on.
void open(QWidget *mainWindow, quint32 command, const std::function<QString()> &helpFile = {},
          const WinHelpFunction &winHelp = {});

} // namespace HelpCommands
