// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "sync/SyncState.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

/// The decisions of a sync, apart from the network and the event file: what the records, the rows here and
/// the server's listing call for. The runner performs them.
namespace kelvory::sync {

/// A row here that holds a UID, as far as a decision needs it.
struct LocalState
{
    QByteArray hash;        ///< contentHash() of its texts
    bool canFallDue = true; ///< its date and time texts name a moment (a row that cannot is never sent)
};

struct PlanInput
{
    QHash<QString, Record> records;    ///< uid -> what the last sync left
    QHash<QString, LocalState> local;  ///< uid -> the row here
    QHash<QString, QByteArray> server; ///< href -> ETag, every resource the calendar has now
    QDateTime now;
    QString machine;    ///< the id this machine stamps with now
    QStringList ownIds; ///< every id it stamped with (earlier versions: /etc/machine-id)
    bool acceptDeletions = false;
};

enum class Step
{
    Fetch,       ///< the calendar's version is fetched and merged with the row here (or made a row)
    SendNew,     ///< the row is sent as a new resource
    SendChange,  ///< the row's change is sent over the calendar's version it was based on
    Resend,      ///< deleted in the calendar but changed here: sent again as new, and the user told
    DeleteHere,  ///< deleted in the calendar, unchanged here: deleted here
    DeleteThere, ///< deleted here: deleted in the calendar
    Acknowledge, ///< a once-event that went off here: its alarm is marked shown in the calendar
    Forget,      ///< gone on both sides: the record goes
};

struct Action
{
    Step step;
    QString uid;
    QString href;
    QByteArray etag; ///< the listed ETag of a Fetch
    friend bool operator==(const Action&, const Action&) = default;
};

struct Plan
{
    QList<Action> actions;
    int held = 0;   ///< deletions in the calendar not followed: too many of the synced events at once
    int synced = 0; ///< the synced events that have a row here
};

/// How many synced events the calendar may drop in one run before its deletions wait for the user.
inline constexpr int kFewDeletions = 3;

/// The first pass: resources of the calendar that no record knows, in listing order of their paths. They are
/// fetched and merged before anything else: one may be a row here that never synced (the same UID).
QStringList unknownResources(const PlanInput& in);

/// The second pass, once the unknown resources are merged: every record, then every row made here since.
/// Deletions in the calendar are held (not planned) when more than kFewDeletions and more than half of the
/// synced events would go, unless acceptDeletions.
Plan plan(const PlanInput& in);

/// What one fetched event does to the row here.
enum class Merge
{
    Retire,   ///< shown on another machine, or passed before it came: the row goes where unchanged here
    Same,     ///< both sides hold the same: only the record is written
    KeepBoth, ///< changed on both sides: the calendar's version stands in the row, this one's beside it
    Update,   ///< the calendar's version is written into the row
    Insert,   ///< a new row
};

struct MergeInput
{
    bool done = false;     ///< a once-event whose alarm another machine marked shown at or after its minute
    bool passed = false;   ///< a once-event whose minute lies before now
    bool hasLocal = false; ///< a row here holds its UID
    QByteArray localHash, recordHash, incomingHash;
};

Merge merge(const MergeInput& in);

} // namespace kelvory::sync
