#pragma once

#include "core/Exceptions.h"
#include "platform/RegionalFormats.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>

namespace kelvory {

class ClockTexts;
class Cursor;

/// Events whose moment passed unseen: the start-up check, the marking and the deletion of the missed-events
/// dialog. An event is missed when its day is before today, or it is today at a time of day earlier than the
/// current minute; an event of a later day is never missed. A repeating event is never missed: deleting it would
/// delete its series, so the start-up check moves it on to its next occurrence instead.
namespace MissedEvents {

/// The day the clock's minute text belongs to (the last tick's, or now before the first tick).
QDate today(const ClockTexts& clock);

/// The due day read as a short-date text. Raises EConvertError "'<text>' is not a valid date".
QDate dueDay(const QString& date, const TimeFormats& formats, const QDate& today);
/// Part B: the due day is today and its time, read as a time of day, is earlier than the minute text (equal
/// minutes are not earlier). Both times are read whatever the day; raises EConvertError for one that is no time.
bool earlierToday(const QDate& day, const QString& time, const QString& minute, const TimeFormats& formats,
                  const QDate& today);

/// The start-up check over the visible once-rows of the ListCursor, which it does not move (a row being entered
/// stays as it is). A record whose date or time cannot be read is reported once and the walk goes on; the
/// minute text is read only for records of today. True when at least one record is missed.
bool anyMissed(const Cursor& list, const QString& minute, const QDate& today, const TimeFormats& formats,
               const std::function<void(const Exception&)>& report);

/// The mark command on a cursor of its own: "TRUE" into COMPLETE of every missed once-record, in order; marked()
/// runs for each. An unreadable date or time stops it at that record, the records before it stay marked.
void markMissed(Cursor& cursor, const QString& minute, const QDate& today, const TimeFormats& formats,
                const std::function<void()>& marked);

/// The start-up catch-up on a cursor of its own: every repeating record whose moment passed before the current
/// minute of now moves to its next occurrence at or after that minute (one guarded write each); told() gets the
/// alert text of the occurrences that passed. A record whose date or time cannot be read, or which another
/// program changed meanwhile, is reported and stays as it is; the walk goes on. Returns how many records moved.
int moveMissedRepeats(Cursor& cursor, const QDateTime& now, const TimeFormats& formats,
                      const std::function<void(const QString&)>& told,
                      const std::function<void(const Exception&)>& report);

/// The delete command: deletes every record whose COMPLETE is "TRUE" and no other, at most as many as the
/// cursor held; step() runs before each search.
void deleteMarked(Cursor& cursor, const std::function<void()>& step);

} // namespace MissedEvents

} // namespace kelvory
