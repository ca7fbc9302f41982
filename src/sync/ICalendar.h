// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "events/Recurrence.h"
#include "platform/RegionalFormats.h"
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
    Recurrence::Series series; ///< its REPEAT read as a word (Once for a rule: the RRULE comes from texts)
    QString machine;           ///< X-KELVORY-MACHINE, the machine whose actions it runs; none when empty
};

/// The calendar of these events. zoneId names the user's time zone ("Europe/Berlin"): DTSTART carries it as
/// TZID with its VTIMEZONE; empty or unknown to libical, DTSTART is floating local time. stamp is DTSTAMP, the
/// moment of writing: the VTIMEZONE's rules start the year before it or before the earliest event.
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
    QString machine;           ///< X-KELVORY-MACHINE, or empty
    QDateTime acknowledged;    ///< its first alarm's ACKNOWLEDGED (RFC 9074), invalid when none
    QDateTime minute;          ///< the reminder's moment in local wall-clock time, seconds dropped
    Recurrence::Series series; ///< the word it repeats by (Once for none, and for a rule)
    QString rule;              ///< the REPEAT text of a rule that is none of the words (RRULE and EXDATE), or empty
    int advance = 0;           ///< a warning before the event, in minutes: its alarm's trigger before DTSTART
    QString overrideOf;        ///< for a moved occurrence (RECURRENCE-ID): its series' UID; it comes in as a once-event
    QString unsupported;       ///< why its repetition is none Kelvory has (then series is Once); else empty
    QString problem;           ///< why it cannot be imported at all (no start, due or alarm); else empty
    QStringList notices;       ///< what was taken in a way worth telling (a zone unknown, no UID)
    bool repeats() const { return series.rule != Recurrence::Rule::Once || !rule.isEmpty(); }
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

/// The row an event read is written as, the texts the clock compares in these formats: a series that began
/// before now stands at its next occurrence, as the program moves it. passed tells of a once-event whose
/// minute lies before now's minute. Kind and path are the event's as they are.
RowTexts importTexts(const InEvent& e, const QDateTime& now, const TimeFormats& formats, bool* passed);

/// The calendar with ACKNOWLEDGED set to when on every alarm of its events and to-dos (RFC 9074): an alarm
/// that was shown. Empty when the data does not read.
QByteArray acknowledge(const QByteArray& data, const QDateTime& when);

/// RFC 5545's 1 (highest) to 9 (lowest) for a PRIORITY text 0 (lowest) to 4 (highest); 0 (none) otherwise.
int toIcalPriority(const QString& priority);
/// The other way: 1-2 -> 4, 3-4 -> 3, 5 -> 2, 6-7 -> 1, 8-9 -> 0; 0 or out of range -> empty.
QString fromIcalPriority(int priority);

} // namespace kelvory::ical
