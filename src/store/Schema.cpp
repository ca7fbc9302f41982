// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "store/Schema.h"

#include "core/Exceptions.h"
#include "store/Sql.h"

#include <QSet>

namespace kelvory::schema {

// Builds the SQL for the table QRD and finds out how much of it a file holds. Column names and
// order come from columnNames(), with the optional columns at the end, so a single count tells
// which ones are present. storedColumns gives that count, selectList turns it into a SELECT of
// fixed width, and addColumnsUpTo raises it before a write.
QByteArray createTable()
{
    QByteArray text = "CREATE TABLE QRD (";
    for (int c = 0; c < kColumnCount; ++c)
        text += (c ? ", " : "") + columnNames()[c].toLatin1() + " TEXT";
    return text + ")";
}

bool holdsTable(sqlite3* db)
{
    sql::Statement probe(db, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='QRD' COLLATE NOCASE");
    probe.step();
    return sqlite3_column_int(probe.get(), 0) != 0;
}

// Names are compared in upper case, so a file that spells its columns in lower case passes.
QString missingColumn(sqlite3* db)
{
    sql::Statement statement(db, "SELECT upper(name) FROM pragma_table_info('QRD')");
    QSet<QString> present;
    while (statement.step())
        present.insert(statement.text(0));
    for (int c = 0; c < kRequiredColumnCount; ++c) {
        if (!present.contains(columnNames()[c]))
            return columnNames()[c];
    }
    return {};
}

void check(sqlite3* db, const QString& path)
{
    // The table comes first: without it missingColumn would name the first column instead.
    if (!holdsTable(db))
        throw EOleException(QStringLiteral("The table 'QRD' does not exist in '%1'.").arg(path));
    if (const QString column = missingColumn(db); !column.isEmpty())
        throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(column));
}

namespace {

constexpr const char* kOptional = "SELECT upper(name) FROM pragma_table_info('QRD') WHERE upper(name) IN "
                                  "('REPEAT', 'ADVANCE')";

int columnsOf(sql::Statement& statement)
{
    bool repeat = false;
    bool advance = false;
    while (statement.step()) {
        const QString name = statement.text(0);
        repeat = repeat || name == QLatin1String("REPEAT");
        advance = advance || name == QLatin1String("ADVANCE");
    }
    // REPEAT decides first, because a count cannot express a gap: ADVANCE alone gives
    // kRequiredColumnCount.
    if (!repeat)
        return kRequiredColumnCount;
    return advance ? kColumnCount : kRepeatColumnCount;
}

} // namespace

int storedColumns(sqlite3* db)
{
    sql::Statement statement(db, kOptional);
    return columnsOf(statement);
}

int storedColumns(sql::StatementCache& cache)
{
    sql::Statement statement(cache, kOptional);
    return columnsOf(statement);
}

// SQLite may read a quoted name that matches no column as a plain text, so ask only for columns
// the file holds.
QByteArray quoted(Column column)
{
    return '"' + columnNames()[int(column)].toLatin1() + '"';
}

// NULL fills the place of a missing column, so column c is at index c whatever the file's age.
QByteArray selectList(int storedColumns)
{
    QByteArray text;
    for (int c = 0; c < kColumnCount; ++c)
        text += (c ? ", " : "") + (c < storedColumns ? quoted(Column(c)) : QByteArray("NULL"));
    return text;
}

// Does not look first, and SQLite refuses a name the table already has, so REPEAT must be known to
// be missing.
void addRepeatColumn(sqlite3* db)
{
    sql::exec(db, "ALTER TABLE QRD ADD COLUMN REPEAT TEXT");
}

int addColumnsUpTo(sqlite3* db, Column column)
{
    QSet<QString> present;
    {
        // The block ends this query before the first ALTER TABLE, so that it is not still reading
        // the schema while the schema changes.
        sql::Statement statement(db, "SELECT upper(name) FROM pragma_table_info('QRD')");
        while (statement.step())
            present.insert(statement.text(0));
    }
    for (int c = kRequiredColumnCount; c <= int(column) && c < kColumnCount; ++c) {
        if (!present.contains(columnNames()[c]))
            sql::exec(db, ("ALTER TABLE QRD ADD COLUMN " + columnNames()[c].toLatin1() + " TEXT").constData());
    }
    // Counted afresh, as the result can exceed the request: adding REPEAT to a file that had only
    // ADVANCE makes both count.
    return storedColumns(db);
}

} // namespace kelvory::schema
