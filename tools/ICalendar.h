#pragma once

#include "events/Recurrence.h"
#include "store/Snapshot.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <vector>

/// Events to and from iCalendar (RFC 5545) through libical: the mapping alone, without the event file.
namespace kelvory::ical {

/// The minute an all-day event (a DATE without a time) reminds at when it has no alarm of its own.
inline const QTime kAllDayMinute(9, 0);

/// One row going out.
struct OutEvent
{
    QString uid;
    RowTexts texts{};
    QDate date;                ///< the row's day, read from its texts
    QTime minute;              ///< the row's minute, read from its texts
    Recurrence::Series series; ///< its REPEAT read (Once for a text that is no rule)
};

/// The calendar of these events. zoneId names the user's time zone ("Europe/Berlin"): DTSTART carries it as
/// TZID with its VTIMEZONE; empty or unknown to libical, DTSTART is floating local time. stamp is DTSTAMP.
QByteArray write(const std::vector<OutEvent>& events, const QByteArray& zoneId, const QDateTime& stamp);

/// One VEVENT or VTODO read.
struct InEvent
{
    int line = 0;              ///< the line of its BEGIN
    QString type;              ///< VEVENT or VTODO
    QString uid;               ///< empty when it has none
    QString summary;           ///< SUMMARY
    QString notes;             ///< DESCRIPTION
    QString priority;          ///< "0" to "4", or empty
    QString kind;              ///< X-KELVORY-KIND, or empty
    QString path;              ///< X-KELVORY-PATH
    QString sound;             ///< X-KELVORY-SOUND
    bool refused = false;      ///< X-KELVORY-REFUSED:TRUE
    QDateTime minute;          ///< the reminder's moment in local wall-clock time, seconds dropped
    Recurrence::Series series; ///< the rule it repeats by (Once for none)
    QString unsupported;       ///< why its repetition is none Kelvory has (then series is Once); else empty
    QString problem;           ///< why it cannot be imported at all (no start, due or alarm); else empty
    QStringList notices;       ///< what was taken in a way worth telling (a zone unknown, no UID)
};

struct Reading
{
    QString error; ///< empty when the file reads; else what is wrong
    int errorLine = 0;
    std::vector<InEvent> events;
    bool ok() const { return error.isEmpty(); }
};

/// Reads a calendar stream (one or several VCALENDARs). Times are converted into the process's local time
/// zone; all-day events without an alarm remind at kAllDayMinute.
Reading read(const QByteArray& data);

/// RFC 5545's 1 (highest) to 9 (lowest) for a PRIORITY text 0 (lowest) to 4 (highest); 0 (none) otherwise.
int toIcalPriority(const QString& priority);
/// The other way: 1-2 -> 4, 3-4 -> 3, 5 -> 2, 6-7 -> 1, 8-9 -> 0; 0 or out of range -> empty.
QString fromIcalPriority(int priority);

} // namespace kelvory::ical
