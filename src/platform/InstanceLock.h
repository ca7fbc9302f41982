// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QString>

namespace kelvory {

/// One running copy per logon session: an advisory lock on a file named after the lock in the session's
/// runtime folder; and one per working folder, whatever the runtime folder (another one, none, or one another
/// user made first): an advisory lock on the folder itself. The kernel releases both when the process ends,
/// however it ends.
class InstanceLock
{
  public:
    enum class Result
    {
        Acquired,      ///< this process is the one copy
        HeldElsewhere, ///< another process holds the lock
        Unavailable,   ///< no lock file could be made; the reason is in error()
    };

    /// folder: the working folder that one copy at most works in; empty: only the session's lock.
    explicit InstanceLock(QString name, QString folder = {});
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Result acquire();
    /// The session's lock file; empty when it could not be made (the folder's lock still holds).
    const QString& path() const { return m_path; }
    const QString& error() const { return m_error; }

    /// $XDG_RUNTIME_DIR, or a private per-user folder under /tmp when the session has none.
    static QString lockFolder(QString* error);

  private:
    QString m_name;
    QString m_folder;
    QString m_path;
    QString m_error;
    int m_fd = -1;
    int m_folderFd = -1;
};

} // namespace kelvory
