#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace kelvory {
class Connection;
}

namespace kelvory::sync {

/// What the last sync left of one event, in the table KELVORY_SYNC of the event file (a table of its own:
/// QRD keeps its shape, and a program that knows nothing of syncing never reads it). Written in the same
/// transaction as the row it stands for, so the row and its record never disagree.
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

/// The machine that made the row's event, where a sync brought it; empty otherwise (made here, or never
/// synced). Reads nothing when the file has no sync table.
QString machineOf(Connection& connection, qint64 rowid);

} // namespace State

} // namespace kelvory::sync
