// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/RaiseChannel.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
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

bool addressOf(const QString& path, sockaddr_un* address)
{
    const QByteArray name = QFile::encodeName(path);
    if (size_t(name.size()) >= sizeof(address->sun_path))
        return false;
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path, name.constData(), size_t(name.size()));
    return true;
}

/// Waits for the descriptor to be ready for events, at most until the deadline.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, int(deadline.remainingTime()));
        if (n > 0)
            return true;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

/// One connection to the running copy: its first line is read as it comes, so a client that never writes
/// holds nothing up.
class Caller : public QObject
{
  public:
    Caller(int fd, QObject* parent, std::function<void(RaiseChannel::Request)> told)
        : QObject(parent), m_fd(fd), m_notifier(fd, QSocketNotifier::Read, this), m_told(std::move(told))
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, &Caller::readSome);
        QTimer::singleShot(kRequestMs, this, &Caller::finish);
    }
    ~Caller() override { ::close(m_fd); }

  private:
    void readSome()
    {
        char buffer[kLongestRequest];
        const ssize_t n = ::recv(m_fd, buffer, size_t(kLongestRequest - m_said.size()), MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (n > 0)
            m_said.append(buffer, n);
        // The end of the connection (or an error on it) says all it will say.
        if (n <= 0 || m_said.contains('\n') || m_said.size() >= kLongestRequest)
            finish();
    }

    void finish()
    {
        if (m_done)
            return;
        m_done = true;
        m_notifier.setEnabled(false);
        const auto what = m_said.startsWith("add\n") ? RaiseChannel::Request::AddEvent : RaiseChannel::Request::Raise;
        if (what == RaiseChannel::Request::AddEvent)
            (void)::send(m_fd, "ok\n", 3, MSG_DONTWAIT | MSG_NOSIGNAL);
        deleteLater();
        m_told(what);
    }

    int m_fd;
    QSocketNotifier m_notifier;
    std::function<void(RaiseChannel::Request)> m_told;
    QByteArray m_said;
    bool m_done = false;
};

} // namespace

RaiseChannel::RaiseChannel(QObject* parent) : QObject(parent) {}

RaiseChannel::~RaiseChannel()
{
    close();
}

void RaiseChannel::close()
{
    delete m_notifier;
    m_notifier = nullptr;
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        if (!m_path.isEmpty())
            ::unlink(QFile::encodeName(m_path).constData());
    }
    m_path.clear();
    if (m_folderFd >= 0)
        ::close(m_folderFd);
    m_folderFd = -1;
}

QString RaiseChannel::pathBeside(const QString& lockPath)
{
    return lockPath + QStringLiteral(".raise");
}

bool RaiseChannel::listen(const QString& path)
{
    close();
    const QString reachable = reachablePath(path, &m_folderFd);
    sockaddr_un address;
    if (!addressOf(reachable, &address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const QByteArray name = QFile::encodeName(reachable);
    // Only the lock's holder gets here, so a socket already there is a dead copy's.
    ::unlink(name.constData());
    // Only the user may connect: the mode is set before the socket listens, so no one else gets in meanwhile.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::chmod(name.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return false;
    }
    m_listenFd = fd;
    m_path = reachable;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        for (;;) {
            const int client = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (client < 0) {
                if (errno == EINTR || errno == ECONNABORTED)
                    continue;
                return;
            }
            new Caller(client, this, [this](Request what) { emit requested(what); });
        }
    });
    return true;
}

bool RaiseChannel::request(const QString& path, Request what, int timeoutMs)
{
    int folderFd = -1;
    const QString reachable = reachablePath(path, &folderFd);
    const QDeadlineTimer deadline(timeoutMs);
    bool answered = false;
    sockaddr_un address;
    const int fd =
        addressOf(reachable, &address) ? ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0) : -1;
    if (fd >= 0) {
        int rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
        if (rc != 0 && errno == EAGAIN && waitFor(fd, POLLOUT, deadline)) {
            // A full backlog: the connection is made once the copy takes one.
            rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
            if (rc != 0 && errno == EISCONN)
                rc = 0;
        }
        answered = rc == 0;
        if (answered && what == Request::AddEvent) {
            answered = ::send(fd, "add\n", 4, MSG_NOSIGNAL) == 4;
            QByteArray reply;
            while (answered && !reply.contains('\n') && waitFor(fd, POLLIN, deadline)) {
                char buffer[kLongestRequest];
                const ssize_t n = ::recv(fd, buffer, sizeof(buffer), MSG_DONTWAIT);
                if (n < 0 && (errno == EAGAIN || errno == EINTR))
                    continue;
                if (n <= 0)
                    break;
                reply.append(buffer, n);
            }
            answered = answered && reply.startsWith("ok\n");
        }
        ::close(fd);
    }
    if (folderFd >= 0)
        ::close(folderFd);
    return answered;
}

} // namespace kelvory
