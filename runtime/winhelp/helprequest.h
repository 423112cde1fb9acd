#pragma once

#include <QString>

/// What the program asks of the help viewer, and how it reaches a viewer that already shows
/// the file: one viewer per help file, found by a local socket named after the file.
struct HelpRequest
{
    enum class Page { Contents, Index };

    QString file; ///< the help collection, as the program names it
    Page page = Page::Contents;
    QString keyword; ///< for the index: the text put in its filter box

    /// The socket name of the viewer of `file` (the same for every spelling of its path).
    static QString serverName(const QString &file);

    /// The viewer's command line for this request, the file last.
    QStringList arguments() const;
    /// One line for the socket, and back.
    QByteArray encode() const;
    static HelpRequest decode(const QByteArray &line, const QString &file);

    /// Hands the request to the viewer already showing the file; false if there is none.
    bool sendToRunningViewer() const;
};
