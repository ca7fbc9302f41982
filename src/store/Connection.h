// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "platform/ChangeWatch.h"
#include "store/Snapshot.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

struct sqlite3;

namespace kelvory {

class Cursor;
class EarlyRead;
namespace sql {
class StatementCache;
}

/// The one connection to the event file. The file is opened shared and is never created here: another
/// process may write it meanwhile, and the program sees such changes at its next snapshot.
class Connection
{
  public:
    /// fileName is looked up in the working directory at each connect.
    explicit Connection(QString fileName = QStringLiteral("qrd.mdb"));
    /// early: a read of the same file begun before; the first connect takes its handle and rows over.
    Connection(QString fileName, EarlyRead* early);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Connected := True opens the file (both cursors stay closed); False closes every cursor first.
    void setConnected(bool on);
    bool connected() const { return m_db != nullptr; }

    /// How long a write waits for another process's lock before it fails.
    void setBusyTimeout(int milliseconds);
    int busyTimeout() const { return m_busyTimeoutMs; }

    /// The absolute path of the file of the current (or last) connect.
    const QString& path() const { return m_path; }

    /// What stands at the path now, beside the file the connection reads: the same file, another one moved
    /// into its place (rsync, a restore, a sync tool write a new file and rename it), or none (deleted, or its
    /// folder moved or renamed). One stat of the path where the change watch told of something; Same when not
    /// connected.
    enum class FileState
    {
        Same,
        Replaced,
        Gone,
    };
    FileState fileState() const;
    sqlite3* handle() const { return m_db; }
    /// Raises "Connection closed" style errors when not connected.
    sqlite3* requireHandle() const;
    /// The statements this connection keeps compiled (see sql::Statement).
    sql::StatementCache& statements() { return *m_statements; }
    /// Raises the error a cursor's read would meet in a file without QRD or one of the columns every file
    /// has: what a tool checks before it writes.
    void checkTable();

    void attach(Cursor* cursor);
    void detach(Cursor* cursor);

    /// The table as it is in the file now. Cursors opened one after the other while nobody wrote the file
    /// share one read of it; a commit by any connection makes the next call read the file again.
    Snapshot snapshot();
    /// The same; beforeRead runs inside the read transaction whenever the file is read again (the shared
    /// read no longer stands), so what it checks holds for exactly the rows read.
    Snapshot snapshot(const std::function<void()>& beforeRead);
    /// The shared read while it still stands for the file, without reading the file; nothing when a write
    /// since (or a busy file) leaves it behind.
    std::optional<Snapshot> currentSnapshot();
    /// The data version of the last shared read: it changes only when another connection commits.
    qint64 snapshotVersion() const { return m_cacheVersion; }
    /// The file's data version now, read without waiting for a lock; false when the file is busy or closed.
    /// While the kernel reports no write to the file, the version last read stands and the engine is not
    /// asked, except once every slow look.
    bool currentDataVersion(qint64* version) const;
    /// However quiet the file, its version is read again after this long (tests: zero reads it every time).
    void setSlowLook(std::chrono::milliseconds interval);
    /// Whether writes to the file are watched (false on a network filesystem: every look reads the file).
    bool watched() const { return m_watch && m_watch->active(); }
    /// Drops the shared read: the next snapshot reads the file (what benchmarks of a read start from).
    void forgetSharedRead() { m_cacheValid = false; }

    /// Whether anybody wrote the file since an earlier stamp: the engine's data_version counts the other
    /// connections' commits, ownCommits this one's. Nothing while another process holds the file locked;
    /// the check never waits for a lock.
    struct ChangeStamp
    {
        qint64 others = -1;
        quint64 own = 0;
        bool operator==(const ChangeStamp&) const = default;
    };
    std::optional<ChangeStamp> changeStamp();

  private:
    static void onUpdate(void* self, int operation, const char* database, const char* table, long long rowid);
    static int onCommit(void* self);
    static void onRollback(void* self);
    void watchWrites();
    /// Brings the shared read up to this connection's own commits, inside the read transaction; false when
    /// the file must be read again instead.
    bool patchOwnCommits();

    QString m_fileName;
    EarlyRead* m_early = nullptr;
    QString m_path;
    quint64 m_fileDevice = 0, m_fileInode = 0; ///< the file the connection opened
    sqlite3* m_db = nullptr;
    int m_busyTimeoutMs = 3000;
    std::vector<Cursor*> m_cursors;
    Snapshot m_cache;
    qint64 m_cacheVersion = -1;
    bool m_cacheValid = false;
    quint64 m_ownCommits = 0;
    std::unique_ptr<ChangeWatch> m_watch;
    std::unique_ptr<sql::StatementCache> m_statements;
    /// QRD rows the open transaction changed, and those committed since the shared read was patched.
    std::set<qint64> m_touching, m_touched;
    /// An insert (or a change no hook told of) in the open transaction, and since the shared read: the file
    /// is read again.
    bool m_inserting = false, m_inserted = false;
    /// The engine's count of changed rows at the last snapshot, and the hook's count since.
    qint64 m_changesBefore = 0, m_changesTold = 0;
    std::chrono::milliseconds m_slowLook{10000};
    mutable qint64 m_lookedVersion = -1;
};

} // namespace kelvory
