// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "core/Clock.h"
#include "platform/RegionalFormats.h"
#include "store/Snapshot.h"
#include "sync/CalDav.h"
#include "sync/SyncConfig.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

namespace kelvory::sync {

/// One sync of the event file with its calendar collection.
struct RunInput
{
    Config config;
    QString password;
    QString filePath = QStringLiteral("qrd.mdb");
    QString machine;              ///< the id this machine stamps what it sends with (machineId()): information only
    QStringList ownIds;           ///< every id this machine stamped with (ownMachineIds()); machine when empty
    bool acceptDeletions = false; ///< deletions in the calendar are followed here even when they are many
    const Clock* clock = &programClock(); ///< read once, as the run begins
    TimeFormats formats = TimeFormats::fromEnvironment();
    int busyTimeoutMs = 3000;
    int requestTimeoutMs = 30000;                 ///< a request gives up when no byte came for that long
    int requestLimitMs = kRequestLimitMs;         ///< or when it took that long in all
    std::shared_ptr<const std::atomic_bool> stop; ///< set: the run ends after the request under way
    /// Called after each request that changed the server, before its record is written (tests cut a run off
    /// there); unset in use.
    std::function<void()> afterServerWrite;
};

struct RunResult
{
    bool ok = false;
    QString error;       ///< why the run stopped; what it did before stays done and recorded
    QStringList notices; ///< what the user is told once: kept conflicts, deletions not followed
    QStringList skipped; ///< the calendar's events not brought in, each with its summary and why
    int held = 0;        ///< deletions in the calendar not followed here: too many at once
    int sent = 0, received = 0, deletedHere = 0, deletedThere = 0, acknowledged = 0, conflicts = 0;
    QString summary() const;
};

/// Runs the whole sync in the calling thread, waiting for each request: kelvory-ctl calls it directly, the
/// program from a thread of its own. Each step (one resource sent, fetched or deleted, and its record) is
/// complete on both sides before the next begins, and a step found done already is not done twice: a run
/// cut off anywhere is finished by the next one.
RunResult runOnce(const RunInput& input);

/// The content of a row that a sync compares: the texts that travel, without a series' date, which each
/// machine moves by itself.
QByteArray contentHash(const RowTexts& texts);

} // namespace kelvory::sync
