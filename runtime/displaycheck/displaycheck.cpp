// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/displaycheck/displaycheck.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// Set by PlatformGuard and read by exitOnFatal, since a Qt message handler is a plain function
// that gets no user data. There is one such variable for the process, so it serves one guard at a
// time.
QtMessageHandler previousHandler = nullptr;
QByteArray programName; // for the handler, which has nothing else to go by

void exitOnFatal(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Messages that are not fatal go on to the handler that was in place before the guard, or
    // straight to stderr when that pointer is null.
    if (previousHandler && type != QtFatalMsg)
        previousHandler(type, context, message);
    else if (type != QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr,
                 "%s cannot open its window: the display could not be used.\n%s\n"
                 "Start %s from a desktop session, or check the DISPLAY or "
                 "WAYLAND_DISPLAY setting.\n",
                 programName.constData(), qPrintable(message), programName.constData());
    // _exit runs no exit handlers and flushes no stdio buffers, so the flush must come first.
    std::fflush(stderr);
    // Qt is half made here; nothing of ours is open, so there is nothing to save or close.
    _exit(EXIT_FAILURE);
}

} // namespace

void DisplayCheck::answerHelpAndVersion(int &argc, char *argv[], const QString &name,
                                        const QString &version,
                                        const std::function<void(QCommandLineParser &)> &describe)
{
    // Without arguments there is nothing to answer, and no temporary application is made.
    if (argc < 2)
        return;
    // Needs no display and is destroyed on return, which leaves room for the program's real
    // application object, as Qt allows just one at a time.
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(version);
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    describe(parser);
    // Only parsed: an option of Qt's own is no error here.
    parser.parse(QCoreApplication::arguments());
    // showHelp and showVersion print and end the process, so help wins when both are given.
    if (parser.isSet(help))
        parser.showHelp();
    if (parser.isSet(versionOption))
        parser.showVersion();
}

QString DisplayCheck::missingDisplay(const QString &program, const QStringList &arguments,
                                     const Environment &environment)
{
    // The value of the option is not examined. Matching the whole word or the form with "=" keeps
    // -platformtheme from counting as a choice of platform.
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform") ||
            argument.startsWith(QLatin1String("-platform=")) ||
            argument.startsWith(QLatin1String("--platform=")))
            return {};
    }
    // A variable holding only blanks counts as unset. Whether a named display can be reached is
    // not tested here; that failure is left to PlatformGuard.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!environment(name).trimmed().isEmpty())
            return {};
    }
    return QCoreApplication::translate("DisplayCheck",
                                       "%1 cannot open its window: no display was found "
                                       "(DISPLAY and WAYLAND_DISPLAY are not set).\nStart %1 "
                                       "from a desktop session, or choose a Qt platform with "
                                       "QT_QPA_PLATFORM.")
        .arg(program);
}

DisplayCheck::PlatformGuard::PlatformGuard(const QString &program)
{
    // The name must be stored before the handler is installed, because the handler prints it.
    programName = program.toLocal8Bit();
    m_previous = qInstallMessageHandler(exitOnFatal);
    previousHandler = m_previous;
}

DisplayCheck::PlatformGuard::~PlatformGuard()
{
    // Restoring the handler comes first, so exitOnFatal is no longer installed when its pointer is
    // cleared.
    qInstallMessageHandler(m_previous);
    previousHandler = nullptr;
}
