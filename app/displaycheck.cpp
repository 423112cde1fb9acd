/*
 * Turns an unusable display into a readable message in two steps. missingDisplay judges the
 * arguments and the environment and only returns text. PlatformGuard, while alive, swaps in a Qt
 * message handler that exits on a fatal message and forwards the others. The handler is a plain
 * function without an object, so the guard hands it the former handler through a file-level
 * pointer, which fits one guard at a time.
 */
#include "app/displaycheck.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

QtMessageHandler previousHandler = nullptr;

void exitOnFatal(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (previousHandler && type != QtFatalMsg)
        previousHandler(type, context, message);
    else if (type != QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr,
                 "Solvario cannot open its window: the display could not be used.\n%s\n"
                 "Start Solvario from a desktop session, or check the DISPLAY or "
                 "WAYLAND_DISPLAY setting.\n",
                 qPrintable(message));
    // _exit does not flush stdio buffers, so the text is flushed by hand.
    std::fflush(stderr);
    // Qt is half made here; nothing of ours is open, so there is nothing to save or close.
    _exit(EXIT_FAILURE);
}

} // namespace

QString DisplayCheck::missingDisplay(const QStringList &arguments, const Environment &environment)
{
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform") ||
            argument.startsWith(QLatin1String("-platform=")) ||
            argument.startsWith(QLatin1String("--platform=")))
            return {};
    }
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        // A variable holding only spaces counts as unset.
        if (!environment(name).trimmed().isEmpty())
            return {};
    }
    return QStringLiteral(
        "Solvario cannot open its window: no display was found (DISPLAY and WAYLAND_DISPLAY "
        "are not set).\nStart Solvario from a desktop session, or choose a Qt platform with "
        "QT_QPA_PLATFORM.");
}

DisplayCheck::PlatformGuard::PlatformGuard() : m_previous(qInstallMessageHandler(exitOnFatal))
{
    // Until this is set, a message reaching the new handler falls back to plain stderr.
    previousHandler = m_previous;
}

DisplayCheck::PlatformGuard::~PlatformGuard()
{
    qInstallMessageHandler(m_previous);
    previousHandler = nullptr;
}
