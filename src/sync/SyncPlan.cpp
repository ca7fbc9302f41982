// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "sync/SyncPlan.h"

#include <QSet>

#include <algorithm>

namespace kelvory::sync {

namespace {

// Decides what a sync has to do by comparing the record of the last sync, the row here and the
// server's listing, without performing anything. A content hash that differs from the record's
// means a change here, a differing ETag a change there. unknownResources() has to come first and
// its finds be merged, because plan() walks only records and rows and would send a row as new
// although the calendar already holds its UID. merge() then settles what a fetched event does to
// the row.
QHash<QString, QString> uidsByHref(const PlanInput& in)
{
    QHash<QString, QString> out;
    for (const Record& r : in.records)
        if (!r.href.isEmpty())
            out.insert(r.href, r.uid);
    return out;
}

template <typename Hash> QStringList sortedKeys(const Hash& hash)
{
    // QHash has no dependable order; sorting gives the same input the same sequence of actions.
    QStringList keys = hash.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace

QStringList unknownResources(const PlanInput& in)
{
    const QHash<QString, QString> known = uidsByHref(in);
    QStringList out;
    for (const QString& href : sortedKeys(in.server))
        if (!known.contains(href))
            out << href;
    return out;
}

Plan plan(const PlanInput& in)
{
    Plan out;
    int missing = 0;
    for (const Record& r : in.records) {
        const auto local = in.local.constFind(r.uid);
        if (r.hash.isEmpty() || local == in.local.constEnd())
            continue;
        ++out.synced;
        // A row changed here is sent again rather than deleted, so it does not count towards the
        // limit.
        if (!in.server.contains(r.href) && local->hash == r.hash)
            ++missing;
    }
    // Both limits must be passed: of 10 synced events 5 missing are followed (10 > 10 fails) and 6
    // are held, while 3 of 3 are still followed.
    const bool hold = !in.acceptDeletions && missing > kFewDeletions && missing * 2 > out.synced;
    if (hold)
        out.held = missing;

    for (const QString& uid : sortedKeys(in.records)) {
        const Record& record = in.records[uid];
        const auto local = in.local.constFind(uid);
        const auto there = in.server.constFind(record.href);
        const bool onServer = there != in.server.constEnd();
        const bool changedThere = onServer && *there != record.etag;
        const auto add = [&](Step step) { out.actions << Action{step, uid, record.href, onServer ? *there : ""}; };
        if (record.hash.isEmpty()) {
            // No row stands for it here: only a change there can bring it back.
            if (!onServer)
                add(Step::Forget);
            else if (changedThere)
                add(Step::Fetch);
            continue;
        }
        if (local == in.local.constEnd()) {
            if (!onServer) {
                add(Step::Forget);
            } else if (changedThere) {
                add(Step::Fetch);
            } else {
                // A once-event whose moment came went off here: it stays in the calendar, marked shown.
                const QDateTime due = QDateTime::fromString(record.due, kDueFormat);
                // A due equal to now counts as gone off; a due that does not parse leads to
                // DeleteThere.
                add(due.isValid() && due <= in.now ? Step::Acknowledge : Step::DeleteThere);
            }
            continue;
        }
        const bool changedHere = local->hash != record.hash;
        if (!onServer) {
            // Holding stops only the deletions here. A held event gets no action, so its row and
            // record stay for a later run to weigh again.
            if (changedHere)
                add(Step::Resend);
            else if (!hold)
                add(Step::DeleteHere);
            continue;
        }
        // A change there goes first even if the row changed too: sending would overwrite the
        // calendar's version, while a fetch lets merge() see both.
        if (changedThere)
            add(Step::Fetch);
        else if (changedHere || (record.machine != in.machine && in.ownIds.contains(record.machine)))
            add(Step::SendChange); // also: sent by an earlier version with /etc/machine-id in it
    }
    // Rows made here since the last sync.
    for (const QString& uid : sortedKeys(in.local)) {
        if (!in.records.contains(uid) && in.local[uid].canFallDue)
            out.actions << Action{Step::SendNew, uid, {}, {}};
    }
    return out;
}

Merge merge(const MergeInput& in)
{
    // A passed event is retired only when no row holds it; with a row here it goes through the
    // comparisons below.
    if (in.done || (in.passed && !in.hasLocal))
        return Merge::Retire;
    if (!in.hasLocal)
        return Merge::Insert;
    // Tested before the conflict, so the same edit made on both sides does not produce a second
    // row.
    if (in.localHash == in.incomingHash)
        return Merge::Same;
    if (in.localHash != in.recordHash && !in.recordHash.isEmpty())
        return Merge::KeepBoth;
    return Merge::Update;
}

} // namespace kelvory::sync
