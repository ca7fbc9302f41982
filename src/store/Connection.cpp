#include "store/Connection.h"

#include "core/Exceptions.h"
#include "core/Trace.h"
#include "store/Cursor.h"
#include "store/Sql.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>
#include <string>

#include <sys/stat.h>

namespace kelvory {

namespace sql {

void throwEngineError(sqlite3* db, const QString& context)
{
    QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("database not open");
    if (!context.isEmpty())
        message = context + QStringLiteral(": ") + message;
    throw EOleException(message);
}

namespace {

// Kept statements by connection and text; one in use is taken out, so two of the same text never share.
std::mutex keptMutex;
std::map<std::pair<sqlite3*, std::string>, sqlite3_stmt*> kept;

} // namespace

Statement::Statement(sqlite3* db, const char* sqlText, Keep keep) : m_db(db)
{
    if (keep == Keep::Yes) {
        m_text = sqlText;
        std::lock_guard lock(keptMutex);
        const auto it = kept.find({db, std::string(sqlText)});
        if (it != kept.end()) {
            m_stmt = it->second;
            kept.erase(it);
            return;
        }
    }
    const unsigned flags = keep == Keep::Yes ? SQLITE_PREPARE_PERSISTENT : 0;
    if (sqlite3_prepare_v3(db, sqlText, -1, flags, &m_stmt, nullptr) != SQLITE_OK)
        throwEngineError(db);
}

Statement::~Statement()
{
    if (!m_text || !m_stmt) {
        sqlite3_finalize(m_stmt);
        return;
    }
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    std::lock_guard lock(keptMutex);
    if (!kept.emplace(std::pair{m_db, std::string(m_text)}, m_stmt).second)
        sqlite3_finalize(m_stmt);
}

void forgetKept(sqlite3* db)
{
    std::lock_guard lock(keptMutex);
    for (auto it = kept.lower_bound({db, std::string()}); it != kept.end() && it->first.first == db;) {
        sqlite3_finalize(it->second);
        it = kept.erase(it);
    }
}

void Statement::bind(int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    if (sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        throwEngineError(m_db);
}

void Statement::bindBytes(int index, QByteArrayView bytes)
{
    if (sqlite3_bind_text(m_stmt, index, bytes.data() ? bytes.data() : "", int(bytes.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        throwEngineError(m_db);
}

void Statement::bind(int index, qint64 value)
{
    if (sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK)
        throwEngineError(m_db);
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throwEngineError(m_db);
}

void exec(sqlite3* db, const char* sqlText, Statement::Keep keep)
{
    Statement statement(db, sqlText, keep);
    while (statement.step()) {
    }
}

int storedColumns(sqlite3* db, Statement::Keep keep)
{
    Statement statement(db, "SELECT 1 FROM pragma_table_info('QRD') WHERE upper(name) = 'REPEAT'", keep);
    return statement.step() ? kColumnCount : kRequiredColumnCount;
}

QByteArray selectList(int storedColumns)
{
    QByteArray text;
    for (int c = 0; c < kColumnCount; ++c)
        text += (c ? ", " : "") + (c < storedColumns ? '"' + columnNames()[c].toLatin1() + '"' : QByteArray("NULL"));
    return text;
}

void addRepeatColumn(sqlite3* db)
{
    exec(db, "ALTER TABLE QRD ADD COLUMN REPEAT TEXT");
}

WriteTransaction::WriteTransaction(sqlite3* db, Statement::Keep keep)
    : m_db(db), m_keep(keep), m_nested(sqlite3_get_autocommit(db) == 0)
{
    // Inside a caller's transaction (an import writes many events as one) a write is a savepoint of it, so
    // a write that gives up undoes only itself and the whole still commits or rolls back as one.
    if (m_nested) {
        exec(db, "SAVEPOINT kelvory_write");
        return;
    }
    // IMMEDIATE takes the write lock up front, so the checks inside see what the write will change.
    exec(db, "BEGIN IMMEDIATE", keep);
}

WriteTransaction::~WriteTransaction()
{
    if (!m_open)
        return;
    if (m_nested) {
        sqlite3_exec(m_db, "ROLLBACK TO kelvory_write", nullptr, nullptr, nullptr);
        sqlite3_exec(m_db, "RELEASE kelvory_write", nullptr, nullptr, nullptr);
        return;
    }
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void WriteTransaction::commit()
{
    exec(m_db, m_nested ? "RELEASE kelvory_write" : "COMMIT", m_keep);
    m_open = false;
}

} // namespace sql

namespace {

EarlyRead* g_earlyRead = nullptr;

// Reading the schema proves the file is a database and that QRD is in it.
bool holdsEventTable(sqlite3* db)
{
    sql::Statement probe(db, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='QRD' COLLATE NOCASE");
    probe.step();
    return sqlite3_column_int(probe.get(), 0) != 0;
}

constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
// A connect's own, which the connection sets again once it takes the handle over.
constexpr int kDefaultBusyTimeoutMs = 3000;

// The columns a cursor checks before it reads: an early read of a file without them is left to the connect.
bool hasRequiredColumns(sqlite3* db)
{
    sql::Statement statement(db, "SELECT upper(name) FROM pragma_table_info('QRD')");
    QList<QByteArray> present;
    while (statement.step())
        present << QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)));
    for (int c = 0; c < kRequiredColumnCount; ++c) {
        if (!present.contains(columnNames()[c].toLatin1()))
            return false;
    }
    return true;
}

qint64 dataVersion(sqlite3* db, sql::Statement::Keep keep = sql::Statement::Keep::No);

qint64 single(sqlite3* db, const char* text)
{
    sql::Statement statement(db, text);
    return statement.step() ? sqlite3_column_int64(statement.get(), 0) : 0;
}

// A large table is read in parts, each on a handle and a thread of its own, while db's read transaction holds
// the file's shared lock: no commit can come between the parts, so together they are one read as of db's.
// A write-ahead log gives each handle a view of its own, so such a file is read in one; and a part that cannot
// have the lock at once (a writer is waiting for it) leaves the whole read to db.
Snapshot readRows(sqlite3* db, const QString& path)
{
    constexpr qint64 kRowsPerPart = 12500;
    constexpr qint64 kMostParts = 8;
    sql::Statement span(db, "SELECT min(rowid), max(rowid) FROM QRD");
    span.step(); // takes the shared lock, which the transaction keeps
    const qint64 first = sqlite3_column_int64(span.get(), 0);
    const qint64 rowids = sqlite3_column_int64(span.get(), 1) - first + 1;
    const qint64 cores = std::max(1u, std::thread::hardware_concurrency());
    const qint64 parts = std::min({rowids / kRowsPerPart, kMostParts, cores});
    sql::Statement journal(db, "PRAGMA journal_mode");
    const bool shared =
        journal.step() && qstricmp(reinterpret_cast<const char*>(sqlite3_column_text(journal.get(), 0)), "wal") != 0;
    Snapshot whole;
    if (parts < 2 || !shared) {
        whole.load(db);
        return whole;
    }
    const qint64 perPart = (rowids + parts - 1) / parts;
    const qint64 bytesPerPart = single(db, "SELECT page_count * page_size FROM pragma_page_count(), "
                                           "pragma_page_size()") /
                                parts;
    std::vector<Snapshot> pieces{size_t(parts)};
    std::vector<char> read(size_t(parts), char(0));
    const auto readPart = [&](qint64 part, sqlite3* handle) {
        const qint64 from = first + part * perPart;
        pieces[size_t(part)].load(handle, from, from + perPart - 1, bytesPerPart);
        read[size_t(part)] = 1;
    };
    std::vector<std::thread> threads;
    for (qint64 part = 1; part < parts; ++part) {
        threads.emplace_back([&, part] {
            sqlite3* handle = nullptr;
            if (sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, kOpenFlags, nullptr) == SQLITE_OK) {
                sqlite3_busy_timeout(handle, 0);
                try {
                    readPart(part, handle);
                } catch (...) {
                }
            }
            sqlite3_close_v2(handle);
        });
    }
    try {
        readPart(0, db);
    } catch (...) {
    }
    for (std::thread& thread : threads)
        thread.join();
    if (std::find(read.begin(), read.end(), 0) != read.end()) {
        whole.load(db);
        return whole;
    }
    return Snapshot::joined(pieces);
}

} // namespace

EarlyRead::EarlyRead(QString path) : m_path(std::move(path))
{
    if (!g_earlyRead) {
        g_earlyRead = this;
        m_thread = std::thread([this] { run(); });
    }
}

EarlyRead::~EarlyRead()
{
    wait();
    if (m_result.db)
        sqlite3_close_v2(m_result.db);
    if (g_earlyRead == this)
        g_earlyRead = nullptr;
}

void EarlyRead::run()
{
    // The same steps as a connect and a cursor's first read, on a handle of its own.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(m_path).constData(), &db, kOpenFlags, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return;
    }
    sqlite3_busy_timeout(db, kDefaultBusyTimeoutMs);
    sqlite3_extended_result_codes(db, 1);
    try {
        if (!holdsEventTable(db))
            throw EOleException(QString());
        sql::exec(db, "PRAGMA synchronous=FULL");
        sql::exec(db, "BEGIN");
        try {
            m_result.version = dataVersion(db);
            if (!hasRequiredColumns(db))
                throw EOleException(QString());
            m_result.rows = readRows(db, m_path);
            sql::exec(db, "COMMIT");
        } catch (...) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    } catch (...) {
        m_result = {};
        sqlite3_close_v2(db);
        return;
    }
    m_result.db = db;
    m_ok = true;
}

void EarlyRead::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

std::optional<EarlyRead::Result> EarlyRead::take(const QString& path)
{
    EarlyRead* early = g_earlyRead;
    if (!early || early->m_taken || early->m_path != path)
        return std::nullopt;
    early->m_taken = true;
    early->wait();
    if (!early->m_ok)
        return std::nullopt;
    return std::exchange(early->m_result, {});
}

Connection::Connection(QString fileName) : m_fileName(std::move(fileName)) {}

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
        sql::forgetKept(m_db);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        m_watch.reset();
        m_cacheValid = false;
        m_cache.clear();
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

    auto early = EarlyRead::take(m_path);
    if (early) {
        // The file as it was read while the program started; a commit since then changes the data version
        // this handle reports, so the first snapshot reads the file again.
        m_db = early->db;
        sqlite3_busy_timeout(m_db, m_busyTimeoutMs);
        m_cache = std::move(early->rows);
        m_cacheVersion = early->version;
        m_cacheValid = true;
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
        if (!holdsEventTable(db))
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

namespace {

qint64 dataVersion(sqlite3* db, sql::Statement::Keep keep)
{
    sql::Statement statement(db, "PRAGMA data_version", keep);
    statement.step();
    return sqlite3_column_int64(statement.get(), 0);
}

} // namespace

Snapshot Connection::snapshot()
{
    return snapshot({});
}

Snapshot Connection::snapshot(const std::function<void()>& beforeRead)
{
    sqlite3* db = requireHandle();
    // One read transaction: the version read belongs to exactly the rows read.
    sql::exec(db, "BEGIN", sql::Statement::Keep::Yes);
    try {
        const qint64 version = dataVersion(db, sql::Statement::Keep::Yes);
        if (!m_cacheValid || version != m_cacheVersion) {
            m_cacheValid = false;
            if (beforeRead)
                beforeRead();
            m_cache.load(db);
            m_cacheVersion = version;
            m_cacheValid = true;
        } else if (m_cache.changeCount() > std::max(256, m_cache.slotCount() / 32)) {
            // The changes noted since the read grow every copy; once they are many, they become a base of
            // their own (in memory: nobody else wrote the file).
            m_cache.compact();
        }
        sql::exec(db, "COMMIT", sql::Statement::Keep::Yes);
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
        sql::Statement statement(m_db, "PRAGMA data_version", sql::Statement::Keep::Yes);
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
    if (!m_cacheValid || !currentDataVersion(&version) || version != m_cacheVersion)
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

void Connection::noteUpdated(qint64 rowid, const RowTexts& texts)
{
    ++m_ownCommits;
    const int slot = m_cacheValid ? m_cache.slotOf(rowid) : -1;
    if (slot >= 0)
        m_cache.replaceSlot(slot, texts);
    else
        m_cacheValid = false;
}

void Connection::noteDeleted(qint64 rowid)
{
    ++m_ownCommits;
    if (!m_cacheValid)
        return;
    const int slot = m_cache.slotOf(rowid);
    if (slot >= 0)
        m_cache.removeSlot(slot);
}

void Connection::noteDeleted(qint64 rowid, const Snapshot& before, const Snapshot& after)
{
    if (m_cacheValid && m_cache.sharesRowsWith(before))
        m_cache = after;
    else
        noteDeleted(rowid);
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
