/*
 * Detects another running copy by taking an exclusive flock on a file in a per-user folder.
 * acquire() gets the folder from lockFolder(), opens or creates the file and tries the lock
 * without waiting. The open descriptor in m_fd carries the lock, so it stays open until the
 * destructor closes it. The file is left behind, since only the lock on it counts, not its
 * presence.
 */
#include "platform/InstanceLock.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvory {

namespace {

// Reads errno, so it must run before another call can change it.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

InstanceLock::InstanceLock(QString name) : m_name(std::move(name)) {}

InstanceLock::~InstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString InstanceLock::lockFolder(QString* error)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return runtime;
    const QString folder = QStringLiteral("/tmp/kelvory-%1").arg(::getuid());
    const QByteArray path = QFile::encodeName(folder);
    // EEXIST is the normal case after an earlier run; the check below decides whether that folder
    // is usable.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        *error = QStringLiteral("cannot create %1: %2").arg(folder, systemError());
        return {};
    }
    // Another user could have made the folder first; a lock there would not be ours to trust.
    struct stat st
    {
    };
    // lstat() does not follow a symbolic link, so a link fails the folder test.
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
        *error = QStringLiteral("%1 is not a folder owned by this user").arg(folder);
        return {};
    }
    return folder;
}

InstanceLock::Result InstanceLock::acquire()
{
    const QString folder = lockFolder(&m_error);
    if (folder.isEmpty())
        return Result::Unavailable;
    m_path = folder + QLatin1Char('/') + m_name;
    // O_CLOEXEC: programs this process starts must not inherit the lock and keep it after we end.
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0) {
        m_error = QStringLiteral("cannot open %1: %2").arg(m_path, systemError());
        return Result::Unavailable;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
        return Result::Acquired;
    // Taken first, because building the message and closing the file may change errno.
    const bool held = errno == EWOULDBLOCK;
    m_error = QStringLiteral("cannot lock %1: %2").arg(m_path, systemError());
    ::close(m_fd);
    m_fd = -1;
    return held ? Result::HeldElsewhere : Result::Unavailable;
}

} // namespace kelvory
