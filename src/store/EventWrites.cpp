// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "store/EventWrites.h"

#include "core/Exceptions.h"
#include "store/Connection.h"
#include "store/EventUids.h"
#include "store/Schema.h"
#include "store/Sql.h"

namespace kelvory {

namespace EventWrites {

namespace {

// Compares a column's text form with a bound text; NULL reads as the empty text, as in the snapshot.
QByteArray textEquals(int column)
{
    return "COALESCE(CAST(" + schema::quoted(Column(column)) + " AS TEXT),'') = ?";
}

// The columns a write may name: a repeating event or a warning written into a file made before REPEAT or
// ADVANCE adds the columns first; an empty text needs no column, so such a file stays as it was.
int columnsForWrite(sqlite3* db, const RowTexts& texts, const std::array<bool, kColumnCount>& changed)
{
    // A column is in the file when its index is below this count: REPEAT comes right after the
    // required columns and ADVANCE after REPEAT.
    const int stored = schema::storedColumns(db);
    // Counts down so that the highest column with a text decides: texts for both REPEAT and
    // ADVANCE add both columns in one call, where counting up would stop at REPEAT.
    for (int c = kColumnCount - 1; c >= stored; --c) {
        if (changed[c] && !texts[c].isEmpty())
            return schema::addColumnsUpTo(db, Column(c));
    }
    // Changed columns at or past this count hold empty texts here; the callers loop only up to the
    // count and so leave them out of the statement.
    return stored;
}

// The row as the file holds it now, inside the write transaction that reads or changed it.
std::optional<RowTexts> readRow(sqlite3* db, qint64 rowid, int columns)
{
    const QByteArray text = "SELECT " + schema::selectList(columns) + " FROM QRD WHERE rowid = ?";
    sql::Statement statement(db, text.constData());
    statement.bind(1, rowid);
    if (!statement.step())
        return std::nullopt;
    RowTexts out;
    // Runs over all columns, not just the stored ones: selectList selects NULL for a missing one,
    // so the indexes stay the program's own.
    for (int c = 0; c < kColumnCount; ++c)
        out[c] = statement.text(c);
    return out;
}

// Tells a changed row from a missing one after a guarded write matched nothing. Asked inside that
// write's transaction, so no other program can come between the write and the answer.
bool rowExists(Connection& connection, qint64 rowid)
{
    sql::Statement statement(connection.statements(), "SELECT 1 FROM QRD WHERE rowid = ?");
    statement.bind(1, rowid);
    return statement.step();
}

} // namespace

qint64 insert(Connection& connection, const EventDraft& draft)
{
    sql::WriteTransaction transaction(connection);
    sqlite3* db = connection.requireHandle();
    const int columns = columnsForWrite(db, draft.texts, draft.changed);
    QByteArray names;
    QByteArray marks;
    // The column behind each mark, in order. With columns 0 and 2 changed, two marks are written
    // and set is {0, 2}, so the text of column 2 goes to parameter 2.
    std::vector<int> set;
    for (int c = 0; c < columns; ++c) {
        if (!draft.changed[c])
            continue;
        names += (set.empty() ? "" : ", ") + schema::quoted(Column(c));
        marks += set.empty() ? "?" : ", ?";
        set.push_back(c);
    }
    // SQL has no INSERT with an empty column list, so a draft with nothing changed needs the
    // DEFAULT VALUES form.
    const QByteArray text = set.empty() ? QByteArray("INSERT INTO QRD DEFAULT VALUES")
                                        : "INSERT INTO QRD (" + names + ") VALUES (" + marks + ")";
    sql::Statement statement(db, text.constData());
    for (size_t i = 0; i < set.size(); ++i)
        statement.bind(int(i) + 1, draft.texts[set[i]]);
    statement.step();
    // Taken before anything else is inserted on this connection, which would replace it; the UID
    // update and the caller both need it.
    const qint64 rowid = sqlite3_last_insert_rowid(db);
    // An event has its identity from the moment it is made, where the file keeps identities.
    if (EventUids::hasColumn(connection)) {
        sql::Statement uid(db, "UPDATE QRD SET UID = ? WHERE rowid = ?");
        uid.bind(1, EventUids::newUid());
        uid.bind(2, rowid);
        uid.step();
    }
    // Row and UID are kept together: an exception before this point leaves neither.
    transaction.commit();
    return rowid;
}

// Reads the row under the write lock, judges it and only then writes, so nothing changes between
// check and write. A return before the commit leaves the file as it was, and a column added by
// columnsForWrite is undone with it.
Update update(Connection& connection, qint64 rowid, const RowTexts& asRead, const RowTexts& texts,
              const std::array<bool, kColumnCount>& changed)
{
    sql::WriteTransaction transaction(connection);
    sqlite3* db = connection.requireHandle();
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
    // One equal text is enough to take the row for the event that was read. With "x" and "y" read,
    // a stored "x" and "z" goes on to the conflict check, while "p" and "q" counts as deleted.
    bool anySame = false;
    for (int c = 0; c < columns; ++c) {
        if (asRead[c].isEmpty())
            continue;
        anyRead = true;
        anySame = anySame || (*stored)[c] == asRead[c];
    }
    // A row read with nothing but empty texts offers nothing to compare, so it passes here and
    // only the conflict check guards it.
    if (anyRead && !anySame) {
        out.result = Update::Result::Deleted;
        return out;
    }
    // Goes through all changed columns without stopping at the first conflict, so the caller
    // learns of each one.
    std::vector<int> set;
    for (int c = 0; c < columns; ++c) {
        if (!changed[c])
            continue;
        set.push_back(c);
        // A column missing from an old file reads as empty, as it did when the edit began.
        if ((*stored)[c] != asRead[c])
            out.conflicts.push_back(Column(c));
    }
    // One conflict stops the whole update, also for the columns that had none; now already holds
    // the row to show beside the edit.
    if (!out.conflicts.empty()) {
        out.result = Update::Result::Conflict;
        return out;
    }
    if (set.empty())
        return out;
    QByteArray assignments;
    for (int c : set)
        assignments += (assignments.isEmpty() ? "" : ", ") + schema::quoted(Column(c)) + " = ?";
    const QByteArray text = "UPDATE QRD SET " + assignments + " WHERE rowid = ?";
    sql::Statement statement(db, text.constData());
    // Parameters follow the order of the marks: with two columns set, their texts are 1 and 2 and
    // the row id is 3.
    int index = 1;
    for (int c : set)
        statement.bind(index++, texts[c]);
    statement.bind(index, rowid);
    statement.step();
    // Read again before the commit, while the lock still keeps other programs out, so now is the
    // row as this write left it.
    out.now = readRow(db, rowid, columns).value_or(out.now);
    transaction.commit();
    return out;
}

Update update(Connection& connection, const EventDraft& draft)
{
    return update(connection, draft.rowid, draft.asRead, draft.texts, draft.changed);
}

// The comparison stands in the DELETE itself, so one statement both checks the texts and removes
// the row.
bool remove(Connection& connection, qint64 rowid, const RowTexts& asRead)
{
    sql::WriteTransaction transaction(connection);
    sqlite3* db = connection.requireHandle();
    const int columns = schema::storedColumns(db);
    QByteArray text = "DELETE FROM QRD WHERE rowid = ?";
    for (int c = 0; c < columns; ++c)
        text += " AND " + textEquals(c);
    sql::Statement statement(db, text.constData());
    statement.bind(1, rowid);
    // Parameter 1 is the row id, so the text of column c is parameter c + 2.
    for (int c = 0; c < columns; ++c)
        statement.bind(c + 2, asRead[c]);
    statement.step();
    const bool deleted = sqlite3_changes(db) > 0;
    // Looks for the row only when nothing was deleted: a missing row went earlier, a present one
    // differs in some text.
    const bool gone = deleted || !readRow(db, rowid, columns);
    transaction.commit();
    return gone;
}

// Stricter than update: the guard covers every stored column, so a change to a column this write
// leaves alone refuses it too.
Exact updateExact(Connection& connection, qint64 rowid, const Cells& asRead, const RowTexts& texts,
                  const std::array<bool, kColumnCount>& changed, RowTexts* written)
{
    sql::WriteTransaction transaction(connection);
    sqlite3* db = connection.requireHandle();
    const int columns = columnsForWrite(db, texts, changed);
    QByteArray assignments;
    QByteArray conditions;
    for (int c = 0; c < columns; ++c) {
        if (changed[c])
            assignments += (assignments.isEmpty() ? "" : ", ") + schema::quoted(Column(c)) + " = ?";
        conditions += " AND " + textEquals(c);
    }
    if (assignments.isEmpty()) {
        *written = readRow(db, rowid, columns).value_or(texts);
        return Exact::Written;
    }
    const QByteArray text = "UPDATE QRD SET " + assignments + " WHERE rowid = ?" + conditions;
    sql::Statement statement(db, text.constData());
    // The order must match the text: new texts, row id, then the cells read. With two columns
    // changed, the row id is parameter 3 and cell c is parameter c + 4.
    int index = 1;
    for (int c = 0; c < columns; ++c) {
        if (changed[c])
            statement.bind(index++, texts[c]);
    }
    statement.bind(index++, rowid);
    for (int c = 0; c < columns; ++c)
        statement.bindBytes(index++, asRead[c]);
    statement.step();
    // No row matched, so the transaction ends uncommitted; the only question left is whether the
    // row id still exists.
    if (sqlite3_changes(db) == 0)
        return rowExists(connection, rowid) ? Exact::Changed : Exact::Gone;
    *written = readRow(db, rowid, columns).value_or(texts);
    transaction.commit();
    return Exact::Written;
}

Exact removeExact(Connection& connection, qint64 rowid, const Cells& asRead)
{
    // Run for every fired row: its statements stay compiled.
    sql::WriteTransaction transaction(connection);
    // Counted at each call, because another program may add a column between two deletes.
    const int columns = schema::storedColumns(connection.statements());
    // Built once, one text for each possible column count: entry 0 compares the required columns,
    // entry 1 also REPEAT, entry 2 also ADVANCE.
    static const std::array<QByteArray, 3> texts = [] {
        std::array<QByteArray, 3> out;
        for (int i = 0; i < 3; ++i) {
            out[size_t(i)] = "DELETE FROM QRD WHERE rowid = ?";
            for (int c = 0; c < kRequiredColumnCount + i; ++c)
                out[size_t(i)] += " AND " + textEquals(c);
        }
        return out;
    }();
    sql::Statement statement(connection.statements(), texts[size_t(columns - kRequiredColumnCount)].constData());
    statement.bind(1, rowid);
    for (int c = 0; c < columns; ++c)
        statement.bindBytes(c + 2, asRead[c]);
    statement.step();
    const bool deleted = sqlite3_changes(connection.requireHandle()) > 0;
    if (!deleted)
        return rowExists(connection, rowid) ? Exact::Changed : Exact::Gone;
    transaction.commit();
    return Exact::Written;
}

Group::Group(Connection& connection) : m_transaction(std::make_unique<sql::WriteTransaction>(connection)) {}

// Defined here, where WriteTransaction is a complete type; the header only declares it, and
// unique_ptr needs the whole type to delete it.
Group::~Group() = default;

void Group::commit()
{
    m_transaction->commit();
}

std::array<bool, kColumnCount> differing(const RowTexts& stored, const RowTexts& incoming)
{
    std::array<bool, kColumnCount> out{};
    for (int c = 0; c < kColumnCount; ++c) {
        // They stay false, so an update made from this result neither writes them nor reports a
        // conflict in them.
        if (c == int(Column::DATE) || c == int(Column::RESOURCE))
            continue;
        out[c] = c == int(Column::COMPLETE) ? readsTrue(stored[c]) != readsTrue(incoming[c]) : stored[c] != incoming[c];
    }
    return out;
}

Upserted upsert(Connection& connection, const QString& uid, const RowTexts& texts, const RowTexts* stored,
                qint64 storedRowid, qint64* rowid)
{
    if (!stored) {
        // Encloses insert's own transaction and the UID write, so a new row is not kept without
        // the UID it came with.
        sql::WriteTransaction transaction(connection);
        // Where the file has the UID column, insert has already given the row a new UID; the set
        // below replaces it, and an empty uid leaves it standing.
        const qint64 made = insert(connection, EventDraft::fromTexts(texts));
        if (!uid.isEmpty())
            EventUids::set(connection, made, uid);
        transaction.commit();
        if (rowid)
            *rowid = made;
        return Upserted::Added;
    }
    // Filled in before the outcome is known, so the caller gets the id for Same and Changed too.
    if (rowid)
        *rowid = storedRowid;
    const std::array<bool, kColumnCount> changed = differing(*stored, texts);
    // Returns before update takes a write transaction, so an unchanged event costs no write lock.
    if (std::none_of(changed.begin(), changed.end(), [](bool c) { return c; }))
        return Upserted::Same;
    // Deleted and Conflict both come out as Changed: in either case nothing was written.
    return update(connection, storedRowid, *stored, texts, changed).result == Update::Result::Saved ? Upserted::Updated
                                                                                                    : Upserted::Changed;
}

} // namespace EventWrites

} // namespace kelvory
