#include "store/EventWrites.h"

#include "core/Exceptions.h"
#include "store/Connection.h"
#include "store/EventUids.h"
#include "store/Sql.h"

namespace kelvory {

namespace EventWrites {

namespace {

QByteArray quoted(const QString& column)
{
    return '"' + column.toLatin1() + '"';
}

// The columns a write may name: a repeating event written into a file made before REPEAT adds the column
// first; an empty REPEAT needs no column, so such a file stays as it was.
int columnsForWrite(sqlite3* db, const RowTexts& texts, const std::array<bool, kColumnCount>& changed)
{
    const int stored = sql::storedColumns(db);
    const int repeat = int(Column::REPEAT);
    if (stored > repeat || !changed[repeat] || texts[repeat].isEmpty())
        return stored;
    sql::addRepeatColumn(db);
    return kColumnCount;
}

std::optional<RowTexts> readRow(sqlite3* db, qint64 rowid, int columns)
{
    const QByteArray text = "SELECT " + sql::selectList(columns) + " FROM QRD WHERE rowid = ?";
    sql::Statement statement(db, text.constData());
    statement.bind(1, rowid);
    if (!statement.step())
        return std::nullopt;
    RowTexts out;
    for (int c = 0; c < kColumnCount; ++c) {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), c));
        out[c] = data ? QString::fromUtf8(data, sqlite3_column_bytes(statement.get(), c)) : QString();
    }
    return out;
}

} // namespace

qint64 insert(Connection& connection, const EventDraft& draft)
{
    sqlite3* db = connection.requireHandle();
    sql::WriteTransaction transaction(db);
    const int columns = columnsForWrite(db, draft.texts, draft.changed);
    QByteArray names;
    QByteArray marks;
    std::vector<int> set;
    for (int c = 0; c < columns; ++c) {
        if (!draft.changed[c])
            continue;
        names += (set.empty() ? "" : ", ") + quoted(columnNames()[c]);
        marks += set.empty() ? "?" : ", ?";
        set.push_back(c);
    }
    const QByteArray text = set.empty() ? QByteArray("INSERT INTO QRD DEFAULT VALUES")
                                        : "INSERT INTO QRD (" + names + ") VALUES (" + marks + ")";
    sql::Statement statement(db, text.constData());
    for (size_t i = 0; i < set.size(); ++i)
        statement.bind(int(i) + 1, draft.texts[set[i]]);
    statement.step();
    const qint64 rowid = sqlite3_last_insert_rowid(db);
    // An event has its identity from the moment it is made, where the file keeps identities.
    if (EventUids::hasColumn(connection)) {
        sql::Statement uid(db, "UPDATE QRD SET UID = ? WHERE rowid = ?");
        uid.bind(1, EventUids::newUid());
        uid.bind(2, rowid);
        uid.step();
    }
    transaction.commit();
    connection.noteWrite();
    return rowid;
}

Update update(Connection& connection, qint64 rowid, const RowTexts& asRead, const RowTexts& texts,
              const std::array<bool, kColumnCount>& changed)
{
    sqlite3* db = connection.requireHandle();
    sql::WriteTransaction transaction(db);
    const int columns = columnsForWrite(db, texts, changed);
    Update out;
    const std::optional<RowTexts> stored = readRow(db, rowid, columns);
    if (!stored) {
        out.result = Update::Result::Deleted;
        return out;
    }
    out.now = *stored;
    // A row id the engine gave again to a row written since names another event: none of its texts is one read.
    bool anyRead = false;
    bool anySame = false;
    for (int c = 0; c < columns; ++c) {
        if (asRead[c].isEmpty())
            continue;
        anyRead = true;
        anySame = anySame || (*stored)[c] == asRead[c];
    }
    if (anyRead && !anySame) {
        out.result = Update::Result::Deleted;
        return out;
    }
    std::vector<int> set;
    for (int c = 0; c < columns; ++c) {
        if (!changed[c])
            continue;
        set.push_back(c);
        // A column missing from an old file reads as empty, as it did when the edit began.
        if ((*stored)[c] != asRead[c])
            out.conflicts.push_back(Column(c));
    }
    if (!out.conflicts.empty()) {
        out.result = Update::Result::Conflict;
        return out;
    }
    if (set.empty())
        return out;
    QByteArray assignments;
    for (int c : set)
        assignments += (assignments.isEmpty() ? "" : ", ") + quoted(columnNames()[c]) + " = ?";
    const QByteArray text = "UPDATE QRD SET " + assignments + " WHERE rowid = ?";
    sql::Statement statement(db, text.constData());
    int index = 1;
    for (int c : set)
        statement.bind(index++, texts[c]);
    statement.bind(index, rowid);
    statement.step();
    out.now = readRow(db, rowid, columns).value_or(out.now);
    transaction.commit();
    connection.noteUpdated(rowid, out.now);
    return out;
}

Update update(Connection& connection, const EventDraft& draft)
{
    return update(connection, draft.rowid, draft.asRead, draft.texts, draft.changed);
}

bool remove(Connection& connection, qint64 rowid, const RowTexts& asRead)
{
    sqlite3* db = connection.requireHandle();
    sql::WriteTransaction transaction(db);
    const int columns = sql::storedColumns(db);
    QByteArray text = "DELETE FROM QRD WHERE rowid = ?";
    for (int c = 0; c < columns; ++c)
        text += " AND COALESCE(CAST(" + quoted(columnNames()[c]) + " AS TEXT),'') = ?";
    sql::Statement statement(db, text.constData());
    statement.bind(1, rowid);
    for (int c = 0; c < columns; ++c)
        statement.bind(c + 2, asRead[c]);
    statement.step();
    const bool deleted = sqlite3_changes(db) > 0;
    const bool gone = deleted || !readRow(db, rowid, columns);
    transaction.commit();
    if (deleted)
        connection.noteDeleted(rowid);
    return gone;
}

std::vector<QString> soundPathsDue(Connection& connection, const QString& date, const QString& minute)
{
    std::vector<QString> out;
    sqlite3* db = connection.requireHandle();
    sql::Statement statement(db, "SELECT COALESCE(CAST(SOUNDPATH AS TEXT),'') FROM QRD "
                                 "WHERE CAST(COMPLETIONDATE AS TEXT) = ? AND CAST(TIME AS TEXT) = ? ORDER BY rowid");
    statement.bind(1, date);
    statement.bind(2, minute);
    while (statement.step()) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        out.push_back(text ? QString::fromUtf8(text) : QString());
    }
    return out;
}

} // namespace EventWrites

} // namespace kelvory
