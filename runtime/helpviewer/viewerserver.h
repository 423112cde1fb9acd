// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/winhelp/helprequest.h"

#include <QObject>

class QLocalServer;

/// The viewer's end of the local socket: takes the requests that the program sends to the
/// viewer already showing a help file.
class ViewerServer : public QObject
{
    Q_OBJECT

public:
    ViewerServer(const QString &file, QObject *parent = nullptr);
    /// Starts listening; false if another viewer of the same file already does.
    bool listen();

signals:
    void requested(const HelpRequest &request);

private:
    void accept();

    QString m_file;
    QLocalServer *m_server = nullptr;
};
