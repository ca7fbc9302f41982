// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <map>
#include <string>

namespace kelvory {
class Connection;
}

namespace kelvory::sql {

/// Raises EOleException with the engine's message for the last failure on db.
[[noreturn]] void throwEngineError(sqlite3* db, const QString& context = {});

/// The statements one connection runs for every fired row (the delete, BEGIN and COMMIT, the data version),
/// compiled once and finalised when the connection closes.
class StatementCache
{
  public:
    StatementCache() = default;
    ~StatementCache() { clear(); }
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    /// The handle the statements are for; setting another finalises those kept for the last.
    void setHandle(sqlite3* db);
    sqlite3* handle() const { return m_db; }
    void clear();

  private:
    friend class Statement;
    sqlite3_stmt* take(const char* text);
    void give(const char* text, sqlite3_stmt* statement);

    sqlite3* m_db = nullptr;
    // One in use is taken out, so two of the same text never share.
    std::map<std::string, sqlite3_stmt*> m_kept;
};

/// One prepared statement; finalised when it goes out of scope, or given back to the cache it came from.
class Statement
{
  public:
    Statement(sqlite3* db, const char* sqlText);
    /// A statement of the cache's connection, kept there for the next statement of the same text.
    Statement(StatementCache& cache, const char* sqlText);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, const QString& text);
    void bind(int index, qint64 value);
    /// Binds bytes as a text exactly as they are (a cell read from the file, whatever its encoding).
    void bindBytes(int index, QByteArrayView bytes);
    /// True while a row is available; raises on failure.
    bool step();
    sqlite3_stmt* get() const { return m_stmt; }
    /// Column c as a text; NULL reads as the empty text.
    QString text(int c) const;

  private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    StatementCache* m_cache = nullptr;
    const char* m_text = nullptr;
};

/// Runs one statement that returns no rows.
void exec(sqlite3* db, const char* sqlText);
void exec(StatementCache& cache, const char* sqlText);

/// A write transaction on the connection that rolls back unless committed. Begun inside an open transaction
/// it is a savepoint of that one: commit keeps its changes for the outer transaction to commit.
class WriteTransaction
{
  public:
    explicit WriteTransaction(Connection& connection);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;
    void commit();

  private:
    StatementCache& m_cache;
    sqlite3* m_db;
    bool m_nested;
    bool m_open = true;
};

} // namespace kelvory::sql
