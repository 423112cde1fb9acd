// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/helpviewer/viewerserver.h"

#include <QLocalServer>
#include <QLocalSocket>

ViewerServer::ViewerServer(const QString &file, QObject *parent)
    : QObject(parent), m_file(file), m_server(new QLocalServer(this))
{
    connect(m_server, &QLocalServer::newConnection, this, &ViewerServer::accept);
}

bool ViewerServer::listen()
{
    const QString name = HelpRequest::serverName(m_file);
    if (m_server->listen(name))
        return true;
    // A socket left behind by a viewer that did not end cleanly answers nobody.
    QLocalSocket probe;
    probe.connectToServer(name);
    // The name is removed only when nobody answers within half a second; removing a live viewer's
    // name would cut it off from later starts.
    if (probe.waitForConnected(500))
        return false;
    QLocalServer::removeServer(name);
    return m_server->listen(name);
}

void ViewerServer::accept()
{
    // One signal may stand for several waiting connections, hence the loop. A request is one line;
    // an incomplete one stays in the socket's buffer until the rest arrives.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->canReadLine())
                emit requested(HelpRequest::decode(socket->readLine(), m_file));
        });
    }
}
