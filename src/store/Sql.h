#pragma once

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

namespace kelvory::sql {

/// Raises EOleException with the engine's message for the last failure on db.
[[noreturn]] void throwEngineError(sqlite3* db, const QString& context = {});

/// One prepared statement; finalised when it goes out of scope. A kept one is reset instead and kept for the
/// next statement of the same text on that connection, so a statement run for every fired row is compiled
/// once: only for connections that call forgetKept() before they close.
class Statement
{
  public:
    enum class Keep
    {
        No,
        Yes,
    };
    Statement(sqlite3* db, const char* sqlText, Keep keep = Keep::No);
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

  private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    const char* m_text = nullptr; ///< set for a kept statement
};

/// Finalises the kept statements of a connection; before it closes.
void forgetKept(sqlite3* db);

/// Runs one statement that returns no rows.
void exec(sqlite3* db, const char* sqlText, Statement::Keep keep = Statement::Keep::No);

/// How many of the program's columns the file's QRD holds: kColumnCount, or kRequiredColumnCount for a file
/// made before REPEAT.
int storedColumns(sqlite3* db, Statement::Keep keep = Statement::Keep::No);
/// The columns of QRD for a SELECT, in the program's order; a column the file lacks reads as NULL.
QByteArray selectList(int storedColumns);
/// Adds REPEAT to a file without it; call inside the write transaction that first needs it.
void addRepeatColumn(sqlite3* db);

/// A write transaction that rolls back unless committed. Begun inside an open transaction it is a savepoint
/// of that one: commit keeps its changes for the outer transaction to commit.
class WriteTransaction
{
  public:
    /// keep: the connection's statements may be kept (see Statement).
    explicit WriteTransaction(sqlite3* db, Statement::Keep keep = Statement::Keep::No);
    ~WriteTransaction();
    void commit();

  private:
    sqlite3* m_db;
    Statement::Keep m_keep;
    bool m_nested;
    bool m_open = true;
};

} // namespace kelvory::sql
