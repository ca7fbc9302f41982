// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/RaiseChannel.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <memory>

#include <fcntl.h>
#include <sys/un.h>
#include <unistd.h>

namespace kelvory {

namespace {

constexpr qsizetype kLongestRequest = 64;
/// How long a connection may take to say what it asks; one that says nothing meanwhile asks for the window.
constexpr int kRequestMs = 1000;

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
            while (QLocalSocket* socket = m_server->nextPendingConnection())
                take(socket);
        });
    }
    if (m_folderFd >= 0)
        ::close(m_folderFd);
    const QString reachable = reachablePath(path, &m_folderFd);
    // Only the lock's holder gets here, so a socket already there is a dead copy's.
    QLocalServer::removeServer(reachable);
    return m_server->listen(reachable);
}

void RaiseChannel::take(QLocalSocket* socket)
{
    // The request is the first line, read as it comes: a client that never writes holds nothing up.
    auto said = std::make_shared<QByteArray>();
    auto done = std::make_shared<bool>(false);
    const auto finish = [this, socket, said, done] {
        if (*done)
            return;
        *done = true;
        const Request what = said->startsWith("add\n") ? Request::AddEvent : Request::Raise;
        if (what == Request::AddEvent) {
            socket->write("ok\n");
            socket->flush();
        }
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        socket->disconnectFromServer();
        if (socket->state() == QLocalSocket::UnconnectedState)
            socket->deleteLater();
        emit requested(what);
    };
    const auto readSome = [socket, said, finish] {
        *said += socket->read(kLongestRequest);
        if (said->contains('\n') || said->size() >= kLongestRequest)
            finish();
    };
    connect(socket, &QLocalSocket::readyRead, this, readSome);
    connect(socket, &QLocalSocket::disconnected, this, [socket, said, finish] {
        *said += socket->read(kLongestRequest);
        finish();
    });
    QTimer::singleShot(kRequestMs, socket, finish);
    if (socket->bytesAvailable() > 0)
        readSome();
    else if (socket->state() != QLocalSocket::ConnectedState)
        finish();
}

bool RaiseChannel::request(const QString& path, Request what, int timeoutMs)
{
    int fd = -1;
    const QString reachable = reachablePath(path, &fd);
    QLocalSocket socket;
    socket.connectToServer(reachable);
    const QDeadlineTimer deadline(timeoutMs);
    bool answered = socket.waitForConnected(timeoutMs);
    if (answered && what == Request::AddEvent) {
        socket.write("add\n");
        QByteArray reply;
        while (!reply.contains('\n') && socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired()) {
            socket.waitForBytesWritten(int(deadline.remainingTime()));
            if (!socket.waitForReadyRead(int(deadline.remainingTime())))
                break;
            reply += socket.read(kLongestRequest);
        }
        reply += socket.read(kLongestRequest);
        answered = reply.startsWith("ok\n");
    }
    if (socket.state() == QLocalSocket::ConnectedState)
        socket.disconnectFromServer();
    if (fd >= 0)
        ::close(fd);
    return answered;
}

} // namespace kelvory
