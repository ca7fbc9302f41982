#pragma once

#include "store/Snapshot.h"

#include <QHash>
#include <QString>

namespace kelvory {

class Connection;

/// The iCalendar UID of imported events, kept in an optional column UID of QRD. The program itself never
/// reads it: a file without the column works as before, and the column is added by the first import that
/// writes a UID.
namespace EventUids {

/// Whether the file's QRD has UID.
bool hasColumn(Connection& connection);

/// A row that holds a UID, as the file holds it now.
struct Known
{
    qint64 rowid = -1;
    RowTexts texts{};
};

/// The row of each non-empty UID, the first row where two rows hold the same; empty without the column.
/// Reads inside the caller's transaction, if one is open.
QHash<QString, Known> rowsByUid(Connection& connection);

/// The UID of each row that has one; empty without the column.
QHash<qint64, QString> uidsByRow(Connection& connection);

/// Writes the row's UID, adding the column first where the file has none. Call inside the write transaction
/// that wrote the row.
void set(Connection& connection, qint64 rowid, const QString& uid);

} // namespace EventUids

} // namespace kelvory
