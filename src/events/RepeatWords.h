// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>

// A REPEAT text in words, and the choices of the wizard's custom repeat editor as a REPEAT text. REPEAT holds
// one of the five words or a recurrence rule as libical writes it, optionally followed by a line
// "EXDATE:<local YYYYMMDDTHHMMSS>,...".
namespace kelvory::RepeatWords {

/// The words the user reads: "Never", "Daily", ... for the five words; for a rule, "Every 2 weeks on Monday
/// and Wednesday, until 31.03.2027", "Every month on the last Friday", "Daily, 10 times", with every part of
/// the rule said; for a text that is neither, or a rule the program does not follow, that it fires once.
/// The language the words are in: the user's, or English for what scripts read.
enum class Language
{
    User,
    English
};
QString words(const QString& repeat, Language language = Language::User);

/// The first day of the rule on or after `from`, for an event at `time`: libical never counts a start that is
/// none of the rule's days. nullopt for a rule that has no day there (it ended before), and for a text that
/// is no rule the program follows.
std::optional<QDate> firstDay(const QString& repeat, const QDate& from, const QTime& time);

/// What the custom editor chooses.
struct Choice
{
    enum class Unit
    {
        Days,
        Weeks,
        Months,
        Years,
    };
    enum class MonthBy
    {
        Day,     ///< on day monthDay
        Weekday, ///< on the ordinal-th weekday (ordinal -1: the last)
    };
    enum class Ends
    {
        Never,
        OnDate,
        After, ///< count times, the first included
    };
    Unit unit = Unit::Weeks;
    int every = 1;
    QList<int> weekdays; ///< 1 Monday to 7 Sunday, ascending; empty: the event's own weekday
    MonthBy monthBy = MonthBy::Day;
    int monthDay = 1;
    int ordinal = 1; ///< 1 to 4, or -1
    int weekday = 1; ///< 1 Monday to 7 Sunday
    Ends ends = Ends::Never;
    QDate until;
    int count = 10;
    int weekStart = 1;  ///< 1 Monday to 7 Sunday, as the rule read had it
    QString exceptions; ///< the EXDATE line of the rule read, kept as it was
    bool operator==(const Choice&) const = default;
};

/// The REPEAT text of a choice: one of the five words where the choice is exactly one, else the rule as
/// libical writes it, with the kept exceptions.
QString ruleText(const Choice& choice);

/// The choice a REPEAT text makes, for an event on `start`; a once text gives the editor's default (every week
/// on the start's weekday, no days named). nullopt for a rule with parts the editor does not offer.
std::optional<Choice> choiceOf(const QString& repeat, const QDate& start);

} // namespace kelvory::RepeatWords
