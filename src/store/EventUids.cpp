// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "store/EventUids.h"

#include "store/Connection.h"
#include "store/Schema.h"
#include "store/Sql.h"

#include <QUuid>

#include <vector>

namespace kelvory::EventUids {

namespace {

// Keeps a UID text for rows of QRD, in a column the table may lack. The readers return an empty
// result without that column, while the writers add it in the same transaction as the values they
// store. New uids are either random or computed from the file path and rowid.
QString columnText(sqlite3_stmt* statement, int column)
{
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The byte count keeps text after an embedded NUL; an SQL NULL becomes a null QString.
    return data ? QString::fromUtf8(data, sqlite3_column_bytes(statement, column)) : QString();
}

} // namespace

// Looks the column up in the table's current definition, ignoring case, so a column added earlier
// in the same transaction is found.
bool hasColumn(Connection& connection)
{
    sql::Statement statement(connection.requireHandle(),
                             "SELECT 1 FROM pragma_table_info('QRD') WHERE upper(name) = 'UID'");
    return statement.step();
}

QHash<QString, Known> rowsByUid(Connection& connection)
{
    QHash<QString, Known> out;
    if (!hasColumn(connection))
        return out;
    sqlite3* db = connection.requireHandle();
    const QByteArray text = "SELECT rowid, CAST(UID AS TEXT), " + schema::selectList(schema::storedColumns(db)) +
                            " FROM QRD WHERE COALESCE(CAST(UID AS TEXT),'') <> '' ORDER BY rowid";
    sql::Statement statement(db, text.constData());
    while (statement.step()) {
        const QString uid = columnText(statement.get(), 1);
        // Rows arrive in rowid order, so when several share a uid, the lowest rowid keeps it.
        if (out.contains(uid))
            continue;
        Known known;
        known.rowid = sqlite3_column_int64(statement.get(), 0);
        // The rowid and UID take result columns 0 and 1, so SUBJECT is read from 2 and ADVANCE
        // from 14.
        for (int c = 0; c < kColumnCount; ++c)
            known.texts[c] = columnText(statement.get(), c + 2);
        out.insert(uid, known);
    }
    return out;
}

// Keyed by rowid, so rows sharing a uid all appear; rows with a NULL or empty one are left out.
QHash<qint64, QString> uidsByRow(Connection& connection)
{
    QHash<qint64, QString> out;
    if (!hasColumn(connection))
        return out;
    sql::Statement statement(connection.requireHandle(),
                             "SELECT rowid, CAST(UID AS TEXT) FROM QRD WHERE COALESCE(CAST(UID AS TEXT),'') <> ''");
    while (statement.step())
        out.insert(sqlite3_column_int64(statement.get(), 0), columnText(statement.get(), 1));
    return out;
}

void set(Connection& connection, qint64 rowid, const QString& uid)
{
    sqlite3* db = connection.requireHandle();
    sql::WriteTransaction transaction(connection);
    if (!hasColumn(connection))
        sql::exec(db, "ALTER TABLE QRD ADD COLUMN UID TEXT");
    sql::Statement statement(db, "UPDATE QRD SET UID = ? WHERE rowid = ?");
    statement.bind(1, uid);
    statement.bind(2, rowid);
    // A rowid that matches no row updates nothing and raises no error here.
    statement.step();
    transaction.commit();
}

QString newUid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("@kelvory");
}

// A version 5 UUID is a hash of its name, so the same path and rowid give the same uid again;
// changing the path, the rowid or the namespace constant gives another.
QString derived(const QString& filePath, qint64 rowid)
{
    static const QUuid space = QUuid::fromString(QStringLiteral("{6b1f0f4e-8a57-4c8e-9d0f-4b656c766f72}"));
    return QUuid::createUuidV5(space, QStringLiteral("%1#%2").arg(filePath).arg(rowid)).toString(QUuid::WithoutBraces) +
           QStringLiteral("@kelvory");
}

void fillMissing(Connection& connection)
{
    sqlite3* db = connection.requireHandle();
    sql::WriteTransaction transaction(connection);
    const bool first = !hasColumn(connection);
    if (first)
        sql::exec(db, "ALTER TABLE QRD ADD COLUMN UID TEXT");
    // The rowids are collected first, so the SELECT has ended before the updates change the column
    // it filters on.
    std::vector<qint64> rows;
    {
        sql::Statement missing(db, "SELECT rowid FROM QRD WHERE COALESCE(CAST(UID AS TEXT),'') = ''");
        while (missing.step())
            rows.push_back(sqlite3_column_int64(missing.get(), 0));
    }
    sql::Statement write(db, "UPDATE QRD SET UID = ? WHERE rowid = ?");
    for (qint64 rowid : rows) {
        // When the column was just added, every row gets its repeatable uid; later gaps get random
        // ones, even if a rowid is used again.
        write.bind(1, first ? derived(connection.path(), rowid) : newUid());
        write.bind(2, rowid);
        write.step();
        // SQLite refuses new bindings on a stepped statement until it is reset.
        sqlite3_reset(write.get());
    }
    transaction.commit();
}

} // namespace kelvory::EventUids
