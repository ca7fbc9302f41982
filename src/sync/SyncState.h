// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "store/Snapshot.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace kelvory {
class Connection;
}

namespace kelvory::sync {

/// What the last sync left of one event, in the table KELVORY_SYNC of the event file (a table of its own:
/// QRD keeps its shape, and a program that knows nothing of syncing never reads it). Written in the same
/// transaction as the row it stands for, so the row and its record never disagree.
/// How Record::due writes a once-event's moment.
inline const QString kDueFormat = QStringLiteral("yyyy-MM-ddTHH:mm");

struct Record
{
    QString uid;
    QString href;              ///< the resource's path on the server
    QByteArray etag;           ///< the ETag it had when last seen or sent
    QByteArray hash;           ///< the row's content when last synced; empty: no row here stands for it (passed, done)
    QString due;               ///< a once-event's moment as YYYY-MM-DDTHH:MM; empty for a series
    QString machine;           ///< the machine whose actions it runs
    bool acknowledged = false; ///< its alarm was marked shown on the server
};

namespace State {

/// Creates the tables where the file has none.
void prepare(Connection& connection);
QHash<QString, Record> records(Connection& connection);
void put(Connection& connection, const Record& record);
void drop(Connection& connection, const QString& uid);
QByteArray value(Connection& connection, const QString& key);
void setValue(Connection& connection, const QString& key, const QByteArray& value);

/// What an event does on this computer is decided here, never by the calendar. The table KELVORY_ACTIONS
/// holds, for each synced event, the action (kind and path) this machine gave it; an event the calendar
/// brought holds an empty one. An action runs only while the row's kind and path are exactly those.

/// Whether the row's action is one a calendar must not choose: Run Program, Kill Program, Download, Shutdown,
/// Restart, and Open Website for anything but an http(s) address.
bool actionNeedsAuthority(const RowTexts& texts);

/// Whether this computer lets the row perform its action. A row that no sync ever touched (no UID, or a UID
/// with neither a record nor an action of its own) runs as it always did. ownIds: the ids this machine stamps
/// or stamped events with; they decide only for records older than the table of actions.
bool actionAllowed(Connection& connection, qint64 rowid, const RowTexts& texts, const QStringList& ownIds);

/// Before the sync writes the calendar's version of uid into a row: the action the row had here stays this
/// machine's one, where the event has none recorded yet; a new row (before nullptr) has none.
void keepAction(Connection& connection, const QString& uid, const RowTexts* before);

/// The user saved the row here (the wizard): its action now is this machine's, where it is a synced one.
void takeAction(Connection& connection, qint64 rowid);

/// Gives uid the action recorded for from (a copy kept beside it), or kind and path when from has none.
void copyAction(Connection& connection, const QString& from, const QString& uid, const RowTexts& texts);

/// Records an action for every record that has none yet (files synced before the table existed): the row's
/// own where the record names one of ownIds, none otherwise. Also forgets the actions of UIDs no row holds.
void migrateActions(Connection& connection, const QStringList& ownIds);

} // namespace State

} // namespace kelvory::sync
