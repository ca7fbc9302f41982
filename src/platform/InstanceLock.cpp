// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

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

InstanceLock::InstanceLock(QString name, QString folder) : m_name(std::move(name)), m_folder(std::move(folder)) {}

InstanceLock::~InstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_folderFd >= 0)
        ::close(m_folderFd);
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
    bool folderLocked = false;
    if (!m_folder.isEmpty()) {
        // The folder itself, not a file in it: nothing is added to the user's folder. Where the filesystem
        // has no such lock (NFS emulates flock with locks a read-only handle cannot take), the session's
        // lock alone decides.
        m_folderFd = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_folderFd >= 0 && ::flock(m_folderFd, LOCK_EX | LOCK_NB) == 0) {
            folderLocked = true;
        } else if (m_folderFd >= 0 && errno == EWOULDBLOCK) {
            ::close(m_folderFd);
            m_folderFd = -1;
            // Where the other copy is of this session too, a raise reaches it beside the session's lock.
            QString ignored;
            if (const QString session = lockFolder(&ignored); !session.isEmpty())
                m_path = session + QLatin1Char('/') + m_name;
            m_error = QStringLiteral("another copy works in %1").arg(m_folder);
            return Result::HeldElsewhere;
        }
    }
    const QString folder = lockFolder(&m_error);
    if (folder.isEmpty())
        return folderLocked ? Result::Acquired : Result::Unavailable;
    m_path = folder + QLatin1Char('/') + m_name;
    // O_CLOEXEC: programs this process starts must not inherit the lock and keep it after we end.
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0) {
        m_error = QStringLiteral("cannot open %1: %2").arg(m_path, systemError());
        m_path.clear();
        return folderLocked ? Result::Acquired : Result::Unavailable;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
        return Result::Acquired;
    const bool held = errno == EWOULDBLOCK;
    m_error = QStringLiteral("cannot lock %1: %2").arg(m_path, systemError());
    ::close(m_fd);
    m_fd = -1;
    if (held)
        return Result::HeldElsewhere;
    m_path.clear();
    return folderLocked ? Result::Acquired : Result::Unavailable;
}

} // namespace kelvory
