#pragma once

#include "platform/RegionalFormats.h"
#include "store/Snapshot.h"
#include "sync/SyncConfig.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

namespace kelvory::sync {

/// One sync of the event file with its calendar collection.
struct RunInput
{
    Config config;
    QString password;
    QString filePath = QStringLiteral("qrd.mdb");
    QString machine; ///< this machine's id (machineId())
    QDateTime now = QDateTime::currentDateTime();
    TimeFormats formats = TimeFormats::fromEnvironment();
    int busyTimeoutMs = 3000;
    int requestTimeoutMs = 30000;
    std::shared_ptr<const std::atomic_bool> stop; ///< set: the run ends after the request under way
};

struct RunResult
{
    bool ok = false;
    QString error;       ///< why the run stopped; what it did before stays done and recorded
    QStringList notices; ///< what the user is told once: kept conflicts, deletions not followed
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
