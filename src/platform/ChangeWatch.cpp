// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/ChangeWatch.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <sys/inotify.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace kelvory {

namespace {

constexpr uint32_t kFolderEvents =
    IN_MODIFY | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
constexpr uint32_t kFileEvents = IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;

} // namespace

bool ChangeWatch::reportsEveryWrite(long filesystemType)
{
    // Filesystems another machine (or the host of a virtual machine) writes too: the kernel here hears
    // nothing of those writes.
    switch (static_cast<unsigned long>(filesystemType) & 0xffffffffUL) {
    case 0x6969UL:     // NFS
    case 0x517BUL:     // SMB
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x65735546UL: // FUSE (sshfs, gvfs, rclone, ...)
    case 0x00C36400UL: // Ceph
    case 0x73757245UL: // Coda
    case 0x5346414FUL: // AFS
    case 0x6B414653UL: // kAFS
    case 0x01021997UL: // 9p
    case 0x01161970UL: // GFS2
    case 0x7461636FUL: // OCFS2
    case 0x0BD00BD0UL: // Lustre
    case 0x6A656A63UL: // virtiofs
    case 0x786F4256UL: // vboxsf
    case 0x564CUL:     // NCP
        return false;
    default:
        return true;
    }
}

ChangeWatch::ChangeWatch(const QString& filePath)
{
    const QByteArray file = QFile::encodeName(filePath);
    const QByteArray folder = QFile::encodeName(QFileInfo(filePath).absolutePath());
    struct statfs fs
    {
    };
    if (::statfs(folder.constData(), &fs) != 0 || !reportsEveryWrite(long(fs.f_type)))
        return;
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0)
        return;
    // The folder tells of the journal and of a file put in the event file's place; the file itself of a
    // write through another name of it.
    if (::inotify_add_watch(fd, folder.constData(), kFolderEvents) < 0 ||
        ::inotify_add_watch(fd, file.constData(), kFileEvents) < 0) {
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_name = QFileInfo(filePath).fileName().toUtf8();
}

ChangeWatch::~ChangeWatch()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ChangeWatch::drain()
{
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n < 0)
            return errno == EAGAIN || errno == EINTR;
        if (n == 0)
            return true;
        for (ssize_t at = 0; at < n;) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            const char* name = buffer + at + sizeof event;
            at += ssize_t(sizeof event) + ssize_t(event.len);
            // The folder or the file moved or went: what is written under the old names is no longer told.
            if (event.mask & (IN_IGNORED | IN_UNMOUNT | IN_DELETE_SELF | IN_MOVE_SELF))
                return false;
            if (event.mask & IN_Q_OVERFLOW)
                m_written = true;
            // Of the folder's other files, only the event file's companions (journal, WAL) count.
            if (event.len == 0 || std::strncmp(name, m_name.constData(), size_t(m_name.size())) == 0)
                m_written = true;
        }
    }
}

bool ChangeWatch::lookDue()
{
    if (m_fd < 0)
        return true;
    if (!drain()) {
        ::close(m_fd);
        m_fd = -1;
        return true;
    }
    return m_written || std::chrono::steady_clock::now() - m_lastLook >= m_slowLook;
}

void ChangeWatch::looked()
{
    m_written = false;
    m_lastLook = std::chrono::steady_clock::now();
}

} // namespace kelvory
