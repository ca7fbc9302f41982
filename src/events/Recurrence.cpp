// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "events/Recurrence.h"

#include "events/EventKinds.h"
#include "events/IcalTime.h"
#include "events/TimeTexts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTimeZone>

#include <libical/ical.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

namespace kelvory::Recurrence {

namespace {

// The word is what the repeat text holds and parse() compares with; the label is what translation
// starts from.
struct RuleNames
{
    Rule rule;
    const char* word;
    const char* label;
};

// The entries must stand in the order of Rule's values, because ruleName() and label() use the
// value as the index.
constexpr std::array<RuleNames, 6> kRules = {{
    {Rule::Once, "", QT_TRANSLATE_NOOP("Recurrence", "Never")},
    {Rule::Daily, "daily", QT_TRANSLATE_NOOP("Recurrence", "Daily")},
    {Rule::Weekdays, "weekdays", QT_TRANSLATE_NOOP("Recurrence", "Weekdays")},
    {Rule::Weekly, "weekly", QT_TRANSLATE_NOOP("Recurrence", "Weekly")},
    {Rule::Monthly, "monthly", QT_TRANSLATE_NOOP("Recurrence", "Monthly")},
    {Rule::Yearly, "yearly", QT_TRANSLATE_NOOP("Recurrence", "Yearly")},
}};

// A series from a date far in the past still ends; a thousand years of days is far beyond any real row. A
// rule whose occurrences lie far apart is bounded by time as well: no pass holds the thread for long.
constexpr int kMaxSteps = 400000;
constexpr qint64 kMaxIterationMs = 1500;

/// A wall-clock moment as a count of minutes: the clock's texts never show seconds, and wall-clock minutes
/// compare alike on every day, whatever the clocks did that night.
qint64 minuteKey(const QDate& date, const QTime& time)
{
    // Seconds are dropped, so 09:30:00 and 09:30:59 give the same key. A present-day Julian day is
    // about 2.46 million, which times 1440 exceeds 32 bits; the sum needs qint64.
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
    // A kept 31 on 28 February 2023 gives 31, so March gets its 31st back. A kept 31 on 15 March
    // gives 15.
    if (series.day > day.day() && day.day() == day.daysInMonth())
        return series.day;
    return day.day();
}

QDateTime wallClock(const QDate& date, const QTime& time)
{
    // UTC as a plain container: a moment in a spring gap is still a valid wall-clock moment here.
    return QDateTime(date, QTime(time.hour(), time.minute()), Qt::UTC);
}

// An unreadable repeat text and a once-rule give the same empty result, so callers treat both as
// not repeating.
std::optional<Series> repeating(const QString& repeat)
{
    const auto series = parse(repeat);
    if (!series || series->rule == Rule::Once)
        return std::nullopt;
    return series;
}

// The rule a word follows from a day: the words' arithmetic, said as RFC 5545 says it.
QString wordRule(const Series& series, const QDate& day)
{
    switch (series.rule) {
    case Rule::Once:
        return {};
    case Rule::Daily:
        return QStringLiteral("FREQ=DAILY");
    case Rule::Weekdays:
        return QStringLiteral("FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR");
    case Rule::Weekly:
        return QStringLiteral("FREQ=WEEKLY");
    case Rule::Monthly: {
        const int d = intendedDay(series, day);
        if (d <= 28)
            return QStringLiteral("FREQ=MONTHLY;BYMONTHDAY=%1").arg(d);
        if (d == 31)
            return QStringLiteral("FREQ=MONTHLY;BYMONTHDAY=-1");
        QStringList days;
        for (int i = 28; i <= d; ++i)
            days << QString::number(i);
        // The last of 28..d that the month has.
        return QStringLiteral("FREQ=MONTHLY;BYMONTHDAY=%1;BYSETPOS=-1").arg(days.join(u','));
    }
    case Rule::Yearly:
        // 29 February falls on 28 February in other years; a plain yearly rule would skip those.
        if (day.month() == 2 && intendedDay(series, day) == 29)
            return QStringLiteral("FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1");
        return QStringLiteral("FREQ=YEARLY");
    }
    return {};
}

const QString kExdate = QStringLiteral("EXDATE:");

QString exdateText(const QDateTime& at)
{
    return at.toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
}

std::optional<QDateTime> readExdate(const QString& text)
{
    const QString t = text.trimmed();
    QDateTime at = QDateTime::fromString(t, QStringLiteral("yyyyMMdd'T'HHmmss"));
    if (!at.isValid())
        at = QDateTime::fromString(t, QStringLiteral("yyyyMMdd'T'HHmm"));
    if (!at.isValid())
        return std::nullopt;
    at.setTimeZone(QTimeZone::utc());
    return QDateTime(at.date(), QTime(at.time().hour(), at.time().minute()), Qt::UTC);
}

struct IteratorFree
{
    void operator()(icalrecur_iterator* it) const { icalrecur_iterator_free(it); }
};

// libical's text of a rule whose COUNT is set anew (none for count < 0).
QString withCount(const QString& rule, int count)
{
    QStringList parts = rule.split(u';', Qt::SkipEmptyParts);
    parts.erase(
        std::remove_if(parts.begin(), parts.end(),
                       [](const QString& p) { return p.startsWith(QLatin1String("COUNT="), Qt::CaseInsensitive); }),
        parts.end());
    QByteArray text = parts.join(u';').toUtf8();
    icalrecurrencetype r = icalrecurrencetype_from_string(text.constData());
    icalerrno = ICAL_NO_ERROR;
    if (count >= 0)
        r.count = count;
    char* out = icalrecurrencetype_as_string_r(&r);
    const QString written = QString::fromUtf8(out);
    icalmemory_free_buffer(out);
    return written;
}

/// The occurrences of a REPEAT text from a stored one, one at a time: libical's iterator on the wall-clock minute.
class Iteration
{
  public:
    static std::optional<Iteration> start(const QString& repeat, const QDate& date, const QTime& time)
    {
        Iteration out;
        out.m_date = date;
        out.m_time = QTime(time.hour(), time.minute());
        out.m_key = minuteKey(date, time);
        QString rule;
        if (const auto series = repeating(repeat)) {
            out.m_series = *series;
            out.m_intended = intendedDay(*series, date);
            rule = wordRule(*series, date);
        } else if (const auto parsed = parseRule(repeat)) {
            out.m_rule = *parsed;
            out.m_isRule = true;
            const qsizetype at = parsed->rule.indexOf(QLatin1String("COUNT="), 0, Qt::CaseInsensitive);
            if (at >= 0)
                out.m_left = parsed->rule.mid(at + 6).section(u';', 0, 0).toInt();
            for (const QDateTime& ex : parsed->exdates)
                out.m_exdates.insert(minuteKey(ex.date(), ex.time()));
            // COUNT is counted here: the row's own occurrence is the first, whether or not the rule has it.
            rule = withCount(parsed->rule, -1);
        } else {
            return std::nullopt;
        }
        const QByteArray text = rule.toUtf8();
        const icalrecurrencetype r = icalrecurrencetype_from_string(text.constData());
        icalerrno = ICAL_NO_ERROR;
        if (r.freq == ICAL_NO_RECURRENCE)
            return std::nullopt;
        out.m_it.reset(icalrecur_iterator_new(r, icalWallClock(date, out.m_time)));
        icalerrno = ICAL_NO_ERROR;
        if (!out.m_it)
            return std::nullopt;
        return out;
    }

    QDate date() const { return m_date; }
    QTime time() const { return m_time; }
    qint64 key() const { return m_key; }
    bool ended() const { return m_ended; }
    bool isRule() const { return m_isRule; }

    /// Steps to the next occurrence; false (and ended) when the series has none.
    bool advance()
    {
        if (m_ended)
            return false;
        for (;;) {
            if (m_left == 1) {
                m_ended = true;
                return false;
            }
            const icaltimetype t = icalrecur_iterator_next(m_it.get());
            if (icaltime_is_null_time(t)) {
                m_ended = true;
                return false;
            }
            const QDate day(t.year, t.month, t.day);
            const QTime minute(t.hour, t.minute);
            const qint64 key = minuteKey(day, minute);
            // The stored occurrence itself, and the seconds of a minute that came already.
            if (key <= m_key)
                continue;
            if (m_left > 1)
                --m_left;
            if (m_exdates.contains(key)) {
                m_key = key;
                continue;
            }
            m_date = day;
            m_time = minute;
            m_key = key;
            return true;
        }
    }

    /// The REPEAT text as the series stands at its current occurrence.
    QString repeatText() const
    {
        if (!m_isRule) {
            Series kept = m_series;
            kept.day = m_date.day() < m_intended ? m_intended : 0;
            return text(kept);
        }
        // The exceptions stay, passed ones too: the series' text changes only by its COUNT as it moves on, so a
        // calendar that holds the series sees no change of it.
        RuleText now = m_rule;
        if (m_left > 0)
            now.rule = withCount(m_rule.rule, m_left);
        return text(now);
    }

    Series series() const
    {
        Series kept = m_series;
        kept.day = m_date.day() < m_intended ? m_intended : 0;
        return kept;
    }

  private:
    std::unique_ptr<icalrecur_iterator, IteratorFree> m_it;
    QDate m_date;
    QTime m_time;
    qint64 m_key = 0;
    bool m_ended = false;
    bool m_isRule = false;
    Series m_series;
    int m_intended = 0;
    RuleText m_rule;
    int m_left = 0; ///< occurrences left, the current one included; 0 without COUNT
    QSet<qint64> m_exdates;
};

void note(RuleMove& move, const QDate& date, const QTime& time)
{
    if (move.passed.size() < kMaxListed)
        move.passed.append(wallClock(date, time));
    ++move.passedCount;
}

Move wordMove(const RuleMove& in, const Series& fallback)
{
    Move out{in.at.date(), parse(in.repeat).value_or(fallback), in.passed, in.passedCount};
    return out;
}

TextMove toTexts(const RuleMove& move, bool rule, const QDate& from, const QDate& today, const QTime& time,
                 const QString& timeText, const TimeFormats& formats)
{
    TextMove out;
    out.date = TimeTexts::dateText(move.at.date(), formats);
    const QTime minute(time.hour(), time.minute());
    const QTime newMinute(move.at.time().hour(), move.at.time().minute());
    if (minute == newMinute) {
        // A minute text that names the zone ("09:05 AM CET") names the one of its day: the clock writes "CEST"
        // in summer, so a series moved across a change takes the new name. Texts of other forms stay as written.
        const bool clockText = timeText == TimeTexts::minuteText(from, minute, formats) ||
                               timeText == TimeTexts::minuteText(today, minute, formats);
        out.time = clockText ? TimeTexts::minuteText(move.at.date(), minute, formats) : timeText;
    } else {
        // A rule that fires at several times of day moves the row's time as well.
        out.time = TimeTexts::minuteText(move.at.date(), newMinute, formats);
    }
    out.repeat = move.repeat;
    for (const QDateTime& at : move.passed) {
        const QTime passedMinute(at.time().hour(), at.time().minute());
        const QString passedTime =
            rule && passedMinute != minute ? TimeTexts::minuteText(at.date(), passedMinute, formats) : timeText;
        out.passed << passedTime + QLatin1Char(',') + TimeTexts::dateText(at.date(), formats);
    }
    out.passedCount = move.passedCount;
    out.ended = move.ended;
    return out;
}

} // namespace

// Case and outer spaces do not matter. An empty text is Rule::Once, "monthly" has day 0 and
// "monthly:31" keeps day 31. A day after any other rule, as in "weekly:3", or one outside 1 to 31
// makes the whole text unreadable.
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
    // The day is written only where parse() accepts one, so the result can be read back.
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
    // Translated at each call, so a translator installed later takes effect.
    return QCoreApplication::translate("Recurrence", kRules[size_t(rule)].label);
}

QString englishLabel(Rule rule)
{
    return QString::fromUtf8(kRules[size_t(rule)].label);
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
    return repeating(repeatText).has_value() || (isRule(repeatText) && parseRule(repeatText).has_value());
}

bool isRule(const QString& repeatText)
{
    return repeatText.trimmed().startsWith(QLatin1String("FREQ="), Qt::CaseInsensitive) ||
           repeatText.trimmed().startsWith(QLatin1String("RRULE:"), Qt::CaseInsensitive);
}

std::optional<RuleText> parseRule(const QString& repeatText, QString* why)
{
    const auto no = [why](const QString& reason) -> std::optional<RuleText> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    if (!isRule(repeatText))
        return no(QStringLiteral("it is no rule"));
    if (repeatText.size() > kMaxRuleLength)
        return no(QStringLiteral("its rule is longer than %1 characters").arg(kMaxRuleLength));
    const QStringList lines = repeatText.trimmed().split(u'\n', Qt::SkipEmptyParts);
    QString ruleLine = lines.front().trimmed();
    if (ruleLine.startsWith(QLatin1String("RRULE:"), Qt::CaseInsensitive))
        ruleLine = ruleLine.mid(6);
    RuleText out;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (!line.startsWith(kExdate, Qt::CaseInsensitive))
            return no(QStringLiteral("its line \"%1\" is no EXDATE").arg(line.left(80)));
        for (const QString& item : line.mid(kExdate.size()).split(u',', Qt::SkipEmptyParts)) {
            const auto at = readExdate(item);
            if (!at)
                return no(QStringLiteral("its exception \"%1\" is no local date and time").arg(item.left(40)));
            out.exdates.append(*at);
            if (out.exdates.size() > kMaxExdates)
                return no(QStringLiteral("it has more than %1 exceptions").arg(kMaxExdates));
        }
    }
    std::sort(out.exdates.begin(), out.exdates.end());
    out.exdates.erase(std::unique(out.exdates.begin(), out.exdates.end()), out.exdates.end());
    for (const QString& part : ruleLine.split(u';', Qt::SkipEmptyParts)) {
        // libical wraps a COUNT beyond its integer; such a count is no calendar's.
        if (part.startsWith(QLatin1String("COUNT="), Qt::CaseInsensitive)) {
            bool ok = false;
            const qlonglong count = part.mid(6).toLongLong(&ok);
            if (!ok || count < 1 || count > kMaxCount)
                return no(QStringLiteral("its COUNT is not between 1 and %1").arg(kMaxCount));
        }
        if (part.startsWith(QLatin1String("RSCALE="), Qt::CaseInsensitive))
            return no(QStringLiteral("it counts in another calendar (RSCALE)"));
    }
    const QByteArray text = ruleLine.toUtf8();
    icalrecurrencetype r = icalrecurrencetype_from_string(text.constData());
    const bool readable = icalerrno == ICAL_NO_ERROR;
    icalerrno = ICAL_NO_ERROR;
    if (!readable || r.freq == ICAL_NO_RECURRENCE)
        return no(QStringLiteral("its rule \"%1\" does not read").arg(ruleLine.left(80)));
    if (r.freq == ICAL_SECONDLY_RECURRENCE)
        return no(QStringLiteral("it repeats every second"));
    if (r.freq == ICAL_MINUTELY_RECURRENCE || r.freq == ICAL_HOURLY_RECURRENCE) {
        // libical searches such a rule minute by minute: one whose parts never meet would hold it for ever.
        const bool byParts =
            r.by_second[0] != ICAL_RECURRENCE_ARRAY_MAX || r.by_minute[0] != ICAL_RECURRENCE_ARRAY_MAX ||
            r.by_hour[0] != ICAL_RECURRENCE_ARRAY_MAX || r.by_day[0] != ICAL_RECURRENCE_ARRAY_MAX ||
            r.by_month_day[0] != ICAL_RECURRENCE_ARRAY_MAX || r.by_year_day[0] != ICAL_RECURRENCE_ARRAY_MAX ||
            r.by_week_no[0] != ICAL_RECURRENCE_ARRAY_MAX || r.by_month[0] != ICAL_RECURRENCE_ARRAY_MAX ||
            r.by_set_pos[0] != ICAL_RECURRENCE_ARRAY_MAX;
        if (byParts)
            return no(QStringLiteral("it repeats by the hour or minute on chosen days or times"));
    }
    if (!icaltime_is_null_time(r.until)) {
        // A day alone ends with that day; UNTIL is the local wall clock, as the row's own time is.
        if (r.until.is_date) {
            r.until.is_date = 0;
            r.until.hour = 23;
            r.until.minute = 59;
            r.until.second = 59;
        }
        r.until.zone = nullptr;
    }
    char* written = icalrecurrencetype_as_string_r(&r);
    out.rule = QString::fromUtf8(written);
    icalmemory_free_buffer(written);
    if (out.rule.isEmpty())
        return no(QStringLiteral("its rule \"%1\" does not read").arg(ruleLine.left(80)));
    return out;
}

QString text(const RuleText& rule)
{
    if (rule.exdates.isEmpty())
        return rule.rule;
    QStringList items;
    for (const QDateTime& at : rule.exdates)
        items << exdateText(at);
    return rule.rule + u'\n' + kExdate + items.join(u',');
}

std::optional<RuleText> asRule(const QString& repeatText, const QDate& day)
{
    if (const auto series = repeating(repeatText))
        return RuleText{wordRule(*series, day), {}};
    return parseRule(repeatText);
}

bool repeatChanges(const QString& stored, const QString& moved)
{
    const auto word = parse(stored);
    const auto movedWord = parse(moved);
    if (word && movedWord)
        return *word != *movedWord;
    return stored != moved;
}

std::optional<Occurrence> occurrenceAfter(const QString& repeatText, const QDateTime& start, const QDateTime& after)
{
    auto it = Iteration::start(repeatText, start.date(), start.time());
    if (!it)
        return std::nullopt;
    const qint64 bound = nowKey(after);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kMaxSteps && clock.elapsed() < kMaxIterationMs; ++i) {
        if (!it->advance())
            return std::nullopt;
        if (it->key() > bound)
            return Occurrence{wallClock(it->date(), it->time()), it->repeatText()};
    }
    return std::nullopt;
}

QList<QDateTime> occurrences(const QString& repeatText, const QDateTime& start, int limit, const QDateTime& until)
{
    QList<QDateTime> out;
    auto it = Iteration::start(repeatText, start.date(), start.time());
    if (!it || limit <= 0)
        return out;
    const qint64 last = until.isValid() ? nowKey(until) : std::numeric_limits<qint64>::max();
    if (it->key() > last)
        return out;
    out.append(wallClock(it->date(), it->time()));
    QElapsedTimer clock;
    clock.start();
    while (out.size() < limit && clock.elapsed() < kMaxIterationMs && it->advance() && it->key() <= last)
        out.append(wallClock(it->date(), it->time()));
    return out;
}

Step following(const Series& series, const QDate& day)
{
    if (series.rule == Rule::Once)
        return {QDate(), series};
    auto it = Iteration::start(text(series), day, QTime(0, 0));
    if (!it || !it->advance())
        return {QDate(), series};
    return {it->date(), it->series()};
}

std::optional<RuleMove> afterFiring(const QString& repeat, const QDate& date, const QTime& time, const QDateTime& now)
{
    auto it = Iteration::start(repeat, date, time);
    if (!it)
        return std::nullopt;
    // At least one step: a clock set back must not leave the row at the minute that just fired.
    const qint64 bound = std::max(it->key(), nowKey(now));
    RuleMove move;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kMaxSteps && clock.elapsed() < kMaxIterationMs; ++i) {
        if (!it->advance())
            return std::nullopt; // the rule has ended: the row goes as a once-row does
        if (it->key() > bound)
            break;
        note(move, it->date(), it->time());
    }
    move.at = wallClock(it->date(), it->time());
    move.repeat = it->repeatText();
    return move;
}

std::optional<RuleMove> catchUp(const QString& repeat, const QDate& date, const QTime& time, const QDateTime& now)
{
    auto it = Iteration::start(repeat, date, time);
    if (!it)
        return std::nullopt;
    const qint64 current = nowKey(now);
    if (it->key() >= current)
        return std::nullopt;
    RuleMove move;
    QElapsedTimer clock;
    clock.start();
    QDate lastDate = it->date();
    QTime lastTime = it->time();
    QString lastRepeat = it->repeatText();
    for (int i = 0; i < kMaxSteps && clock.elapsed() < kMaxIterationMs; ++i) {
        if (!it->advance()) {
            // Every occurrence passed: the row stays at the last one, a once-row for the missed-events check.
            move.ended = true;
            move.at = wallClock(lastDate, lastTime);
            move.repeat.clear();
            return move;
        }
        note(move, lastDate, lastTime);
        lastDate = it->date();
        lastTime = it->time();
        lastRepeat = it->repeatText();
        if (it->key() >= current)
            break;
    }
    move.at = wallClock(lastDate, lastTime);
    move.repeat = lastRepeat;
    return move;
}

Move afterFiring(const Series& series, const QDate& date, const QTime& time, const QDateTime& now)
{
    if (series.rule == Rule::Once)
        return {QDate(), series, {}, 0};
    const auto move = afterFiring(text(series), date, time, now);
    if (!move)
        return {QDate(), series, {}, 0};
    return wordMove(*move, series);
}

std::optional<Move> catchUp(const Series& series, const QDate& date, const QTime& time, const QDateTime& now)
{
    if (series.rule == Rule::Once)
        return std::nullopt;
    const auto move = catchUp(text(series), date, time, now);
    if (!move)
        return std::nullopt;
    return wordMove(*move, series);
}

std::optional<TextMove> afterFiring(const QString& repeat, const QString& dateText, const QString& timeText,
                                    const QDateTime& now, const TimeFormats& formats)
{
    if (!repeats(repeat))
        return std::nullopt;
    const QDate date = TimeTexts::readDate(dateText, formats, now.date());
    const QTime time = TimeTexts::readTime(timeText, formats);
    const auto move = afterFiring(repeat, date, time, now);
    if (!move)
        return std::nullopt;
    return toTexts(*move, isRule(repeat), date, now.date(), time, timeText, formats);
}

std::optional<TextMove> catchUp(const QString& repeat, const QString& dateText, const QString& timeText,
                                const QDateTime& now, const TimeFormats& formats)
{
    if (!repeats(repeat))
        return std::nullopt;
    const QDate date = TimeTexts::readDate(dateText, formats, now.date());
    const QTime time = TimeTexts::readTime(timeText, formats);
    const auto move = catchUp(repeat, date, time, now);
    if (!move)
        return std::nullopt;
    return toTexts(*move, isRule(repeat), date, now.date(), time, timeText, formats);
}

QString missedText(const QString& subject, const QString& kind, const TextMove& move, MissedWhile why)
{
    const QString times = move.passed.join(QStringLiteral("; "));
    const QString shownKind = kindLabel(kind);
    if (move.passedCount > move.passed.size()) {
        const QString more = QString::number(move.passedCount - move.passed.size());
        // Each case has a whole sentence of its own, so a translation can order its parts freely.
        // The arguments go into one arg() call, which fills them in a single pass: a subject
        // containing "%2" is not filled in again.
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
