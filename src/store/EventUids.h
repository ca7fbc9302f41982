// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "store/Snapshot.h"

#include <QHash>
#include <QString>

namespace kelvory {

class Connection;

/// The iCalendar UID of each event, kept in an optional column UID of QRD: an event's identity for export,
/// import and sync, for ever (a row id is never part of it). A file without the column works as before; the
/// first tool that needs UIDs (export, import, sync) adds it and gives every row one, and from then on every
/// row gets its UID when it is made.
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

/// A new UID, unique for ever.
QString newUid();

/// The UID export gave a row of that file without one, before UIDs were kept.
QString derived(const QString& filePath, qint64 rowid);

/// Gives every row without a UID one, adding the column first where the file has none. In a file that had no
/// column yet, a row's UID is the one export made of the file's path and the row id until now, so that events
/// exported before keep their identity; later rows get new ones.
void fillMissing(Connection& connection);

} // namespace EventUids

} // namespace kelvory
