// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "events/Recurrence.h"

#include "events/EventKinds.h"
#include "events/TimeTexts.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace kelvory::Recurrence {

namespace {

struct RuleNames
{
    Rule rule;
    const char* word;
    const char* label;
};

constexpr std::array<RuleNames, 6> kRules = {{
    {Rule::Once, "", QT_TRANSLATE_NOOP("Recurrence", "Never")},
    {Rule::Daily, "daily", QT_TRANSLATE_NOOP("Recurrence", "Daily")},
    {Rule::Weekdays, "weekdays", QT_TRANSLATE_NOOP("Recurrence", "Weekdays")},
    {Rule::Weekly, "weekly", QT_TRANSLATE_NOOP("Recurrence", "Weekly")},
    {Rule::Monthly, "monthly", QT_TRANSLATE_NOOP("Recurrence", "Monthly")},
    {Rule::Yearly, "yearly", QT_TRANSLATE_NOOP("Recurrence", "Yearly")},
}};

// A series from a date far in the past still ends; a thousand years of days is far beyond any real row.
constexpr int kMaxSteps = 400000;

/// A wall-clock moment as a count of minutes: the clock's texts never show seconds, and wall-clock minutes
/// compare alike on every day, whatever the clocks did that night.
qint64 minuteKey(const QDate& date, const QTime& time)
{
    return date.toJulianDay() * 1440 + time.hour() * 60 + time.minute();
}

qint64 nowKey(const QDateTime& now)
{
    return minuteKey(now.date(), now.time());
}

// The day a monthly or yearly series means on `day`: its kept day where `day` is a short month's last day,
// else the day itself (a kept day that does not fit is a date the user changed since, and the date wins).
int intendedDay(const Series& series, const QDate& day)
{
    if (series.day > day.day() && day.day() == day.daysInMonth())
        return series.day;
    return day.day();
}

Step onDay(const QDate& firstOfMonth, int intended)
{
    const int day = std::min(intended, firstOfMonth.daysInMonth());
    const Series kept{Rule::Once, day < intended ? intended : 0};
    return {QDate(firstOfMonth.year(), firstOfMonth.month(), day), kept};
}

QDateTime wallClock(const QDate& date, const QTime& time)
{
    // UTC as a plain container: a moment in a spring gap is still a valid wall-clock moment here.
    return QDateTime(date, QTime(time.hour(), time.minute()), Qt::UTC);
}

void note(Move& move, const QDate& date, const QTime& time)
{
    if (move.passed.size() < kMaxListed)
        move.passed.append(wallClock(date, time));
    ++move.passedCount;
}

std::optional<Series> repeating(const QString& repeat)
{
    const auto series = parse(repeat);
    if (!series || series->rule == Rule::Once)
        return std::nullopt;
    return series;
}

TextMove toTexts(const Move& move, const QDate& from, const QDate& today, const QTime& time, const QString& timeText,
                 const TimeFormats& formats)
{
    TextMove out;
    out.date = TimeTexts::dateText(move.date, formats);
    // A minute text that names the zone ("09:05 AM CET") names the one of its day: the clock writes "CEST"
    // in summer, so a series moved across a change takes the new name. Texts of other forms stay as written.
    const QTime minute(time.hour(), time.minute());
    const bool clockText = timeText == TimeTexts::minuteText(from, minute, formats) ||
                           timeText == TimeTexts::minuteText(today, minute, formats);
    out.time = clockText ? TimeTexts::minuteText(move.date, minute, formats) : timeText;
    out.repeat = text(move.series);
    for (const QDateTime& at : move.passed)
        out.passed << timeText + QLatin1Char(',') + TimeTexts::dateText(at.date(), formats);
    out.passedCount = move.passedCount;
    return out;
}

} // namespace

std::optional<Series> parse(const QString& input)
{
    const QString trimmed = input.trimmed().toLower();
    const qsizetype colon = trimmed.indexOf(u':');
    const QString word = colon < 0 ? trimmed : trimmed.left(colon);
    for (const RuleNames& names : kRules) {
        if (word != QLatin1String(names.word))
            continue;
        if (colon < 0)
            return Series{names.rule, 0};
        if (names.rule != Rule::Monthly && names.rule != Rule::Yearly)
            return std::nullopt;
        bool ok = false;
        const int day = trimmed.mid(colon + 1).toInt(&ok);
        if (!ok || day < 1 || day > 31)
            return std::nullopt;
        return Series{names.rule, day};
    }
    return std::nullopt;
}

QString text(const Series& series)
{
    QString out = ruleName(series.rule);
    if (series.day > 0 && (series.rule == Rule::Monthly || series.rule == Rule::Yearly))
        out += QLatin1Char(':') + QString::number(series.day);
    return out;
}

QString ruleName(Rule rule)
{
    return QLatin1String(kRules[size_t(rule)].word);
}

QString label(Rule rule)
{
    return QCoreApplication::translate("Recurrence", kRules[size_t(rule)].label);
}

QStringList labels()
{
    QStringList out;
    for (const RuleNames& names : kRules)
        out << QCoreApplication::translate("Recurrence", names.label);
    return out;
}

bool repeats(const QString& repeatText)
{
    return repeating(repeatText).has_value();
}

Step following(const Series& series, const QDate& day)
{
    switch (series.rule) {
    case Rule::Once:
        return {QDate(), series};
    case Rule::Daily:
        return {day.addDays(1), series};
    case Rule::Weekdays: {
        QDate next = day.addDays(1);
        while (next.dayOfWeek() > 5)
            next = next.addDays(1);
        return {next, series};
    }
    case Rule::Weekly:
        return {day.addDays(7), series};
    case Rule::Monthly: {
        Step step = onDay(QDate(day.year(), day.month(), 1).addMonths(1), intendedDay(series, day));
        step.series.rule = Rule::Monthly;
        return step;
    }
    case Rule::Yearly: {
        Step step = onDay(QDate(day.year() + 1, day.month(), 1), intendedDay(series, day));
        step.series.rule = Rule::Yearly;
        return step;
    }
    }
    return {QDate(), series};
}

Move afterFiring(const Series& series, const QDate& date, const QTime& time, const QDateTime& now)
{
    // At least one step: a clock set back must not leave the row at the minute that just fired.
    const qint64 fired = minuteKey(date, time);
    const qint64 bound = std::max(fired, nowKey(now));
    Move move{date, series, {}, 0};
    for (int i = 0; i < kMaxSteps && move.date.isValid(); ++i) {
        const Step step = following(move.series, move.date);
        move.date = step.date;
        move.series = step.series;
        if (!move.date.isValid() || minuteKey(move.date, time) > bound)
            break;
        note(move, move.date, time);
    }
    return move;
}

std::optional<Move> catchUp(const Series& series, const QDate& date, const QTime& time, const QDateTime& now)
{
    const qint64 current = nowKey(now);
    if (minuteKey(date, time) >= current)
        return std::nullopt;
    Move move{date, series, {}, 0};
    note(move, date, time);
    for (int i = 0; i < kMaxSteps && move.date.isValid(); ++i) {
        const Step step = following(move.series, move.date);
        move.date = step.date;
        move.series = step.series;
        if (!move.date.isValid() || minuteKey(move.date, time) >= current)
            break;
        note(move, move.date, time);
    }
    return move;
}

std::optional<TextMove> afterFiring(const QString& repeat, const QString& dateText, const QString& timeText,
                                    const QDateTime& now, const TimeFormats& formats)
{
    const auto series = repeating(repeat);
    if (!series)
        return std::nullopt;
    const QDate date = TimeTexts::readDate(dateText, formats, now.date());
    const QTime time = TimeTexts::readTime(timeText, formats);
    return toTexts(afterFiring(*series, date, time, now), date, now.date(), time, timeText, formats);
}

std::optional<TextMove> catchUp(const QString& repeat, const QString& dateText, const QString& timeText,
                                const QDateTime& now, const TimeFormats& formats)
{
    const auto series = repeating(repeat);
    if (!series)
        return std::nullopt;
    const QDate date = TimeTexts::readDate(dateText, formats, now.date());
    const QTime time = TimeTexts::readTime(timeText, formats);
    const auto move = catchUp(*series, date, time, now);
    if (!move)
        return std::nullopt;
    return toTexts(*move, date, now.date(), time, timeText, formats);
}

QString missedText(const QString& subject, const QString& kind, const TextMove& move, MissedWhile why)
{
    const QString times = move.passed.join(QStringLiteral("; "));
    const QString shownKind = kindLabel(kind);
    if (move.passedCount > move.passed.size()) {
        const QString more = QString::number(move.passedCount - move.passed.size());
        if (why == MissedWhile::ClockJumped)
            return QCoreApplication::translate(
                       "Recurrence", "Subject: %1 Event: %2 Time: %3 and %4 more missed while the clock jumped")
                .arg(subject, shownKind, times, more);
        return QCoreApplication::translate("Recurrence",
                                           "Subject: %1 Event: %2 Time: %3 and %4 more missed while Kelvory was not "
                                           "running")
            .arg(subject, shownKind, times, more);
    }
    if (why == MissedWhile::ClockJumped)
        return QCoreApplication::translate("Recurrence", "Subject: %1 Event: %2 Time: %3 missed while the clock jumped")
            .arg(subject, shownKind, times);
    return QCoreApplication::translate("Recurrence",
                                       "Subject: %1 Event: %2 Time: %3 missed while Kelvory was not running")
        .arg(subject, shownKind, times);
}

} // namespace kelvory::Recurrence
