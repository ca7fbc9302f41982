// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "store/Sql.h"

#include "core/Exceptions.h"
#include "store/Connection.h"

namespace kelvory::sql {

// Reads the message of the last failed call on db, so it must run before another call on that
// connection replaces it. Being declared [[noreturn]] lets step() end with this call and no return
// value.
void throwEngineError(sqlite3* db, const QString& context)
{
    QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("database not open");
    if (!context.isEmpty())
        message = context + QStringLiteral(": ") + message;
    throw EOleException(message);
}

void StatementCache::setHandle(sqlite3* db)
{
    // A prepared statement works only on the connection that compiled it. Setting the same handle
    // again keeps the compiled ones.
    if (db != m_db)
        clear();
    m_db = db;
}

void StatementCache::clear()
{
    for (auto& [text, statement] : m_kept)
        sqlite3_finalize(statement);
    m_kept.clear();
}

sqlite3_stmt* StatementCache::take(const char* text)
{
    const auto it = m_kept.find(text);
    if (it == m_kept.end())
        return nullptr;
    sqlite3_stmt* statement = it->second;
    // Erasing the entry hands ownership to the caller. A second statement of the same text finds
    // nothing here and compiles its own.
    m_kept.erase(it);
    return statement;
}

void StatementCache::give(const char* text, sqlite3_stmt* statement)
{
    // The reset ends the statement's run, so it no longer holds a read open. Its result only
    // repeats a failure that step() already raised. A reset keeps the bindings, hence the separate
    // clearing.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // The handle changed while it was in use: it belongs to a connection gone.
    if (sqlite3_db_handle(statement) != m_db || !m_kept.emplace(text, statement).second)
        sqlite3_finalize(statement);
}

Statement::Statement(sqlite3* db, const char* sqlText) : m_db(db)
{
    // A failed prepare leaves m_stmt null, so nothing leaks although the destructor does not run
    // after a throw.
    if (sqlite3_prepare_v2(db, sqlText, -1, &m_stmt, nullptr) != SQLITE_OK)
        throwEngineError(db);
}

// Only the pointer to sqlText is kept and the destructor uses it again as the key, so the text
// must outlive the statement, as a literal does.
Statement::Statement(StatementCache& cache, const char* sqlText)
    : m_db(cache.handle()), m_cache(&cache), m_text(sqlText)
{
    m_stmt = cache.take(sqlText);
    if (!m_stmt && sqlite3_prepare_v3(m_db, sqlText, -1, SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr) != SQLITE_OK)
        throwEngineError(m_db);
}

Statement::~Statement()
{
    if (m_cache && m_stmt)
        m_cache->give(m_text, m_stmt);
    else
        sqlite3_finalize(m_stmt);
}

void Statement::bind(int index, const QString& text)
{
    // SQLITE_TRANSIENT makes the engine copy the bytes, since utf8 dies with this call. Parameters
    // count from 1, the columns of text() from 0.
    const QByteArray utf8 = text.toUtf8();
    if (sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        throwEngineError(m_db);
}

void Statement::bindBytes(int index, QByteArrayView bytes)
{
    // A null pointer would bind SQL NULL, so a view without data is bound as an empty text.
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

QString Statement::text(int c) const
{
    // The text is fetched before its length: the first call may convert the value to UTF-8, and
    // the length must be that of the converted bytes.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, c));
    return data ? QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, c)) : QString();
}

void exec(sqlite3* db, const char* sqlText)
{
    Statement statement(db, sqlText);
    while (statement.step()) {
    }
}

void exec(StatementCache& cache, const char* sqlText)
{
    Statement statement(cache, sqlText);
    while (statement.step()) {
    }
}

WriteTransaction::WriteTransaction(Connection& connection)
    : m_cache(connection.statements()), m_db(connection.requireHandle()), m_nested(sqlite3_get_autocommit(m_db) == 0)
{
    // Inside a caller's transaction (an import writes many events as one) a write is a savepoint of it, so
    // a write that gives up undoes only itself and the whole still commits or rolls back as one.
    if (m_nested) {
        exec(m_cache, "SAVEPOINT kelvory_write");
        return;
    }
    // IMMEDIATE takes the write lock up front, so the checks inside see what the write will change.
    exec(m_cache, "BEGIN IMMEDIATE");
}

WriteTransaction::~WriteTransaction()
{
    // Runs the engine directly and ignores the results, because the throwing exec could end the
    // program while another exception unwinds.
    if (!m_open)
        return;
    if (m_nested) {
        // ROLLBACK TO undoes the changes but leaves the savepoint standing; RELEASE then takes it
        // away.
        sqlite3_exec(m_db, "ROLLBACK TO kelvory_write", nullptr, nullptr, nullptr);
        sqlite3_exec(m_db, "RELEASE kelvory_write", nullptr, nullptr, nullptr);
        return;
    }
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void WriteTransaction::commit()
{
    // A failing COMMIT throws before m_open is cleared, so the destructor still rolls back.
    exec(m_cache, m_nested ? "RELEASE kelvory_write" : "COMMIT");
    m_open = false;
}

} // namespace kelvory::sql
