// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "events/AlertEvent.h"
#include "events/Recurrence.h"
#include "platform/RegionalFormats.h"
#include "store/Snapshot.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace kelvory {

class Connection;
class Cursor;

/// A repeating row whose occurrences passed unseen.
struct MissedOccurrences
{
    Recurrence::TextMove move; ///< where the row now stands, and the occurrences that passed
    QString alertText;         ///< "Subject: ... Time: <time>,<date>; ... missed while ..."
};

/// For the start-up check: nullopt for a once-row (the missed-events dialog's) and for a repeating row whose
/// moment is still to come. Raises EConvertError for a date or time that does not read.
std::optional<MissedOccurrences> missedOccurrences(const RowTexts& row, const QDateTime& now,
                                                   const TimeFormats& formats,
                                                   Recurrence::MissedWhile why = Recurrence::MissedWhile::NotRunning);

/// Moves the row to the occurrence of `move` through the store, where the file still holds the date and rule
/// read; raises EOleException for a row another program changed or deleted meanwhile.
void moveToOccurrence(Connection& connection, qint64 rowid, const RowTexts& row, const Recurrence::TextMove& move);
/// Moves the cursor's current row, read as `row`, to the occurrence of `move`: COMPLETIONDATE (and REPEAT where
/// its kept day changes) in one guarded write; a row another program changed meanwhile raises and stays.
void moveToOccurrence(Cursor& cursor, const RowTexts& row, const Recurrence::TextMove& move);

} // namespace kelvory
