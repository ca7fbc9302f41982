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
/// monthly and yearly may carry ":<day>". Any other text is nullopt: no word this program knows (an RFC 5545
/// rule is read by parseRule).
std::optional<Series> parse(const QString& text);
/// The REPEAT text of a series, as parse() reads it back.
QString text(const Series& series);
/// The stored word of a rule: "", "daily", "weekdays", "weekly", "monthly", "yearly".
QString ruleName(Rule rule);
/// The name the user sees: "Never", "Daily", "Weekdays", "Weekly", "Monthly", "Yearly".
QString label(Rule rule);
/// The same name untranslated, for what scripts read.
QString englishLabel(Rule rule);
/// Every label, in the order of Rule (the order of the wizard's list).
QStringList labels();
/// Whether a REPEAT text makes its row repeat (a word other than once, or a rule parseRule reads).
bool repeats(const QString& repeatText);

/// An RFC 5545 recurrence rule as REPEAT keeps it: the rule as libical writes it, then optionally a line feed and
/// "EXDATE:" with a comma list of exceptions. UNTIL and the exceptions are local wall-clock times (no zone): the
/// rule is iterated on the wall-clock minute from the row's own date and time, which is its next occurrence;
/// COUNT counts the occurrences left, the row's own included.
struct RuleText
{
    QString rule;             ///< "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20270331T235959"
    QList<QDateTime> exdates; ///< wall-clock moments (UTC as a plain container), oldest first
    bool operator==(const RuleText&) const = default;
};

/// Whether a REPEAT text is meant as a rule ("FREQ=..."), whether or not it reads.
bool isRule(const QString& repeatText);
/// The rule of a REPEAT text, nullopt for a word, once, or a rule this program does not iterate: unreadable,
/// every second, an hourly or minutely rule with BY parts (libical may search such a rule without end), RSCALE,
/// COUNT beyond kMaxCount, more than kMaxExdates exceptions or a text beyond kMaxRuleLength. why, when given,
/// receives the reason in words.
std::optional<RuleText> parseRule(const QString& repeatText, QString* why = nullptr);
/// The REPEAT text of a rule, as parseRule reads it back.
QString text(const RuleText& rule);
/// The rule a REPEAT text means for a series standing on `day`: a word as the rule it follows from there (monthly
/// on the 31st is the month's last day, yearly on 29 February is February's last day), a rule as itself.
/// nullopt for once and for a text that does not repeat.
std::optional<RuleText> asRule(const QString& repeatText, const QDate& day);

inline constexpr int kMaxCount = 100000;
inline constexpr int kMaxExdates = 1000;
inline constexpr int kMaxRuleLength = 20000;

/// An occurrence of a series and the REPEAT text as the series stands there (COUNT less the occurrences passed,
/// a word's kept day; the exceptions stay as they are).
struct Occurrence
{
    QDateTime at; ///< wall clock (UTC as a plain container), whole minutes
    QString repeat;
};
/// The series' first occurrence after the minute of `after`, counted from its stored occurrence `start` (both
/// wall-clock); nullopt when the series has ended before it or the text does not repeat.
std::optional<Occurrence> occurrenceAfter(const QString& repeatText, const QDateTime& start, const QDateTime& after);
/// The series' occurrences from `start` on, start itself first, at most `limit` and none after `until` (when valid).
QList<QDateTime> occurrences(const QString& repeatText, const QDateTime& start, int limit, const QDateTime& until = {});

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

/// A series of any REPEAT text moved on: where it stands, and its REPEAT text there.
struct RuleMove
{
    QDateTime at;            ///< the occurrence the row now stands at (wall clock)
    QString repeat;          ///< the REPEAT text there; empty when ended
    QList<QDateTime> passed; ///< occurrences passed on the way, oldest first, at most kMaxListed (wall-clock)
    int passedCount = 0;     ///< all of them
    bool ended = false;      ///< no occurrence is left after `at`: the row stands at its last one
};
/// afterFiring for any REPEAT text; nullopt for one that does not repeat, and for a series that has ended.
std::optional<RuleMove> afterFiring(const QString& repeat, const QDate& date, const QTime& time, const QDateTime& now);
/// catchUp for any REPEAT text; nullopt for one that does not repeat or has nothing missed. A series whose
/// occurrences all passed stands at its last one, ended.
std::optional<RuleMove> catchUp(const QString& repeat, const QDate& date, const QTime& time, const QDateTime& now);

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
    QString repeat;      ///< the new REPEAT text (for a word it differs only where a kept day changes; for a rule
                         ///< COUNT and the exceptions follow the series; empty where a rule has ended)
    QStringList passed;  ///< "<time>,<date>" of each passed occurrence, in the row's formats, oldest first
    int passedCount = 0; ///< all of them, also those beyond kMaxListed
    bool ended = false;  ///< the rule has no occurrence after this one: the row stays as a once-row
};

/// Whether a move changes the stored REPEAT text: a word only where its series differs (case and blanks stay as
/// written), a rule where its text does.
bool repeatChanges(const QString& stored, const QString& moved);

/// nullopt for a row that does not repeat, and for a rule that has ended (the row goes as a once-row does).
/// Raises EConvertError for a date or time that does not read.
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
