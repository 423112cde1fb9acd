// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/forms/handleredge.h"

#include "runtime/forms/runtimeerror.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMessageBox>

// Runs handlers and stops a RuntimeError from travelling further into the event loop. Commands
// report it in a modal box, while ticks log it once per source and error text for the life of the
// process. Other exception types pass through.
Q_LOGGING_CATEGORY(lcHandler, "solvario.handler")

QSet<QString> &HandlerEdge::loggedTickErrors()
{
    static QSet<QString> logged;
    return logged;
}

void HandlerEdge::runCommand(QWidget *window, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const RuntimeError &error) {
        QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                        QCoreApplication::translate("RuntimeError", "Run-time error '%1':\n\n%2")
                            .arg(error.number())
                            .arg(error.description()),
                        QMessageBox::Ok, window);
        box.exec();
    }
}

void HandlerEdge::runTick(const QString &source, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const RuntimeError &error) {
        // The source is part of the key, so the same error from two timers is logged twice, once
        // for each. An error with a different text from the same timer is logged too.
        const QString key = source + QLatin1Char('\n') + QString::fromUtf8(error.what());
        if (!loggedTickErrors().contains(key)) {
            loggedTickErrors().insert(key);
            qCWarning(lcHandler).noquote()
                << source << "stopped:" << error.what() << "(further occurrences are not logged)";
        }
    }
}
