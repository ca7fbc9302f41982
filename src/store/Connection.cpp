// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "store/Connection.h"

#include "core/Exceptions.h"
#include "core/Trace.h"
#include "store/Cursor.h"
#include "store/EarlyRead.h"
#include "store/Schema.h"
#include "store/Sql.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace kelvory {

namespace {

constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;

qint64 dataVersion(sql::StatementCache& statements)
{
    sql::Statement statement(statements, "PRAGMA data_version");
    statement.step();
    return sqlite3_column_int64(statement.get(), 0);
}

// Past this many rows changed by one commit, reading the file again costs less than reading each row back.
constexpr size_t kMostPatched = 4096;

} // namespace

Connection::Connection(QString fileName) : Connection(std::move(fileName), nullptr) {}

Connection::Connection(QString fileName, EarlyRead* early)
    : m_fileName(std::move(fileName)), m_early(early), m_statements(std::make_unique<sql::StatementCache>())
{
}

Connection::~Connection()
{
    setConnected(false);
    trace("store-closed");
}

void Connection::setConnected(bool on)
{
    if (on == connected())
        return;
    if (!on) {
        for (Cursor* cursor : std::vector<Cursor*>(m_cursors))
            cursor->Close();
        m_statements->setHandle(nullptr);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        m_watch.reset();
        m_cacheValid = false;
        m_cache.clear();
        m_touching.clear();
        m_touched.clear();
        m_inserting = m_inserted = false;
        return;
    }

    m_path = QDir::current().absoluteFilePath(m_fileName);
    const QFileInfo info(m_path);
    // Watched before the engine opens it: a write meanwhile makes the first look read the file.
    m_watch = std::make_unique<ChangeWatch>(m_path);
    m_watch->setSlowLook(m_slowLook);
    if (!info.exists())
        throw EOleException(QStringLiteral("Could not find file '%1'.").arg(m_path));
    if (!info.isFile())
        throw EOleException(QStringLiteral("'%1' is not a file.").arg(m_path));
    if (struct stat st{}; ::stat(QFile::encodeName(m_path).constData(), &st) == 0) {
        m_fileDevice = st.st_dev;
        m_fileInode = st.st_ino;
    }

    auto early = m_early ? m_early->take(m_path) : std::nullopt;
    if (early) {
        // The file as it was read while the program started; a commit since then changes the data version
        // this handle reports, so the first snapshot reads the file again.
        m_db = early->db;
        sqlite3_busy_timeout(m_db, m_busyTimeoutMs);
        m_cache = std::move(early->rows);
        m_cacheVersion = early->version;
        m_cacheValid = true;
        watchWrites();
        return;
    }

    sqlite3* db = nullptr;
    // No SQLITE_OPEN_CREATE: the program never creates the event file.
    const int rc = sqlite3_open_v2(QFile::encodeName(m_path).constData(), &db, kOpenFlags, nullptr);
    if (rc != SQLITE_OK) {
        const QString reason = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw EOleException(QStringLiteral("Cannot open '%1': %2").arg(m_path, reason));
    }
    sqlite3_busy_timeout(db, m_busyTimeoutMs);
    sqlite3_extended_result_codes(db, 1);
    try {
        if (!schema::holdsTable(db))
            throw EOleException(QStringLiteral("The table 'QRD' does not exist in '%1'.").arg(m_path));
        sql::exec(db, "PRAGMA synchronous=FULL");
    } catch (const EOleException& e) {
        const int code = sqlite3_errcode(db) & 0xff;
        sqlite3_close_v2(db);
        if (e.message().startsWith(QStringLiteral("The table")))
            throw;
        // Only a file that is no database is called so; a lock or an I/O error keeps its own text.
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
            throw EOleException(QStringLiteral("Unrecognized database format '%1': %2").arg(m_path, e.message()));
        throw EOleException(QStringLiteral("Cannot open '%1': %2").arg(m_path, e.message()));
    }
    m_db = db;
    watchWrites();
}

void Connection::watchWrites()
{
    m_statements->setHandle(m_db);
    m_changesBefore = sqlite3_total_changes64(m_db);
    m_changesTold = 0;
    sqlite3_update_hook(m_db, &Connection::onUpdate, this);
    sqlite3_commit_hook(m_db, &Connection::onCommit, this);
    sqlite3_rollback_hook(m_db, &Connection::onRollback, this);
}

void Connection::onUpdate(void* self, int operation, const char* database, const char* table, long long rowid)
{
    auto* connection = static_cast<Connection*>(self);
    ++connection->m_changesTold;
    if (std::strcmp(database, "main") != 0 || sqlite3_stricmp(table, "QRD") != 0)
        return;
    if (operation == SQLITE_INSERT)
        connection->m_inserting = true;
    else if (connection->m_touching.size() <= kMostPatched)
        connection->m_touching.insert(rowid);
}

int Connection::onCommit(void* self)
{
    // Only a commit that wrote comes here; the engine may not be used until it is done.
    auto* connection = static_cast<Connection*>(self);
    ++connection->m_ownCommits;
    connection->m_touched.merge(connection->m_touching);
    connection->m_touching.clear();
    connection->m_inserted = connection->m_inserted || connection->m_inserting;
    connection->m_inserting = false;
    return 0;
}

void Connection::onRollback(void* self)
{
    auto* connection = static_cast<Connection*>(self);
    connection->m_touching.clear();
    connection->m_inserting = false;
}

void Connection::checkTable()
{
    schema::check(requireHandle(), m_path);
}

Connection::FileState Connection::fileState() const
{
    if (!m_db)
        return FileState::Same;
    // Only when the kernel told of something in the folder (a rename into place, a deletion, the folder moved);
    // a folder it does not watch is looked at every time.
    if (m_watch && !m_watch->lookDue())
        return FileState::Same;
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(m_path).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileState::Gone : FileState::Same;
    return st.st_dev == m_fileDevice && st.st_ino == m_fileInode ? FileState::Same : FileState::Replaced;
}

void Connection::setBusyTimeout(int milliseconds)
{
    m_busyTimeoutMs = milliseconds;
    if (m_db)
        sqlite3_busy_timeout(m_db, milliseconds);
}

sqlite3* Connection::requireHandle() const
{
    if (!m_db)
        throw EDatabaseError(QStringLiteral("Connection to '%1' is closed").arg(m_fileName));
    return m_db;
}

Snapshot Connection::snapshot()
{
    return snapshot({});
}

Snapshot Connection::snapshot(const std::function<void()>& beforeRead)
{
    sqlite3* db = requireHandle();
    // One read transaction: the version read belongs to exactly the rows read.
    sql::exec(*m_statements, "BEGIN");
    try {
        const qint64 version = dataVersion(*m_statements);
        // A change the hook was not told of (a DELETE without WHERE empties the table at once) leaves the rows
        // unknown; the engine counts it all the same.
        const qint64 changes = sqlite3_total_changes64(db);
        const bool untold = changes - m_changesBefore > m_changesTold;
        m_changesBefore = changes;
        m_changesTold = 0;
        bool readAgain =
            !m_cacheValid || version != m_cacheVersion || m_inserted || untold || m_touched.size() > kMostPatched;
        if (!readAgain && !m_touched.empty())
            readAgain = !patchOwnCommits();
        if (readAgain) {
            m_cacheValid = false;
            if (beforeRead)
                beforeRead();
            m_cache.load(db);
            m_cacheVersion = version;
            m_cacheValid = true;
            m_touched.clear();
            m_inserted = false;
        } else if (m_cache.changeCount() > std::max(256, m_cache.slotCount() / 32)) {
            // The changes noted since the read grow every copy; once they are many, they become a base of
            // their own (in memory: nobody else wrote the file).
            m_cache.compact();
        }
        sql::exec(*m_statements, "COMMIT");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return m_cache;
}

void Connection::setSlowLook(std::chrono::milliseconds interval)
{
    m_slowLook = interval;
    if (m_watch)
        m_watch->setSlowLook(interval);
}

bool Connection::currentDataVersion(qint64* version) const
{
    if (!m_db)
        return false;
    // Asked twice a second (the list and the dispatcher): an idle second costs one read of the kernel's
    // reports and no call into the engine.
    if (m_watch && !m_watch->lookDue()) {
        *version = m_lookedVersion;
        return true;
    }
    // Asked once a second from the clock: a lock held by another program must not stall the window.
    sqlite3_busy_timeout(m_db, 0);
    bool ok = false;
    try {
        sql::Statement statement(*m_statements, "PRAGMA data_version");
        ok = sqlite3_step(statement.get()) == SQLITE_ROW;
        if (ok)
            *version = sqlite3_column_int64(statement.get(), 0);
    } catch (const EOleException&) {
        ok = false;
    }
    sqlite3_busy_timeout(m_db, m_busyTimeoutMs);
    // A busy file is looked at again next time, whatever the kernel reports meanwhile.
    if (ok && m_watch) {
        m_lookedVersion = *version;
        m_watch->looked();
    }
    return ok;
}

std::optional<Snapshot> Connection::currentSnapshot()
{
    qint64 version = 0;
    // Own commits not patched in yet need a read.
    if (!m_cacheValid || m_inserted || !m_touched.empty() ||
        sqlite3_total_changes64(m_db) - m_changesBefore > m_changesTold || !currentDataVersion(&version) ||
        version != m_cacheVersion)
        return std::nullopt;
    return m_cache;
}

std::optional<Connection::ChangeStamp> Connection::changeStamp()
{
    qint64 version = 0;
    // Locked by another process: the next check tells.
    if (!currentDataVersion(&version))
        return std::nullopt;
    return ChangeStamp{version, m_ownCommits};
}

bool Connection::patchOwnCommits()
{
    // Nobody else wrote since the shared read (the data version says so): each row this connection changed is
    // read back as it stands, and a row it deleted leaves the read.
    const QByteArray text =
        "SELECT " + schema::selectList(schema::storedColumns(*m_statements)) + " FROM QRD WHERE rowid = ?";
    sql::Statement statement(*m_statements, text.constData());
    for (const qint64 rowid : m_touched) {
        const int slot = m_cache.slotOf(rowid);
        statement.bind(1, rowid);
        if (statement.step()) {
            RowTexts texts;
            for (int c = 0; c < kColumnCount; ++c)
                texts[c] = statement.text(c);
            // A row the read does not know (its id given again) needs the file read again.
            if (slot < 0)
                return false;
            m_cache.replaceSlot(slot, texts);
        } else if (slot >= 0) {
            m_cache.removeSlot(slot);
        }
        sqlite3_reset(statement.get());
    }
    m_touched.clear();
    return true;
}

void Connection::attach(Cursor* cursor)
{
    m_cursors.push_back(cursor);
}

void Connection::detach(Cursor* cursor)
{
    m_cursors.erase(std::remove(m_cursors.begin(), m_cursors.end(), cursor), m_cursors.end());
}

} // namespace kelvory
