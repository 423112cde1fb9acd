// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/winhelp/helprequest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstring>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The viewer, when there is one, answers at once: it is a local socket on this machine.
constexpr int TimeoutMs = 1000;

const QByteArray IndexPrefix = QByteArrayLiteral("index:");
const QByteArray ContentsLine = QByteArrayLiteral("contents");

// An X display name is [host]:number[.screen]. No host and "unix" both mean the local socket,
// and the screen defaults to 0; any other host stays as it is (ssh's "localhost:10" is not
// the local ":10").
QString x11Name(const QString &name)
{
    const qsizetype colon = name.lastIndexOf(u':');
    if (colon < 0)
        return name;
    QString host = name.left(colon);
    if (host == QLatin1String("unix"))
        host.clear();
    const QStringList parts = name.mid(colon + 1).split(u'.');
    bool numberOk = false;
    bool screenOk = parts.size() == 1;
    const uint number = parts[0].toUInt(&numberOk);
    const uint screen = parts.size() == 2 ? parts[1].toUInt(&screenOk) : 0;
    if (!numberOk || !screenOk || parts.size() > 2)
        return name;
    return host + u':' + QString::number(number) + u'.' + QString::number(screen);
}

} // namespace

QString HelpRequest::currentDisplay()
{
    return displayOf(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
                     qEnvironmentVariable("XDG_RUNTIME_DIR"));
}

QString HelpRequest::displayOf(const QString &x11Display, const QString &waylandDisplay,
                               const QString &runtimeDir)
{
    QString display;
    if (!x11Display.isEmpty())
        display += QStringLiteral("x11:") + x11Name(x11Display);
    if (!waylandDisplay.isEmpty()) {
        // libwayland looks for a relative name in XDG_RUNTIME_DIR.
        const QString socket = QDir::isAbsolutePath(waylandDisplay) || runtimeDir.isEmpty()
                                   ? waylandDisplay
                                   : QDir(runtimeDir).filePath(waylandDisplay);
        display += QStringLiteral(" wayland:") + QDir::cleanPath(socket);
    }
    return display;
}

QString HelpRequest::serverName(const QString &file, const QString &display)
{
    const QFileInfo info(file);
    const QString canonical = info.canonicalFilePath();
    const QString path = canonical.isEmpty() ? info.absoluteFilePath() : canonical;
    const QByteArray key = path.toUtf8() + '\0' + display.toUtf8();
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha1);
    // In the user's own runtime folder, which nobody else can enter.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("solvario-help-") + QString::fromLatin1(hash.toHex().left(16)));
}

QStringList HelpRequest::arguments() const
{
    QStringList args;
    if (page == Page::Index)
        args << QStringLiteral("--index") << keyword;
    // "--" ends the options, so a file name that starts with a dash stays a file name.
    args << QStringLiteral("--") << file;
    return args;
}

QByteArray HelpRequest::encode() const
{
    if (page == Page::Index)
        return IndexPrefix + keyword.toUtf8().toPercentEncoding() + '\n';
    return ContentsLine + '\n';
}

HelpRequest HelpRequest::decode(const QByteArray &line, const QString &file)
{
    HelpRequest request;
    request.file = file;
    const QByteArray text = line.trimmed();
    if (text.startsWith(IndexPrefix)) {
        request.page = Page::Index;
        request.keyword =
            QString::fromUtf8(QByteArray::fromPercentEncoding(text.mid(IndexPrefix.size())));
    }
    return request;
}

bool HelpRequest::sendToRunningViewer() const
{
    // A plain Unix socket, the kind the viewer's QLocalServer listens on: the program itself
    // then needs no network library at start-up for a menu item it may never use.
    const QByteArray path = QFile::encodeName(serverName(file));
    sockaddr_un address{};
    if (path.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Bounds the connect and the write, should a viewer be stuck.
    const timeval timeout{TimeoutMs / 1000, (TimeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
    // A socket left behind by a viewer that ended refuses the connection: no viewer.
    bool sent = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    const QByteArray line = encode();
    for (qsizetype done = 0; sent && done < line.size();) {
        const ssize_t n =
            ::send(fd, line.constData() + done, size_t(line.size() - done), MSG_NOSIGNAL);
        sent = n > 0;
        done += n > 0 ? n : 0;
    }
    ::close(fd);
    return sent;
}
