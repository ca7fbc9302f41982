// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "sync/SyncState.h"

#include "events/EventKinds.h"
#include "store/Connection.h"
#include "store/EventUids.h"
#include "store/Sql.h"

#include <QUrl>

#include <array>
#include <optional>
#include <vector>

namespace kelvory::sync::State {

namespace {

// SQL NULL comes back as a null QString. The text is asked for before the byte count because
// sqlite3_column_bytes() then gives the length of that UTF-8 form, and passing the length keeps
// any embedded NUL.
QString columnText(sqlite3_stmt* statement, int column)
{
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return data ? QString::fromUtf8(data, sqlite3_column_bytes(statement, column)) : QString();
}

// Lets actionAllowed() work on an event file where prepare() has not run: selecting from a table
// that does not exist would fail instead of finding no row.
bool hasTable(sqlite3* db)
{
    sql::Statement statement(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'KELVORY_SYNC'");
    return statement.step();
}

} // namespace

// Both statements do nothing when the tables exist, so each run can repeat them. It has to come
// before records(), put(), drop() and the value functions, which use the tables without checking
// for them.
void prepare(Connection& connection)
{
    sqlite3* db = connection.requireHandle();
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

// Replaces the whole row of r.uid, so the caller passes a complete record: a field left empty
// wipes what was stored there.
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

// Leaves the row in KELVORY_ACTIONS alone: an event dropped here and then sent again keeps the
// action recorded for it.
void drop(Connection& connection, const QString& uid)
{
    sql::Statement s(connection.requireHandle(), "DELETE FROM KELVORY_SYNC WHERE UID = ?");
    s.bind(1, uid);
    s.step();
}

// A name never stored and one stored empty both give an empty result, so callers can clear a value
// by storing an empty one.
QByteArray value(Connection& connection, const QString& key)
{
    sql::Statement s(connection.requireHandle(), "SELECT VALUE FROM KELVORY_SYNC_META WHERE NAME = ?");
    s.bind(1, key);
    return s.step() ? columnText(s.get(), 0).toUtf8() : QByteArray();
}

void setValue(Connection& connection, const QString& key, const QByteArray& value)
{
    sql::Statement s(connection.requireHandle(),
                     "INSERT OR REPLACE INTO KELVORY_SYNC_META (NAME, VALUE) VALUES (?, ?)");
    s.bind(1, key);
    s.bind(2, QString::fromUtf8(value));
    s.step();
}

namespace {

bool hasActions(sqlite3* db)
{
    sql::Statement statement(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'KELVORY_ACTIONS'");
    return statement.step();
}

// Called on each recordAction() as well as by migrateActions(), since prepare() does not make this
// table.
void createActions(sqlite3* db)
{
    sql::exec(db, "CREATE TABLE IF NOT EXISTS KELVORY_ACTIONS (UID TEXT PRIMARY KEY, KIND TEXT, PATH TEXT)");
}

QString uidOf(Connection& connection, qint64 rowid)
{
    // The UID column may not be there yet; naming it in the SELECT would then fail, so such a row
    // counts as having no UID.
    if (!EventUids::hasColumn(connection))
        return {};
    sql::Statement s(connection.requireHandle(), "SELECT CAST(UID AS TEXT) FROM QRD WHERE rowid = ?");
    s.bind(1, rowid);
    return s.step() ? columnText(s.get(), 0) : QString();
}

/// The action recorded for uid: kind and path, or nothing.
std::optional<std::pair<QString, QString>> recordedAction(sqlite3* db, const QString& uid)
{
    if (!hasActions(db))
        return std::nullopt;
    sql::Statement s(db, "SELECT KIND, PATH FROM KELVORY_ACTIONS WHERE UID = ?");
    s.bind(1, uid);
    if (!s.step())
        return std::nullopt;
    // A pair of empty texts is not the same as nullopt: it says that an action was recorded and
    // that this machine gave none.
    return std::pair{columnText(s.get(), 0), columnText(s.get(), 1)};
}

void recordAction(sqlite3* db, const QString& uid, const QString& kind, const QString& path)
{
    createActions(db);
    sql::Statement s(db, "INSERT OR REPLACE INTO KELVORY_ACTIONS (UID, KIND, PATH) VALUES (?, ?, ?)");
    s.bind(1, uid);
    s.bind(2, kind);
    s.bind(3, path);
    s.step();
}

} // namespace

// True when the row's action may run only if this machine gave it. An unknown kind or one without
// an action needs no authority, and neither does a website with an http or https address and a
// host; a website row holding a file path does.
bool actionNeedsAuthority(const RowTexts& texts)
{
    const EventKindInfo* kind = findKind(texts[int(Column::EVENT)]);
    if (!kind || kind->action == KindAction::None)
        return false;
    if (kind->action != KindAction::OpenWebsite)
        return true;
    // A web address opens in the browser; anything else (a file, a program, another scheme) is the user's.
    const QUrl url(texts[int(Column::EVENTPATH)].trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return !(url.isValid() && !url.host().isEmpty() &&
             (scheme == QLatin1String("http") || scheme == QLatin1String("https")));
}

// The recorded action decides first, then the stamp of the sync record; a row that has neither is
// taken as made here and allowed.
bool actionAllowed(Connection& connection, qint64 rowid, const RowTexts& texts, const QStringList& ownIds)
{
    if (!actionNeedsAuthority(texts))
        return true;
    const QString uid = uidOf(connection, rowid);
    if (uid.isEmpty())
        return true;
    sqlite3* db = connection.requireHandle();
    if (const auto action = recordedAction(db, uid))
        return action->first == texts[int(Column::EVENT)] && action->second == texts[int(Column::EVENTPATH)];
    if (!hasTable(db))
        return true;
    // A record from before the table of actions: its stamp decides until the next sync records the action.
    sql::Statement s(db, "SELECT MACHINE FROM KELVORY_SYNC WHERE UID = ?");
    s.bind(1, uid);
    if (!s.step())
        return true;
    return ownIds.contains(columnText(s.get(), 0));
}

// Called with the texts the row had before a sync overwrites it. The first recording stands: later
// calls with texts change nothing, so what the calendar sends never becomes the action given here.
void keepAction(Connection& connection, const QString& uid, const RowTexts* before)
{
    sqlite3* db = connection.requireHandle();
    // A row the calendar makes here has no action of this machine's, whatever was recorded before.
    if (!before) {
        // Overwrites even an existing entry, unlike the path below, so a UID that comes back from
        // the calendar does not regain its old action.
        recordAction(db, uid, {}, {});
        return;
    }
    if (!recordedAction(db, uid))
        recordAction(db, uid, (*before)[int(Column::EVENT)], (*before)[int(Column::EVENTPATH)]);
}

// Makes the row's present kind and path the recorded action, read from QRD itself, so the row must
// be written first. Without an earlier entry it does nothing, and actionAllowed() goes on deciding
// by the sync record.
void takeAction(Connection& connection, qint64 rowid)
{
    const QString uid = uidOf(connection, rowid);
    sqlite3* db = connection.requireHandle();
    if (uid.isEmpty() || !hasActions(db) || !recordedAction(db, uid))
        return;
    sql::Statement s(db, "SELECT EVENT, EVENTPATH FROM QRD WHERE rowid = ?");
    s.bind(1, rowid);
    if (s.step())
        recordAction(db, uid, columnText(s.get(), 0), columnText(s.get(), 1));
}

// The copy gets the source's recorded action even where that differs from its own texts, so
// copying a refused row yields a refused copy. The given texts count only when nothing was
// recorded.
void copyAction(Connection& connection, const QString& from, const QString& uid, const RowTexts& texts)
{
    sqlite3* db = connection.requireHandle();
    if (const auto action = recordedAction(db, from))
        recordAction(db, uid, action->first, action->second);
    else
        recordAction(db, uid, texts[int(Column::EVENT)], texts[int(Column::EVENTPATH)]);
}

// Needs the tables of prepare(), as it joins KELVORY_SYNC. Events that have an entry already are
// passed over, so running it at each sync is harmless.
void migrateActions(Connection& connection, const QStringList& ownIds)
{
    sqlite3* db = connection.requireHandle();
    createActions(db);
    if (!EventUids::hasColumn(connection))
        return;
    sql::Statement records(db, "SELECT s.UID, s.MACHINE, q.EVENT, q.EVENTPATH FROM KELVORY_SYNC s "
                               "JOIN QRD q ON CAST(q.UID AS TEXT) = s.UID "
                               "WHERE NOT EXISTS (SELECT 1 FROM KELVORY_ACTIONS a WHERE a.UID = s.UID)");
    // Gathered first and written after the loop, because recordAction() changes the very table the
    // running SELECT tests in NOT EXISTS.
    std::vector<std::array<QString, 3>> found;
    while (records.step()) {
        // A row stamped by one of this machine's ids keeps its present action; any other stamp, an
        // empty one included, records empty texts, which a kind and path from elsewhere do not
        // match.
        const bool own = ownIds.contains(columnText(records.get(), 1));
        found.push_back({columnText(records.get(), 0), own ? columnText(records.get(), 2) : QString(),
                         own ? columnText(records.get(), 3) : QString()});
    }
    for (const auto& [uid, kind, path] : found)
        recordAction(db, uid, kind, path);
    // An event gone from here and from the records is a new one should it come back.
    sql::exec(db, "DELETE FROM KELVORY_ACTIONS WHERE NOT EXISTS "
                  "(SELECT 1 FROM QRD q WHERE CAST(q.UID AS TEXT) = KELVORY_ACTIONS.UID) AND NOT EXISTS "
                  "(SELECT 1 FROM KELVORY_SYNC s WHERE s.UID = KELVORY_ACTIONS.UID)");
}

} // namespace kelvory::sync::State
