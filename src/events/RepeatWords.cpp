// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "events/RepeatWords.h"

#include "events/IcalTime.h"
#include "events/Recurrence.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSet>
#include <QStringList>

#include <libical/ical.h>

#include <algorithm>
#include <cstdlib>

namespace kelvory::RepeatWords {

namespace {

// Turns a REPEAT text into words and into the choices of the repeat editor, and turns those
// choices back into a REPEAT text. partsOf splits the text into rule, exceptions and other lines;
// a rule line then goes through the Rule wrapper, whose libical struct words, firstDay and
// choiceOf read. ruleText goes the other way, filling such a struct and letting libical write it.
// The wording helpers reach their texts through tr, which depends on the thread's t_english flag,
// so words sets that flag before it calls them.
struct Phrases
{
    // Gives Phrases::tr the same context name as the QT_TRANSLATE_NOOP tables below, so their
    // entries are found when they are looked up at run time.
    Q_DECLARE_TR_FUNCTIONS(kelvory::RepeatWords)
};

// Set while words are made for scripts, which read them in English whatever the user's language.
thread_local bool t_english = false;

// The source texts are the English ones, so English needs no translator: the text is returned as
// written. `comment` only tells apart equal source texts for the translation lookup.
QString tr(const char* text, const char* comment = nullptr)
{
    return t_english ? QString::fromUtf8(text) : Phrases::tr(text, comment);
}

// A list longer than this is cut, with the number left: a rule may name hundreds of days of the year.
constexpr int kMostListed = 8;

/// The rule line and the exception line of a REPEAT text; the lines that are neither stay in `others`.
struct Parts
{
    // The first line, trimmed and without its "RRULE:" prefix; it may also be one of the five
    // words, or empty.
    QString rule;
    QString exceptions; ///< the whole "EXDATE:..." line, or empty
    QStringList others;
};

// The first line is taken as the rule whatever it holds; callers find out whether it reads.
// Exceptions are looked for from the second line on.
Parts partsOf(const QString& repeat)
{
    Parts parts;
    QStringList lines = repeat.split(u'\n');
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    parts.rule = lines.value(0).trimmed();
    // 6 is the length of "RRULE:".
    if (parts.rule.startsWith(QLatin1String("RRULE:"), Qt::CaseInsensitive))
        parts.rule = parts.rule.mid(6);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        // Only the first EXDATE line counts as the exceptions. A second one lands in `others`, so
        // words() quotes it and choiceOf() refuses the text instead of dropping it unseen.
        if (line.startsWith(QLatin1String("EXDATE:"), Qt::CaseInsensitive) && parts.exceptions.isEmpty())
            parts.exceptions = line;
        else
            parts.others << line;
    }
    return parts;
}

/// The rule libical reads from a text, with its rscale freed at the end of the scope.
class Rule
{
  public:
    explicit Rule(const QString& text)
    {
        // Clearing sets freq to ICAL_NO_RECURRENCE, so valid() is false if the constructor leaves
        // early below.
        icalrecurrencetype_clear(&m_rule);
        // Words such as "Daily" have no FREQ= and are not handed to libical's parser.
        if (!text.contains(QLatin1String("FREQ="), Qt::CaseInsensitive))
            return;
        // libical keeps its error state outside the rule; clearing it before and after means a
        // text that fails to parse leaves no error behind for later calls.
        icalerror_clear_errno();
        m_rule = icalrecurrencetype_from_string(text.toUtf8().constData());
        icalerror_clear_errno();
    }
    ~Rule() { std::free(m_rule.rscale); }
    // A copy would hold the same rscale pointer, and both destructors would free it.
    Rule(const Rule&) = delete;
    Rule& operator=(const Rule&) = delete;
    bool valid() const { return m_rule.freq != ICAL_NO_RECURRENCE; }
    const icalrecurrencetype& get() const { return m_rule; }

  private:
    icalrecurrencetype m_rule{};
};

// libical's BY arrays have a fixed size and end at ICAL_RECURRENCE_ARRAY_MAX, or at N when full.
// {2, 4, ICAL_RECURRENCE_ARRAY_MAX, ...} gives 2, 4; an array that starts with the mark gives an
// empty list, meaning the part is not in the rule.
template <size_t N> QList<int> values(const short (&list)[N])
{
    QList<int> out;
    for (size_t i = 0; i < N && list[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        out << list[i];
    return out;
}

// libical counts from Sunday 1 to Saturday 7, the program from Monday 1 to Sunday 7: Monday 2
// becomes 1, Saturday 7 becomes 6, Sunday 1 becomes 7. ICAL_NO_WEEKDAY has no counterpart, so
// callers test a week start for it first.
int isoWeekday(icalrecurrencetype_weekday day)
{
    return day == ICAL_SUNDAY_WEEKDAY ? 7 : int(day) - 1;
}

// The inverse of isoWeekday for 1 to 7: Monday 1 becomes 2, Sunday 7 becomes 1.
icalrecurrencetype_weekday icalWeekday(int iso)
{
    return iso == 7 ? ICAL_SUNDAY_WEEKDAY : icalrecurrencetype_weekday(iso + 1);
}

// The table holds untranslated texts and tr runs at each call, because the language may differ
// from one call to the next. A number outside 1 to 7 is shown as a number rather than used as an
// index.
QString weekdayName(int iso)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("kelvory::RepeatWords", "Monday"),    QT_TRANSLATE_NOOP("kelvory::RepeatWords", "Tuesday"),
        QT_TRANSLATE_NOOP("kelvory::RepeatWords", "Wednesday"), QT_TRANSLATE_NOOP("kelvory::RepeatWords", "Thursday"),
        QT_TRANSLATE_NOOP("kelvory::RepeatWords", "Friday"),    QT_TRANSLATE_NOOP("kelvory::RepeatWords", "Saturday"),
        QT_TRANSLATE_NOOP("kelvory::RepeatWords", "Sunday"),
    };
    return iso >= 1 && iso <= 7 ? tr(names[iso - 1]) : QString::number(iso);
}

// A month outside 1 to 12 is worded by its number, so 13 gives "month 13".
QString monthName(int month)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("kelvory::RepeatWords", "January"),   QT_TRANSLATE_NOOP("kelvory::RepeatWords", "February"),
        QT_TRANSLATE_NOOP("kelvory::RepeatWords", "March"),     QT_TRANSLATE_NOOP("kelvory::RepeatWords", "April"),
        QT_TRANSLATE_NOOP("kelvory::RepeatWords", "May"),       QT_TRANSLATE_NOOP("kelvory::RepeatWords", "June"),
        QT_TRANSLATE_NOOP("kelvory::RepeatWords", "July"),      QT_TRANSLATE_NOOP("kelvory::RepeatWords", "August"),
        QT_TRANSLATE_NOOP("kelvory::RepeatWords", "September"), QT_TRANSLATE_NOOP("kelvory::RepeatWords", "October"),
        QT_TRANSLATE_NOOP("kelvory::RepeatWords", "November"),  QT_TRANSLATE_NOOP("kelvory::RepeatWords", "December"),
    };
    return month >= 1 && month <= 12 ? tr(names[month - 1]) : tr("month %1").arg(month);
}

/// "a", "a and b", "a, b and c"; a long list ends in "and N more".
QString listed(QStringList items)
{
    // Eight items are still listed in full. Ten show the first 7 and "3 more"; the smallest cut
    // list, nine, shows 7 and "2 more", so the rest is never a single item.
    if (items.size() > kMostListed) {
        const qsizetype more = items.size() - (kMostListed - 1);
        items = items.mid(0, kMostListed - 1);
        // Both texts go into one arg call, which fills the two places in a single pass. Items may
        // hold text from the file, and a "%2" in one would be replaced if the calls were chained.
        return tr("%1 and %2 more").arg(items.join(QStringLiteral(", ")), QString::number(more));
    }
    if (items.size() <= 1)
        return items.value(0);
    const QString last = items.takeLast();
    return tr("%1 and %2", "the last two items of a list").arg(items.join(QStringLiteral(", ")), last);
}

/// "first", "last", "second to last", "number 7", ... for a position in a set.
QString position(int n)
{
    switch (n) {
    case 1:
        return tr("first");
    case 2:
        return tr("second");
    case 3:
        return tr("third");
    case 4:
        return tr("fourth");
    case 5:
        return tr("fifth");
    case -1:
        return tr("last");
    case -2:
        return tr("second to last");
    case -3:
        return tr("third to last");
    default:
        return n > 0 ? tr("number %1").arg(n) : tr("number %1 from the end").arg(-n);
    }
}

/// A weekday with its place in the period: "Monday", "the first Monday", "the last Friday".
QString weekdayItem(short encoded)
{
    // libical packs weekday and place into one number: place * 8 + weekday, with the sign on the
    // whole. 10 is 1 * 8 + 2, the first Monday; -14 is -(1 * 8 + 6), the last Friday; a plain 2
    // has place 0 and means any Monday.
    const QString day = weekdayName(isoWeekday(icalrecurrencetype_day_day_of_week(encoded)));
    const int pos = icalrecurrencetype_day_position(encoded);
    switch (pos) {
    case 0:
        return day;
    case 1:
        return tr("the first %1", "a weekday").arg(day);
    case 2:
        return tr("the second %1", "a weekday").arg(day);
    case 3:
        return tr("the third %1", "a weekday").arg(day);
    case 4:
        return tr("the fourth %1", "a weekday").arg(day);
    case 5:
        return tr("the fifth %1", "a weekday").arg(day);
    case -1:
        return tr("the last %1", "a weekday").arg(day);
    case -2:
        return tr("the second to last %1", "a weekday").arg(day);
    default:
        return pos > 0 ? tr("%1 number %2", "a weekday and its place").arg(day).arg(pos)
                       : tr("%1 number %2 from the end", "a weekday and its place").arg(day).arg(-pos);
    }
}

/// Numbers, those below zero counted from the end.
QStringList numbered(const QList<int>& numbers)
{
    QStringList items;
    for (int n : numbers)
        items << (n >= 0 ? QString::number(n) : tr("%1 from the end").arg(-n));
    return items;
}

QString shownDate(const QDate& date)
{
    // As the list shows dates.
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

// Shows the day alone where the time adds nothing: for a date without time, and for a floating
// 23:59, the end of day ruleText writes. 20270331T235959 gives "31.03.2027", while
// 20270331T220000Z gives "31.03.2027 22:00 UTC".
QString untilText(const icaltimetype& until)
{
    const QDate date(until.year, until.month, until.day);
    if (until.is_date)
        return shownDate(date);
    // A UTC end keeps its time even at 23:59, since that moment may fall on another day on the
    // local clock.
    const bool utc = icaltime_is_utc(until);
    if (!utc && until.hour == 23 && until.minute == 59)
        return shownDate(date);
    const QString time = QTime(until.hour, until.minute).toString(QStringLiteral("HH:mm"));
    return utc ? tr("%1 %2 UTC", "a date and a time").arg(shownDate(date), time)
               : tr("%1 %2", "a date and a time").arg(shownDate(date), time);
}

/// The wall-clock moments of an EXDATE line; a text that is none is kept for the words.
struct Exceptions
{
    QList<QDateTime> moments;
    QStringList unread;
};

// Splits the list after the colon and sorts its items into moments and unread texts. A time with a
// trailing "Z" matches neither pattern and is therefore unread: moments hold wall-clock times
// only.
Exceptions readExceptions(const QString& line)
{
    Exceptions out;
    if (line.isEmpty())
        return out;
    const QString list = line.mid(line.indexOf(u':') + 1);
    for (const QString& item : list.split(u',', Qt::SkipEmptyParts)) {
        const QString t = item.trimmed();
        QDateTime at = QDateTime::fromString(t, QStringLiteral("yyyyMMdd'T'HHmmss"));
        if (!at.isValid()) {
            // A bare date such as 20260105 is taken as midnight of that day.
            const QDate day = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
            if (day.isValid())
                at = QDateTime(day, QTime(0, 0));
        }
        if (at.isValid())
            out.moments << at;
        else
            out.unread << t;
    }
    return out;
}

// The words name days, not times, so two moments on one day are said once. Unread items follow in
// quotes, and no items give an empty string, which ruleWords takes as nothing to add.
QString exceptionWords(const QString& line)
{
    const Exceptions read = readExceptions(line);
    QStringList items;
    QSet<QDate> seen;
    for (const QDateTime& at : read.moments) {
        if (seen.contains(at.date()))
            continue;
        seen.insert(at.date());
        items << shownDate(at.date());
    }
    for (const QString& t : read.unread)
        items << tr("\"%1\" (not a date)").arg(t);
    return items.isEmpty() ? QString() : tr("except %1").arg(listed(items));
}

/// "Daily" alone, "Every day ..." before what qualifies it, "Every 3 days".
QString head(icalrecurrencetype_frequency freq, int interval, bool qualified)
{
    const QString n = QString::number(interval);
    switch (freq) {
    case ICAL_SECONDLY_RECURRENCE:
        return interval > 1 ? tr("Every %1 seconds").arg(n) : tr("Every second");
    case ICAL_MINUTELY_RECURRENCE:
        return interval > 1 ? tr("Every %1 minutes").arg(n) : tr("Every minute");
    case ICAL_HOURLY_RECURRENCE:
        // From hours up, an interval of 1 has a one-word form that cannot take a qualifier:
        // "Daily", but "Every day in March". Seconds and minutes have no such form, so `qualified`
        // changes nothing for them.
        return interval > 1 ? tr("Every %1 hours").arg(n) : qualified ? tr("Every hour") : tr("Hourly");
    case ICAL_DAILY_RECURRENCE:
        return interval > 1 ? tr("Every %1 days").arg(n) : qualified ? tr("Every day") : tr("Daily");
    case ICAL_WEEKLY_RECURRENCE:
        return interval > 1 ? tr("Every %1 weeks").arg(n) : qualified ? tr("Every week") : tr("Weekly");
    case ICAL_MONTHLY_RECURRENCE:
        return interval > 1 ? tr("Every %1 months").arg(n) : qualified ? tr("Every month") : tr("Monthly");
    case ICAL_YEARLY_RECURRENCE:
        return interval > 1 ? tr("Every %1 years").arg(n) : qualified ? tr("Every year") : tr("Yearly");
    case ICAL_NO_RECURRENCE:
        break;
    }
    return QString();
}

// BYSETPOS picks from the days the other parts yield within one period, so the period has to be
// named: -1 in a monthly rule gives "only the last of these in each month".
QString setPositionWords(icalrecurrencetype_frequency freq, const QList<int>& positions)
{
    QStringList items;
    for (int p : positions)
        items << position(p);
    const QString which = listed(items);
    switch (freq) {
    case ICAL_WEEKLY_RECURRENCE:
        return tr("only the %1 of these in each week").arg(which);
    case ICAL_MONTHLY_RECURRENCE:
        return tr("only the %1 of these in each month").arg(which);
    case ICAL_YEARLY_RECURRENCE:
        return tr("only the %1 of these in each year").arg(which);
    case ICAL_DAILY_RECURRENCE:
        return tr("only the %1 of these in each day").arg(which);
    default:
        return tr("only the %1 of these in each period").arg(which);
    }
}

/// What narrows the rule down, in the order one says it: months, weeks, days, times, which of them.
QStringList qualifiers(const icalrecurrencetype& r)
{
    QStringList out;
    if (r.rscale && *r.rscale)
        out << tr("in the %1 calendar").arg(QString::fromUtf8(r.rscale));
    if (const QList<int> months = values(r.by_month); !months.isEmpty()) {
        QStringList items;
        for (int m : months) {
            // Another calendar's months have no Gregorian names.
            const int month = icalrecurrencetype_month_month(short(m));
            const QString name = r.rscale && *r.rscale ? tr("month %1").arg(month) : monthName(month);
            items << (icalrecurrencetype_month_is_leap(short(m)) ? tr("%1 (leap month)").arg(name) : name);
        }
        out << tr("in %1", "months").arg(listed(items));
    }
    if (const QList<int> weeks = values(r.by_week_no); !weeks.isEmpty())
        out << tr("in week %1 of the year").arg(listed(numbered(weeks)));
    if (const QList<int> days = values(r.by_year_day); !days.isEmpty())
        out << tr("on day %1 of the year").arg(listed(numbered(days)));
    if (const QList<int> days = values(r.by_month_day); !days.isEmpty()) {
        // One day counted from the end switches the whole list to the longer form, as "day" can
        // then no longer stand once in front: 1 and 15 give "on day 1 and 15", but 15 and -1 give
        // "on day 15 and the last day".
        const bool fromEnd = std::any_of(days.begin(), days.end(), [](int d) { return d < 0; });
        if (!fromEnd) {
            QStringList items;
            for (int d : days)
                items << QString::number(d);
            out << tr("on day %1", "of the month").arg(listed(items));
        } else {
            QStringList items;
            for (int d : days)
                items << (d == -1 ? tr("the last day")
                          : d < 0 ? tr("day %1 from the end").arg(-d)
                                  : tr("day %1").arg(d));
            out << tr("on %1", "days of the month").arg(listed(items));
        }
        // RFC 5545 leaves out the months without the day; the five words fall back to the last day instead.
        const int latest = *std::max_element(days.begin(), days.end());
        // Months have at least 28 days, so 29 is the first day that needs the note. Days counted
        // from the end are below zero and do not trigger it.
        if (latest > 28)
            out << tr("(months without day %1 are left out)").arg(latest);
    }
    if (const QList<int> days = values(r.by_day); !days.isEmpty()) {
        // A sorted copy without places, used only for the comparison with Monday to Friday, so the
        // order in the file does not matter there. `placed` keeps a rule such as "the first
        // Monday, the first Tuesday, ..." from being shortened; the listing itself follows the
        // file's order.
        QList<int> plain;
        bool placed = false;
        for (int d : days) {
            if (icalrecurrencetype_day_position(short(d)) != 0)
                placed = true;
            plain << isoWeekday(icalrecurrencetype_day_day_of_week(short(d)));
        }
        std::sort(plain.begin(), plain.end());
        if (!placed && plain == QList<int>{1, 2, 3, 4, 5}) {
            out << tr("on Monday to Friday");
        } else {
            QStringList items;
            for (int d : days)
                items << weekdayItem(short(d));
            out << tr("on %1", "weekdays").arg(listed(items));
        }
    }
    if (const QList<int> hours = values(r.by_hour); !hours.isEmpty())
        out << tr("at hour %1").arg(listed(numbered(hours)));
    if (const QList<int> minutes = values(r.by_minute); !minutes.isEmpty())
        out << tr("at minute %1").arg(listed(numbered(minutes)));
    if (const QList<int> seconds = values(r.by_second); !seconds.isEmpty())
        out << tr("at second %1").arg(listed(numbered(seconds)));
    return out;
}

// Puts the sentence together from head to tail: frequency and qualifiers joined by spaces, then
// the clauses set off by commas. Weekly with interval 2, Monday and Wednesday and an end becomes
// "Every 2 weeks on Monday and Wednesday, until 31.03.2027". The head needs to know whether
// qualifiers follow, so they are built first.
QString ruleWords(const icalrecurrencetype& r, const Parts& parts)
{
    const QStringList narrowed = qualifiers(r);
    QString out = head(r.freq, std::max<int>(1, r.interval), !narrowed.isEmpty());
    if (!narrowed.isEmpty())
        out += u' ' + narrowed.join(u' ');
    if (const QList<int> positions = values(r.by_set_pos); !positions.isEmpty())
        out += QStringLiteral(", ") + setPositionWords(r.freq, positions);
    // Monday is the default week start, so only another day is worth saying.
    if (r.week_start != ICAL_MONDAY_WEEKDAY && r.week_start != ICAL_NO_WEEKDAY)
        out += u' ' + tr("(weeks start on %1)").arg(weekdayName(isoWeekday(r.week_start)));
    // SKIP has a meaning only together with RSCALE, so it is not worded without a calendar.
    if (r.rscale && *r.rscale) {
        if (r.skip == ICAL_SKIP_BACKWARD)
            out += QStringLiteral(", ") + tr("a day a month lacks falls on the day before");
        else if (r.skip == ICAL_SKIP_FORWARD)
            out += QStringLiteral(", ") + tr("a day a month lacks falls on the day after");
    }
    // A rule ends by count or by date, not both; count 0 and a null `until` together mean no end,
    // and nothing is added.
    if (r.count > 0)
        out += QStringLiteral(", ") + (r.count == 1 ? tr("once") : tr("%1 times").arg(r.count));
    else if (!icaltime_is_null_time(r.until))
        out += QStringLiteral(", ") + tr("until %1").arg(untilText(r.until));
    if (const QString except = exceptionWords(parts.exceptions); !except.isEmpty())
        out += QStringLiteral(", ") + except;
    for (const QString& other : parts.others)
        out += QStringLiteral(", ") + tr("with \"%1\", which Kelvory does not read").arg(other);
    return out;
}

// The _r form hands over a buffer the caller owns; it has to go back through
// icalmemory_free_buffer, as ruleText does.
char* ruleString(icalrecurrencetype& r)
{
    return icalrecurrencetype_as_string_r(&r);
}

} // namespace

// Ends in one of three ways: the label of one of the five words, the rule in words, or a text
// starting with "Once:" for what does not read or is not followed.
QString words(const QString& repeat, Language language)
{
    // The old value is put back on each return, so a call in English does not change the language
    // of later calls on this thread.
    const bool english = t_english;
    t_english = language == Language::English;
    const auto restore = qScopeGuard([english] { t_english = english; });
    const Parts parts = partsOf(repeat);
    // Only a text without further lines may take the short label, which has no place for them. A
    // word with an EXDATE line goes on to Rule, finds no FREQ= there and is reported as no repeat
    // rule.
    if (parts.exceptions.isEmpty() && parts.others.isEmpty()) {
        if (const auto series = Recurrence::parse(parts.rule))
            return t_english ? Recurrence::englishLabel(series->rule) : Recurrence::label(series->rule);
    }
    const Rule rule(parts.rule);
    // simplified() turns the line breaks of the text into spaces, so the quoted text stays on one
    // line.
    if (!Recurrence::isRule(repeat) || !rule.valid())
        return tr("Once: \"%1\" is no repeat rule Kelvory reads").arg(repeat.simplified());
    const QString said = ruleWords(rule.get(), parts);
    // What the words say is what fires: a rule the program does not follow fires once, as the row stands.
    if (!Recurrence::parseRule(repeat))
        return tr("Once: Kelvory does not follow the rule \"%1\"").arg(said);
    return said;
}

// Lets libical walk the rule from `from` and takes the first occurrence no exception names. A
// daily rule from 05.01.2026 at 10:00 with "EXDATE:20260105T100000" gives 06.01.2026.
std::optional<QDate> firstDay(const QString& repeat, const QDate& from, const QTime& time)
{
    // Only a rule the program follows: libical may search some others (hourly on chosen days) without end.
    if (!from.isValid() || !Recurrence::parseRule(repeat))
        return std::nullopt;
    const Parts parts = partsOf(repeat);
    const Rule rule(parts.rule);
    if (!rule.valid())
        return std::nullopt;
    const Exceptions except = readExceptions(parts.exceptions);
    // Seconds are dropped here, and exceptions are compared by day, hour and minute below, so
    // seconds in an EXDATE do not prevent a match.
    const icaltimetype start = icalWallClock(from, QTime(time.hour(), time.minute()));
    // From here on the iterator has to be freed, which is why the loop leaves by break and not by
    // return.
    icalrecur_iterator* it = icalrecur_iterator_new(rule.get(), start);
    if (!it)
        return std::nullopt;
    std::optional<QDate> found;
    // Every one of the first occurrences may be an exception; beyond these the rule is taken as ended.
    for (int i = 0; i < 1000; ++i) {
        const icaltimetype next = icalrecur_iterator_next(it);
        // libical answers with a null time once COUNT or UNTIL has ended the rule.
        if (icaltime_is_null_time(next))
            break;
        const QDateTime at(QDate(next.year, next.month, next.day), QTime(next.hour, next.minute));
        const bool excepted = std::any_of(except.moments.begin(), except.moments.end(), [&](const QDateTime& x) {
            return x.date() == at.date() && x.time().hour() == at.time().hour() &&
                   x.time().minute() == at.time().minute();
        });
        if (!excepted) {
            found = at.date();
            break;
        }
    }
    icalrecur_iterator_free(it);
    icalerror_clear_errno();
    return found;
}

// Fills a cleared libical rule from the choice, lets libical write it and then looks whether the
// result is just one of the words. Parts left cleared do not appear in the text.
QString ruleText(const Choice& c)
{
    icalrecurrencetype r;
    icalrecurrencetype_clear(&r);
    r.interval = short(std::max(1, c.every));
    r.week_start = icalWeekday(c.weekStart);
    switch (c.unit) {
    case Choice::Unit::Days:
        r.freq = ICAL_DAILY_RECURRENCE;
        break;
    case Choice::Unit::Weeks: {
        r.freq = ICAL_WEEKLY_RECURRENCE;
        int i = 0;
        for (int d : c.weekdays)
            r.by_day[i++] = short(icalWeekday(d));
        // With no weekdays chosen the end mark comes first, so no BYDAY is written and the rule
        // falls on the event's own weekday. Monday and Wednesday, 1 and 3, are stored as 2, 4 and
        // the mark.
        r.by_day[i] = ICAL_RECURRENCE_ARRAY_MAX;
        break;
    }
    case Choice::Unit::Months:
        r.freq = ICAL_MONTHLY_RECURRENCE;
        if (c.monthBy == Choice::MonthBy::Day) {
            r.by_month_day[0] = short(c.monthDay);
            r.by_month_day[1] = ICAL_RECURRENCE_ARRAY_MAX;
        } else {
            const int sign = c.ordinal < 0 ? -1 : 1;
            // The sign has to cover the whole sum, as weekdayItem reads it. The last Friday is -(1
            // * 8 + 6) = -14; -8 + 6 = -2 would read as a Monday without a place. The second
            // Tuesday is 2 * 8 + 3 = 19.
            r.by_day[0] = short(sign * (std::abs(c.ordinal) * 8 + int(icalWeekday(c.weekday))));
            r.by_day[1] = ICAL_RECURRENCE_ARRAY_MAX;
        }
        break;
    case Choice::Unit::Years:
        r.freq = ICAL_YEARLY_RECURRENCE;
        break;
    }
    // A count below 1 is raised to 1, because 0 means "no count" to libical and the rule would not
    // end. An end date that is not valid writes no UNTIL.
    if (c.ends == Choice::Ends::After) {
        r.count = std::max(1, c.count);
    } else if (c.ends == Choice::Ends::OnDate && c.until.isValid()) {
        // The whole last day counts; a floating time, as the program fires on the local wall clock.
        r.until = icaltime_null_time();
        r.until.year = c.until.year();
        r.until.month = c.until.month();
        r.until.day = c.until.day();
        r.until.hour = 23;
        r.until.minute = 59;
        r.until.second = 59;
    }
    // fromUtf8 copies the text, so the buffer can be freed before `text` is used.
    char* written = ruleString(r);
    QString text = QString::fromUtf8(written);
    icalmemory_free_buffer(written);
    // A word is stored only without exceptions, since words() and choiceOf() read a word only when
    // it stands alone.
    if (c.exceptions.isEmpty()) {
        // A rule that is one of the five words is stored as the word: files and peers rely on them.
        static const std::pair<const char*, Recurrence::Rule> words[] = {
            {"FREQ=DAILY", Recurrence::Rule::Daily},
            {"FREQ=WEEKLY", Recurrence::Rule::Weekly},
            {"FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR", Recurrence::Rule::Weekdays},
            {"FREQ=YEARLY", Recurrence::Rule::Yearly},
        };
        // The whole text has to match, so an INTERVAL, COUNT, UNTIL or WKST keeps it a rule. A
        // monthly choice carries BYMONTHDAY or BYDAY and stays a rule too.
        for (const auto& [ruleForm, word] : words) {
            if (text == QLatin1String(ruleForm))
                return Recurrence::ruleName(word);
        }
        return text;
    }
    return text + u'\n' + c.exceptions;
}

// Reads back what ruleText writes. It returns nullopt for parts the editor cannot show, because
// saving the choice would lose them.
std::optional<Choice> choiceOf(const QString& repeat, const QDate& start)
{
    // 3 January 2000 is a Monday; it only supplies defaults when the event has no valid date.
    const QDate day = start.isValid() ? start : QDate(2000, 1, 3);
    Choice c;
    c.monthDay = day.day();
    c.weekday = day.dayOfWeek();
    // Days 1 to 7 are the first of their weekday, 8 to 14 the second: day 15 gives 14 / 7 + 1 = 3.
    // Day 29 would give 5, which the editor does not offer, so 4 is the limit.
    c.ordinal = std::min(4, (day.day() - 1) / 7 + 1);
    c.until = day.addMonths(3);
    const Parts parts = partsOf(repeat);
    if (!parts.others.isEmpty())
        return std::nullopt;
    if (parts.exceptions.isEmpty()) {
        if (const auto series = Recurrence::parse(parts.rule)) {
            switch (series->rule) {
            case Recurrence::Rule::Once:
            case Recurrence::Rule::Weekly:
                // No days named: the event's own weekday, as the word means it.
                c.unit = Choice::Unit::Weeks;
                break;
            case Recurrence::Rule::Daily:
                c.unit = Choice::Unit::Days;
                break;
            case Recurrence::Rule::Weekdays:
                c.unit = Choice::Unit::Weeks;
                c.weekdays = {1, 2, 3, 4, 5};
                break;
            case Recurrence::Rule::Monthly:
                c.unit = Choice::Unit::Months;
                // A Monthly word may carry its own day of the month; without one the start's day
                // is used.
                c.monthDay = series->day > 0 ? series->day : day.day();
                break;
            case Recurrence::Rule::Yearly:
                c.unit = Choice::Unit::Years;
                break;
            }
            return c;
        }
    }
    const Rule read(parts.rule);
    if (!read.valid())
        return std::nullopt;
    const icalrecurrencetype& r = read.get();
    // None of these parts has a field in Choice.
    if (!values(r.by_second).isEmpty() || !values(r.by_minute).isEmpty() || !values(r.by_hour).isEmpty() ||
        !values(r.by_year_day).isEmpty() || !values(r.by_week_no).isEmpty() || !values(r.by_month).isEmpty() ||
        !values(r.by_set_pos).isEmpty() || (r.rscale && *r.rscale))
        return std::nullopt;
    const QList<int> monthDays = values(r.by_month_day);
    const QList<int> days = values(r.by_day);
    c.every = std::max<int>(1, r.interval);
    c.weekStart = r.week_start == ICAL_NO_WEEKDAY ? 1 : isoWeekday(r.week_start);
    c.exceptions = parts.exceptions;
    c.weekdays.clear();
    switch (r.freq) {
    case ICAL_DAILY_RECURRENCE:
        if (!monthDays.isEmpty() || !days.isEmpty())
            return std::nullopt;
        c.unit = Choice::Unit::Days;
        break;
    case ICAL_WEEKLY_RECURRENCE:
        if (!monthDays.isEmpty())
            return std::nullopt;
        c.unit = Choice::Unit::Weeks;
        for (int d : days) {
            // A place such as "first Monday" has no field in a weekly choice.
            if (icalrecurrencetype_day_position(short(d)) != 0)
                return std::nullopt;
            c.weekdays << isoWeekday(icalrecurrencetype_day_day_of_week(short(d)));
        }
        // Choice keeps weekdays ascending; ruleText writes them in that order, and its match with
        // Monday to Friday depends on it.
        std::sort(c.weekdays.begin(), c.weekdays.end());
        break;
    case ICAL_MONTHLY_RECURRENCE:
        c.unit = Choice::Unit::Months;
        if (!monthDays.isEmpty() && !days.isEmpty())
            return std::nullopt;
        // Accepts one day counted from the start of the month, or one weekday with a place. With
        // neither part in the rule, the start's day set above stays.
        if (monthDays.size() == 1 && monthDays[0] > 0) {
            c.monthBy = Choice::MonthBy::Day;
            c.monthDay = monthDays[0];
        } else if (days.size() == 1) {
            const int pos = icalrecurrencetype_day_position(short(days[0]));
            // Place 0 is a weekday without a place, which means each such day in the month, not
            // one. A fifth weekday is refused as well; -1, the last, is allowed.
            if (pos != -1 && (pos < 1 || pos > 4))
                return std::nullopt;
            c.monthBy = Choice::MonthBy::Weekday;
            c.ordinal = pos;
            c.weekday = isoWeekday(icalrecurrencetype_day_day_of_week(short(days[0])));
        } else if (!monthDays.isEmpty() || !days.isEmpty()) {
            return std::nullopt;
        }
        break;
    case ICAL_YEARLY_RECURRENCE:
        if (!monthDays.isEmpty() || !days.isEmpty())
            return std::nullopt;
        c.unit = Choice::Unit::Years;
        break;
    // Hourly, minutely and secondly rules have no unit in the editor.
    default:
        return std::nullopt;
    }
    if (r.count > 0) {
        c.ends = Choice::Ends::After;
        c.count = r.count;
    } else if (!icaltime_is_null_time(r.until)) {
        c.ends = Choice::Ends::OnDate;
        // Only the day is taken over; ruleText writes it again as 23:59:59 of that day.
        c.until = QDate(r.until.year, r.until.month, r.until.day);
    }
    return c;
}

} // namespace kelvory::RepeatWords
