// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QtMessageHandler>
#include <functional>

class QCommandLineParser;

/// Whether a program can open a window at all. Without a display Qt aborts with a core dump;
/// a person starting the program from a terminal or a service should read why instead. Shared
/// by Solvario and its help viewer.
namespace DisplayCheck {

using Environment = std::function<QByteArray(const char *name)>;

/// Answers --help and --version on the terminal and ends the program, before anything needs a
/// display; returns when neither is asked for. `describe` gives the parser the program's own
/// description, options and arguments, so that --help lists them. Any other argument is left
/// to the program and to Qt (-platform, -style, ...), as every Qt program does.
void answerHelpAndVersion(int &argc, char *argv[], const QString &name, const QString &version,
                          const std::function<void(QCommandLineParser &)> &describe);

/// What stops `program` from opening a window, judged before Qt starts: no display for X11
/// or Wayland and no platform chosen (QT_QPA_PLATFORM or -platform). Empty when one is given.
/// In the application's language where one exists with its translators, else in English.
QString missingDisplay(const QString &program, const QStringList &arguments,
                       const Environment &environment);

/// While alive, a fatal message from Qt (a display that was named but cannot be reached, a
/// platform plugin that cannot start) ends the program with a clear line, naming `program`,
/// and exit code 1 rather than an abort.
class PlatformGuard
{
public:
    explicit PlatformGuard(const QString &program);
    ~PlatformGuard();
    PlatformGuard(const PlatformGuard &) = delete;
    PlatformGuard &operator=(const PlatformGuard &) = delete;

private:
    QtMessageHandler m_previous;
};

} // namespace DisplayCheck
