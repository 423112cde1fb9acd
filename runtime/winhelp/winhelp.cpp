// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/winhelp/winhelp.h"

#include "runtime/forms/runtimeerror.h"
#include "runtime/winhelp/helprequest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

// The run-time error numbers of a missing file and of a file that cannot be used.
constexpr int FileNotFound = 53;
constexpr int PathFileAccessError = 75;

} // namespace

QString WinHelp::viewerProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("solvario-help"));
}

int WinHelpA(WId hWndMain, const char *lpszHelp, quint32 uCommand, quintptr dwData)
{
    // The viewer is a window of its own that outlives the program: it has no owner.
    Q_UNUSED(hWndMain);
    return WinHelp::send(WinHelp::viewerProgram(), lpszHelp, uCommand, dwData);
}

int WinHelp::send(const QString &viewer, const char *lpszHelp, quint32 uCommand, quintptr dwData)
{
    if (lpszHelp == nullptr)
        return 0;
    HelpRequest request;
    request.file = QString::fromLocal8Bit(lpszHelp);
    switch (uCommand) {
    case HELP_CONTENTS:
        break;
    case HELP_PARTIALKEY:
        request.page = HelpRequest::Page::Index;
        if (dwData != 0)
            request.keyword = QString::fromLocal8Bit(reinterpret_cast<const char *>(dwData));
        break;
    default:
        return 0;
    }

    if (request.sendToRunningViewer())
        return 1;

    const QFileInfo info(viewer);
    if (!info.isFile() || !info.isExecutable()) {
        throw RuntimeError(FileNotFound, QCoreApplication::translate(
                                             "WinHelp", "Help cannot be shown: the help viewer %1 "
                                                        "is missing. Reinstall Solvario to bring "
                                                        "it back.")
                                             .arg(QDir::toNativeSeparators(viewer)));
    }
    // An argument list, never a shell: the path goes to the viewer exactly as it is.
    if (!QProcess::startDetached(viewer, request.arguments())) {
        throw RuntimeError(PathFileAccessError,
                           QCoreApplication::translate("WinHelp",
                                                       "Help cannot be shown: the help viewer %1 "
                                                       "could not be started.")
                               .arg(QDir::toNativeSeparators(viewer)));
    }
    return 1;
}
