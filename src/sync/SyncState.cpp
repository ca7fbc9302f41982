/*
 * Keeps the sync's bookkeeping inside the event file itself: one row per event UID, and loose
 * name/value pairs beside it. prepare has to come before records, put, drop, value and setValue,
 * whose SQL names the tables outright; machineOf checks first and can be asked of a file without
 * them. No transaction is begun here, so a caller who wants a row and its record to change
 * together holds one around both.
 */
#include "sync/SyncState.h"

#include "store/Connection.h"
#include "store/EventUids.h"
#include "store/Sql.h"

namespace kelvory::sync::State {

namespace {

// The length is asked for after the text, because fetching the text may convert the value and
// change its byte count. NULL gives a null QString.
QString columnText(sqlite3_stmt* statement, int column)
{
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return data ? QString::fromUtf8(data, sqlite3_column_bytes(statement, column)) : QString();
}

bool hasTable(sqlite3* db)
{
    sql::Statement statement(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'KELVORY_SYNC'");
    return statement.step();
}

} // namespace

void prepare(Connection& connection)
{
    sqlite3* db = connection.requireHandle();
    // An existing table is left as it is, so a column added to this text would not reach files
    // that already have the table.
    sql::exec(db, "CREATE TABLE IF NOT EXISTS KELVORY_SYNC (UID TEXT PRIMARY KEY, HREF TEXT, ETAG TEXT, HASH TEXT, "
                  "DUE TEXT, MACHINE TEXT, ACKNOWLEDGED INTEGER)");
    sql::exec(db, "CREATE TABLE IF NOT EXISTS KELVORY_SYNC_META (NAME TEXT PRIMARY KEY, VALUE TEXT)");
}

QHash<QString, Record> records(Connection& connection)
{
    QHash<QString, Record> out;
    sql::Statement s(connection.requireHandle(),
                     "SELECT UID, HREF, ETAG, HASH, DUE, MACHINE, ACKNOWLEDGED FROM KELVORY_SYNC");
    while (s.step()) {
        Record r;
        r.uid = columnText(s.get(), 0);
        r.href = columnText(s.get(), 1);
        r.etag = columnText(s.get(), 2).toUtf8();
        r.hash = columnText(s.get(), 3).toUtf8();
        r.due = columnText(s.get(), 4);
        r.machine = columnText(s.get(), 5);
        r.acknowledged = sqlite3_column_int(s.get(), 6) != 0;
        out.insert(r.uid, r);
    }
    return out;
}

// Replaces the whole row of that UID: a field left at its default overwrites what was stored, so
// change a record starting from the one read.
void put(Connection& connection, const Record& r)
{
    sql::Statement s(connection.requireHandle(),
                     "INSERT OR REPLACE INTO KELVORY_SYNC (UID, HREF, ETAG, HASH, DUE, MACHINE, ACKNOWLEDGED) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?)");
    s.bind(1, r.uid);
    s.bind(2, r.href);
    s.bind(3, QString::fromUtf8(r.etag));
    s.bind(4, QString::fromUtf8(r.hash));
    s.bind(5, r.due);
    s.bind(6, r.machine);
    s.bind(7, qint64(r.acknowledged ? 1 : 0));
    s.step();
}

void drop(Connection& connection, const QString& uid)
{
    sql::Statement s(connection.requireHandle(), "DELETE FROM KELVORY_SYNC WHERE UID = ?");
    s.bind(1, uid);
    s.step();
}

QByteArray value(Connection& connection, const QString& key)
{
    sql::Statement s(connection.requireHandle(), "SELECT VALUE FROM KELVORY_SYNC_META WHERE NAME = ?");
    s.bind(1, key);
    // A missing name and a stored empty value both come back empty.
    return s.step() ? columnText(s.get(), 0).toUtf8() : QByteArray();
}

void setValue(Connection& connection, const QString& key, const QByteArray& value)
{
    sql::Statement s(connection.requireHandle(),
                     "INSERT OR REPLACE INTO KELVORY_SYNC_META (NAME, VALUE) VALUES (?, ?)");
    s.bind(1, key);
    // Stored as text, so a value has to be valid UTF-8 to come back unchanged.
    s.bind(2, QString::fromUtf8(value));
    s.step();
}

QString machineOf(Connection& connection, qint64 rowid)
{
    sqlite3* db = connection.requireHandle();
    // Both are checked first because the join names the table and the UID column, and could not be
    // prepared without them.
    if (!hasTable(db) || !EventUids::hasColumn(connection))
        return {};
    sql::Statement s(db, "SELECT s.MACHINE FROM QRD q JOIN KELVORY_SYNC s ON s.UID = CAST(q.UID AS TEXT) "
                         "WHERE q.rowid = ?");
    s.bind(1, rowid);
    return s.step() ? columnText(s.get(), 0) : QString();
}

} // namespace kelvory::sync::State
