#include "helprequest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

// The viewer, when there is one, answers at once: it is a local socket on this machine.
constexpr int ConnectTimeoutMs = 500;
constexpr int WriteTimeoutMs = 1000;

const QByteArray IndexPrefix = QByteArrayLiteral("index:");
const QByteArray ContentsLine = QByteArrayLiteral("contents");

} // namespace

QString HelpRequest::serverName(const QString &file)
{
    const QFileInfo info(file);
    const QString canonical = info.canonicalFilePath();
    const QString key = canonical.isEmpty() ? info.absoluteFilePath() : canonical;
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1);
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
    QLocalSocket socket;
    socket.connectToServer(serverName(file));
    if (!socket.waitForConnected(ConnectTimeoutMs))
        return false;
    socket.write(encode());
    const bool sent = socket.waitForBytesWritten(WriteTimeoutMs);
    socket.disconnectFromServer();
    return sent;
}
