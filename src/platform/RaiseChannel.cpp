// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/RaiseChannel.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <fcntl.h>
#include <sys/un.h>
#include <unistd.h>

namespace kelvory {

namespace {

/// A socket's path must fit in sockaddr_un (108 bytes). A longer one is reached through the folder's open
/// descriptor (/proc/self/fd/N/name), which the kernel resolves as the folder itself; *fd is then held open.
QString reachablePath(const QString& path, int* fd)
{
    *fd = -1;
    if (size_t(QFile::encodeName(path).size()) < sizeof(sockaddr_un::sun_path))
        return path;
    const QFileInfo info(path);
    *fd = ::open(QFile::encodeName(info.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (*fd < 0)
        return path;
    return QStringLiteral("/proc/self/fd/%1/%2").arg(*fd).arg(info.fileName());
}

} // namespace

RaiseChannel::RaiseChannel(QObject* parent) : QObject(parent) {}

RaiseChannel::~RaiseChannel()
{
    if (m_server)
        m_server->close();
    if (m_folderFd >= 0)
        ::close(m_folderFd);
}

QString RaiseChannel::pathBeside(const QString& lockPath)
{
    return lockPath + QStringLiteral(".raise");
}

bool RaiseChannel::listen(const QString& path)
{
    if (!m_server) {
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* socket = m_server->nextPendingConnection()) {
                socket->disconnectFromServer();
                socket->deleteLater();
                emit raiseRequested();
            }
        });
    }
    if (m_folderFd >= 0)
        ::close(m_folderFd);
    const QString reachable = reachablePath(path, &m_folderFd);
    // Only the lock's holder gets here, so a socket already there is a dead copy's.
    QLocalServer::removeServer(reachable);
    return m_server->listen(reachable);
}

bool RaiseChannel::request(const QString& path, int timeoutMs)
{
    int fd = -1;
    const QString reachable = reachablePath(path, &fd);
    QLocalSocket socket;
    socket.connectToServer(reachable);
    const bool connected = socket.waitForConnected(timeoutMs);
    if (connected)
        socket.disconnectFromServer();
    if (fd >= 0)
        ::close(fd);
    return connected;
}

} // namespace kelvory
