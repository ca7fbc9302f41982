#pragma once

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

namespace kelvory::sql {

/// Raises EOleException with the engine's message for the last failure on db.
[[noreturn]] void throwEngineError(sqlite3* db, const QString& context = {});

/// One prepared statement; finalised when it goes out of scope.
class Statement
{
  public:
    Statement(sqlite3* db, const char* sqlText);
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
};

/// Runs one statement that returns no rows.
void exec(sqlite3* db, const char* sqlText);

/// How many of the program's columns the file's QRD holds: kColumnCount, or kRequiredColumnCount for a file
/// made before REPEAT.
int storedColumns(sqlite3* db);
/// The columns of QRD for a SELECT, in the program's order; a column the file lacks reads as NULL.
QByteArray selectList(int storedColumns);
/// Adds REPEAT to a file without it; call inside the write transaction that first needs it.
void addRepeatColumn(sqlite3* db);

/// A write transaction that rolls back unless committed. Begun inside an open transaction it is a savepoint
/// of that one: commit keeps its changes for the outer transaction to commit.
class WriteTransaction
{
  public:
    explicit WriteTransaction(sqlite3* db);
    ~WriteTransaction();
    void commit();

  private:
    sqlite3* m_db;
    bool m_nested;
    bool m_open = true;
};

} // namespace kelvory::sql
