// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "store/EventRecord.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

namespace kelvory::sql {
class StatementCache;
}

/// The table QRD as the program makes and reads it: the one definition kelvory-init creates a file with and
/// every read and write checks a file against.
namespace kelvory::schema {

/// The statement that makes QRD in a new file: every column the program keeps, all texts.
QByteArray createTable();

/// Whether the file holds a table QRD; reading the schema proves the file is a database.
bool holdsTable(sqlite3* db);

/// The first column every file has that the file's QRD lacks, or an empty text; the table itself missing
/// makes no column there, which names the first.
QString missingColumn(sqlite3* db);

/// Raises the error a read of the file meets: "The table 'QRD' does not exist in 'path'." or
/// "Field 'X' not found" (EDatabaseError, as a cursor names it).
void check(sqlite3* db, const QString& path);

/// How many of the program's columns the file's QRD holds: kColumnCount, kRepeatColumnCount for a file made
/// before ADVANCE, or kRequiredColumnCount for a file made before REPEAT (an ADVANCE without REPEAT, which only
/// another program makes, is not read).
int storedColumns(sqlite3* db);
int storedColumns(sql::StatementCache& cache);
/// The columns of QRD for a SELECT, in the program's order; a column the file lacks reads as NULL.
QByteArray selectList(int storedColumns);
/// A column's name quoted for a statement.
QByteArray quoted(Column column);
/// Adds REPEAT to a file without it; call inside the write transaction that first needs it.
void addRepeatColumn(sqlite3* db);
/// Adds the optional columns up to `column` (REPEAT, ADVANCE) that the file lacks, inside the write transaction
/// that first needs them; returns how many of the program's columns the file holds afterwards.
int addColumnsUpTo(sqlite3* db, Column column);

} // namespace kelvory::schema
