#pragma once

#include "platform/Recurrence.h"
#include "platform/RegionalFormats.h"
#include "scheduler/AlertEvent.h"
#include "store/Snapshot.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace kelvory {

class Connection;
class Cursor;

/// Writes the once-row of a snoozed event: its subject, kind, path, sound, priority and notes, due at the
/// minute of `at`, in one guarded insert of its own (the windows' cursors and a pending row stay as they are).
/// Returns the new row's identity.
qint64 insertSnoozed(Connection& connection, const AlertEvent& event, const QDateTime& at, const TimeFormats& formats);

/// A repeating row whose occurrences passed while the program was not running.
struct MissedOccurrences
{
    Recurrence::TextMove move; ///< where the row now stands, and the occurrences that passed
    QString alertText;         ///< "Subject: ... Time: <time>,<date>; ... missed while Kelvory was not running"
};

/// For the start-up check: nullopt for a once-row (the missed-events dialog's) and for a repeating row whose
/// moment is still to come. Raises EConvertError for a date or time that does not read.
std::optional<MissedOccurrences> missedOccurrences(const RowTexts& row, const QDateTime& now,
                                                   const TimeFormats& formats);

/// Moves the cursor's current row, read as `row`, to the occurrence of `move`: COMPLETIONDATE (and REPEAT where
/// its kept day changes) in one guarded write; a row another program changed meanwhile raises and stays.
void moveToOccurrence(Cursor& cursor, const RowTexts& row, const Recurrence::TextMove& move);

} // namespace kelvory
