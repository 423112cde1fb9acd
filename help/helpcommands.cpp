// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helpcommands.h"

#include "appinfo/applicationinfo.h"
#include "runtime/forms/runtimeerror.h"
#include "runtime/winhelp/winhelp.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <optional>

namespace {

void messageBox(QWidget *owner, QMessageBox::Icon icon, const QString &caption, const QString &text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void HelpCommands::open(QWidget *mainWindow, quint32 command,
                        const std::function<QString()> &helpFile, const WinHelpFunction &winHelp)
{
    // An empty std::function tests false, so an omitted argument falls back to the program's own
    // help file or WinHelpA.
    const auto readHelpFile = helpFile ? helpFile : &ApplicationInfo::helpFile;
    const WinHelpFunction call = winHelp ? winHelp : &WinHelpA;

    if (readHelpFile().isEmpty()) {
        messageBox(mainWindow, QMessageBox::Information, mainWindow->windowTitle(),
                   QCoreApplication::translate("HelpCommands",
                                               "Unable to display Help Contents. There is no "
                                               "Help associated with this project."));
        return;
    }

    // The trap: a fresh error record, and an error abandons the one statement below.
    std::optional<RuntimeError> error;
    try {
        // The viewer reads an empty keyword: a pointer to a 16-bit zero, never a null pointer.
        static const qint16 emptyText = 0;
        // The temporary byte array lives until this statement ends, so the file name pointer is
        // valid only during the call. The returned int is ignored; only a thrown RuntimeError
        // counts as failure.
        call(mainWindow->winId(), readHelpFile().toLocal8Bit().constData(), command,
             reinterpret_cast<quintptr>(&emptyText));
    } catch (const RuntimeError &raised) {
        error = raised;
    }
    if (error)
        messageBox(mainWindow, QMessageBox::NoIcon, ApplicationInfo::title(), error->description());
}
