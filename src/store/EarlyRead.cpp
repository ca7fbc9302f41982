// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "store/EarlyRead.h"

#include "core/Exceptions.h"
#include "store/Schema.h"
#include "store/Sql.h"

#include <QFile>

#include <algorithm>
#include <vector>

namespace kelvory {

namespace {

constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
// A connect's own, which the connection sets again once it takes the handle over.
constexpr int kDefaultBusyTimeoutMs = 3000;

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
    m_thread = std::thread([this] { run(); });
}

EarlyRead::~EarlyRead()
{
    wait();
    if (m_result.db)
        sqlite3_close_v2(m_result.db);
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
        if (!schema::holdsTable(db))
            throw EOleException(QString());
        sql::exec(db, "PRAGMA synchronous=FULL");
        sql::exec(db, "BEGIN");
        try {
            m_result.version = single(db, "PRAGMA data_version");
            // A file without the columns is left to the connect, whose cursor names what is missing.
            if (!schema::missingColumn(db).isEmpty())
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
    if (m_taken || m_path != path)
        return std::nullopt;
    m_taken = true;
    wait();
    if (!m_ok)
        return std::nullopt;
    return std::exchange(m_result, {});
}

} // namespace kelvory
