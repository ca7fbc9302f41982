// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

namespace kelvory {

/// Tells, without asking the database engine, whether the event file may have changed since the last look:
/// the kernel reports each write to the file, to its journal and each file made or removed beside it. A
/// folder on a shared or network filesystem, whose writes from elsewhere the kernel cannot see, is looked at
/// every time.
class ChangeWatch
{
  public:
    /// Watches filePath and its folder.
    explicit ChangeWatch(const QString& filePath);
    ~ChangeWatch();
    ChangeWatch(const ChangeWatch&) = delete;
    ChangeWatch& operator=(const ChangeWatch&) = delete;

    /// Whether the kernel reports this folder's writes (not a shared or network filesystem, watches granted).
    bool active() const { return m_fd >= 0; }
    /// Whether a look at the file is due: something was written since the last look that succeeded, the
    /// slow look is due, or the folder is not watched.
    bool lookDue();
    /// A look succeeded: only what is written from now on makes the next one due.
    void looked();
    /// However quiet the file, a look every interval: a write the kernel did not report is seen by then.
    void setSlowLook(std::chrono::milliseconds interval) { m_slowLook = interval; }

    /// Whether the kernel sees every write to a file on a filesystem of this statfs type.
    static bool reportsEveryWrite(long filesystemType);

  private:
    /// Reads what the kernel reported; false when the watch is gone (the folder moved or vanished).
    bool drain();

    int m_fd = -1;
    QByteArray m_name; ///< the event file's name in its folder
    bool m_written = true;
    std::chrono::milliseconds m_slowLook{10000};
    std::chrono::steady_clock::time_point m_lastLook;
};

} // namespace kelvory
