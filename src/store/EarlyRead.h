// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "store/Snapshot.h"

#include <QString>

#include <optional>
#include <thread>

struct sqlite3;

namespace kelvory {

/// The event file read on a thread of its own while the windows are being made: the connection it is handed to
/// takes its handle and its read over at its first connect to the same file, so the rows are there when the
/// first cursor opens. Whatever goes wrong there is left to that connect, which opens the file itself and
/// reports as ever.
class EarlyRead
{
  public:
    /// Starts reading path (absolute).
    explicit EarlyRead(QString path);
    /// Waits for the thread; a handle nobody took over is closed.
    ~EarlyRead();
    EarlyRead(const EarlyRead&) = delete;
    EarlyRead& operator=(const EarlyRead&) = delete;

    /// Waits until the read is done (for tests, which write the file after it).
    void wait();
    /// Whether a connect took the read over.
    bool taken() const { return m_taken && m_ok; }

  private:
    friend class Connection;
    struct Result
    {
        sqlite3* db = nullptr;
        Snapshot rows;
        qint64 version = -1;
    };
    void run();
    /// The read of path, once: waits for the thread; nothing when it failed, was taken already or is of
    /// another file.
    std::optional<Result> take(const QString& path);

    QString m_path;
    Result m_result;
    bool m_ok = false;
    bool m_taken = false;
    std::thread m_thread;
};

} // namespace kelvory
