#pragma once

#include <QString>
#include <QStringList>
#include <QtMessageHandler>
#include <functional>

/// Whether the program can open a window at all. Without a display Qt aborts with a core dump;
/// a person starting the program from a terminal or a service should read why instead.
namespace DisplayCheck {

using Environment = std::function<QByteArray(const char *name)>;

/// What stops the program from opening a window, judged before Qt starts: no display for X11
/// or Wayland and no platform chosen (QT_QPA_PLATFORM or -platform). Empty when one is given.
QString missingDisplay(const QStringList &arguments, const Environment &environment);

/// While alive, a fatal message from Qt (a display that was named but cannot be reached, a
/// platform plugin that cannot start) ends the program with a clear line and exit code 1
/// rather than an abort.
class PlatformGuard
{
public:
    PlatformGuard();
    ~PlatformGuard();
    PlatformGuard(const PlatformGuard &) = delete;
    PlatformGuard &operator=(const PlatformGuard &) = delete;

private:
    QtMessageHandler m_previous;
};

} // namespace DisplayCheck
