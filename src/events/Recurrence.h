// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "platform/RegionalFormats.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

// The rules of repeating events. An event's moment is its wall-clock date and time of day, as the clock's
// date and minute texts show them: every comparison here is between wall-clock moments, so days on which the
// clocks change need no rule of their own.
namespace kelvory::Recurrence {

enum class Rule
{
    Once,
    Daily,
    Weekdays, ///< Monday to Friday
    Weekly,
    Monthly, ///< the same day of the month; the month's last day where it has none
    Yearly,  ///< the same day of the year; 29 February is 28 February in other years
};

/// A REPEAT text read. A monthly or yearly series that stands on a month's last day because its month is too
/// short keeps the day it means ("monthly:31"), so 31 January goes to 28 February and on to 31 March.
struct Series
{
    Rule rule = Rule::Once;
    int day = 0; ///< the day of the month the series means, where it differs from the stored date's; else 0
    bool operator==(const Series&) const = default;
};

/// "" (once), "daily", "weekdays", "weekly", "monthly", "yearly" in any case and without surrounding blanks;
/// monthly and yearly may carry ":<day>". Any other text is nullopt: no rule this program knows.
std::optional<Series> parse(const QString& text);
/// The REPEAT text of a series, as parse() reads it back.
QString text(const Series& series);
/// The stored word of a rule: "", "daily", "weekdays", "weekly", "monthly", "yearly".
QString ruleName(Rule rule);
/// The name the user sees: "Never", "Daily", "Weekdays", "Weekly", "Monthly", "Yearly".
QString label(Rule rule);
/// Every label, in the order of Rule (the order of the wizard's list).
QStringList labels();
/// Whether a REPEAT text makes its row repeat (a known rule other than once).
bool repeats(const QString& repeatText);

/// The series' next occurrence after one on `day`, and the series as it stands there.
struct Step
{
    QDate date;
    Series series;
};
Step following(const Series& series, const QDate& day);

/// A series moved on from its stored occurrence.
struct Move
{
    QDate date;              ///< the occurrence the row now stands at
    Series series;           ///< the series as it stands there
    QList<QDateTime> passed; ///< occurrences passed on the way, oldest first, at most kMaxListed (wall-clock)
    int passedCount = 0;     ///< all of them
};

inline constexpr int kMaxListed = 50;

/// After the occurrence at date/time fired: the first occurrence strictly after both it and the current minute
/// of now. passed holds the occurrences strictly between the fired one and the new one.
Move afterFiring(const Series& series, const QDate& date, const QTime& time, const QDateTime& now);
/// At start-up: the occurrences before the current minute of now, from the stored one on, were missed; the
/// row moves to the first occurrence at or after the current minute (one due now still fires in its minute).
/// nullopt when the stored occurrence is not before the current minute.
std::optional<Move> catchUp(const Series& series, const QDate& date, const QTime& time, const QDateTime& now);

/// The same on a row's stored texts: COMPLETIONDATE and TIME in the user's formats, REPEAT as stored.
struct TextMove
{
    QString date;        ///< the new COMPLETIONDATE text
    QString time;        ///< the TIME text for the new day: a zone name in it is the one in force that day
    QString repeat;      ///< the new REPEAT text (it differs from the stored one only where a kept day changes)
    QStringList passed;  ///< "<time>,<date>" of each passed occurrence, in the row's formats, oldest first
    int passedCount = 0; ///< all of them, also those beyond kMaxListed
};

/// nullopt for a row that does not repeat. Raises EConvertError for a date or time that does not read.
std::optional<TextMove> afterFiring(const QString& repeat, const QString& dateText, const QString& timeText,
                                    const QDateTime& now, const TimeFormats& formats);
/// nullopt for a row that does not repeat or has nothing missed. Raises EConvertError as above.
std::optional<TextMove> catchUp(const QString& repeat, const QString& dateText, const QString& timeText,
                                const QDateTime& now, const TimeFormats& formats);

/// Why occurrences passed unseen.
enum class MissedWhile
{
    NotRunning,  ///< the program was not running: the start-up check
    ClockJumped, ///< the program ran, and the clock jumped past them (a clock set forward, a suspend)
};

/// The alert text of missed occurrences: "Subject: <subject> Event: <kind> Time: <time>,<date>; ... missed while
/// Kelvory was not running" (or "... missed while the clock jumped"), with "and N more" when not all are listed.
QString missedText(const QString& subject, const QString& kind, const TextMove& move,
                   MissedWhile why = MissedWhile::NotRunning);

} // namespace kelvory::Recurrence
