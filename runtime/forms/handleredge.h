// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <functional>

class QWidget;

/// Where an error that leaves an event handler ends up. The handler stops at the failing
/// step, and the program goes on.
class HandlerEdge
{
public:
    HandlerEdge() = delete;

    /// A user's command (a menu item, a button, a window's load or unload): an error is shown
    /// in a message box, once, owned by `window`.
    static void runCommand(QWidget *window, const std::function<void()> &handler);

    /// A timer tick, ten times a second: an error is written to the log the first time it
    /// occurs in `source`, and never again, so a failing tick neither floods the user nor the
    /// log.
    static void runTick(const QString &source, const std::function<void()> &handler);

private:
    friend struct HandlerEdgeTesting;

    /// The tick errors already logged, by source and error.
    static QSet<QString> &loggedTickErrors();
};
