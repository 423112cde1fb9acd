// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// What the program asks of the help viewer, and how it reaches a viewer that already shows
/// the file: one viewer per help file and display, found by a local socket named after both.
struct HelpRequest
{
    enum class Page { Contents, Index };

    QString file; ///< the help collection, as the program names it
    Page page = Page::Contents;
    QString keyword; ///< for the index: the text put in its filter box

    /// The display this process's windows go to, from its environment: see displayOf().
    static QString currentDisplay();
    /// One spelling of the display named by these environment values: ":1", ":1.0" and
    /// "unix:1" are one X display; a relative Wayland name lies in the runtime folder. Both
    /// count when both are set, as a viewer started from the same environment sees them.
    static QString displayOf(const QString &x11Display, const QString &waylandDisplay,
                             const QString &runtimeDir);
    /// The socket name of the viewer of `file` on `display` (the same for every spelling of
    /// the file's path). The runtime folder may be shared by several displays: one user's
    /// folder in the temporary directory when XDG_RUNTIME_DIR is unset.
    static QString serverName(const QString &file, const QString &display = currentDisplay());

    /// The viewer's command line for this request, the file last.
    QStringList arguments() const;
    /// One line for the socket, and back.
    QByteArray encode() const;
    static HelpRequest decode(const QByteArray &line, const QString &file);

    /// Hands the request to the viewer already showing the file; false if there is none.
    bool sendToRunningViewer() const;
};
