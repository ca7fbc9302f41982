#pragma once

#include <QString>

namespace kelvory {

/// One running copy per logon session: an advisory lock on a file named after the lock in the session's
/// runtime folder. The kernel releases it when the process ends, however it ends.
class InstanceLock
{
  public:
    enum class Result
    {
        Acquired,      ///< this process is the one copy
        HeldElsewhere, ///< another process holds the lock
        Unavailable,   ///< no lock file could be made; the reason is in error()
    };

    explicit InstanceLock(QString name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Result acquire();
    const QString& path() const { return m_path; }
    const QString& error() const { return m_error; }

    /// $XDG_RUNTIME_DIR, or a private per-user folder under /tmp when the session has none.
    static QString lockFolder(QString* error);

  private:
    QString m_name;
    QString m_path;
    QString m_error;
    int m_fd = -1;
};

} // namespace kelvory
