// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "core/Exceptions.h"
#include "events/Recurrence.h"
#include "platform/RegionalFormats.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>

namespace kelvory {

class Connection;
class Cursor;

/// Events whose moment passed unseen: the start-up check, the marking and the deletion of the missed-events
/// dialog. An event is missed when its day is before today, or it is today at a time of day earlier than the
/// current minute; an event of a later day is never missed. A repeating event is never missed: deleting it would
/// delete its series, so the start-up check moves it on to its next occurrence instead.
namespace MissedEvents {

/// The due day read as a short-date text. Raises EConvertError "'<text>' is not a valid date".
QDate dueDay(const QString& date, const TimeFormats& formats, const QDate& today);
/// Part B: the due day is today and its time, read as a time of day, is earlier than the minute text (equal
/// minutes are not earlier). Both times are read whatever the day; raises EConvertError for one that is no time.
/// now, when valid, is the current moment: in the second pass of the repeated autumn hour, a minute of that
/// hour passed in its first pass already, so it is earlier too (it fires on its first pass only).
bool earlierToday(const QDate& day, const QString& time, const QString& minute, const TimeFormats& formats,
                  const QDate& today, const QDateTime& now = {});
/// Whether the wall-clock minute has a first pass (the repeated autumn hour) that lay before now.
bool passedInFirstPass(const QDate& day, const QTime& minute, const QDateTime& now);

/// The start-up check over the visible once-rows of the ListCursor, which it does not move (a row being entered
/// stays as it is). A record whose date or time cannot be read is reported once and the walk goes on; the
/// minute text is read only for records of today. True when at least one record is missed.
bool anyMissed(const Cursor& list, const QString& minute, const QDate& today, const TimeFormats& formats,
               const std::function<void(const Exception&)>& report, const QDateTime& now = {});

/// The mark command: "TRUE" into COMPLETE of every missed once-record of the file as it is now, each one guarded
/// write; marked() runs for each missed record (also one marked already). A record whose date or time cannot be
/// read is reported and the walk goes on; one that another program deleted or marked meanwhile is left as it is.
/// Returns how many records were missed and are marked now.
int markMissed(Connection& connection, const QString& minute, const QDate& today, const TimeFormats& formats,
               const std::function<void()>& marked, const std::function<void(const Exception&)>& report,
               const QDateTime& now = {});

/// The start-up catch-up: every repeating record whose moment passed before the current minute of now moves to
/// its next occurrence at or after that minute (one guarded write each); told() gets the alert text of the
/// occurrences that passed. A record whose date or time cannot be read, or which another program changed
/// meanwhile, is reported and stays as it is; the walk goes on. `why` chooses how the alert text tells it.
/// Returns how many records moved.
int moveMissedRepeats(Connection& connection, const QDateTime& now, const TimeFormats& formats,
                      const std::function<void(const QString&)>& told,
                      const std::function<void(const Exception&)>& report,
                      Recurrence::MissedWhile why = Recurrence::MissedWhile::NotRunning);

/// What a deletion of the marked records did.
struct DeleteOutcome
{
    int marked = 0;  ///< records whose COMPLETE was "TRUE"
    int deleted = 0; ///< of those, gone now
};

/// The delete command: deletes every record of the file whose COMPLETE is "TRUE" and no other; one another
/// program changed meanwhile stays. step() runs before each deletion.
DeleteOutcome deleteMarked(Connection& connection, const std::function<void()>& step);

} // namespace MissedEvents

} // namespace kelvory
