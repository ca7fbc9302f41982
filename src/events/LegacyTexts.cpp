// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "events/LegacyTexts.h"

#include "core/Clock.h"
#include "core/Exceptions.h"
#include "events/PatternTokens.h"
#include "events/TimeTexts.h"

#include <QTimeZone>

#include <algorithm>
#include <optional>
#include <vector>

namespace kelvory::LegacyTexts {

namespace {

using PatternTokens::appendConversion;
using PatternTokens::appendLiteral;
using PatternTokens::joined;
using PatternTokens::timeOf;
using PatternTokens::Token;
using PatternTokens::Tokens;
using PatternTokens::windowedYear;
using PatternTokens::withoutSeconds;

// Writes and reads dates and times by strftime-like patterns in the forms of earlier versions. A
// pattern is first split into tokens, literals and fields; the tokens are then rendered against a
// moment, matched against a text, or written back as a pattern. Matching only collects numbers,
// and dateOf and timeOf decide afterwards whether they make a real date or time. The public
// readers throw EConvertError when no form fits, and functions without a day parameter take today
// from the program's clock.
void tokenize(const QString& pattern, Tokens& tokens, int depth = 0)
{
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // A percent sign that ends the pattern has no conversion to introduce and stays as literal
        // text.
        if (c != u'%' || i + 1 >= pattern.size()) {
            appendLiteral(tokens, QString(c));
            continue;
        }
        ++i;
        QChar flag;
        if (pattern[i] == u'-' || pattern[i] == u'_' || pattern[i] == u'0' || pattern[i] == u'^') {
            flag = pattern[i];
            // A pattern that ends after the flag, such as "%-", loses both characters.
            if (++i >= pattern.size())
                break;
        }
        // The E and O modifiers are skipped, so "%Ey" is treated as "%y": era years and native
        // digits are not rendered here.
        if ((pattern[i] == u'E' || pattern[i] == u'O') && i + 1 < pattern.size())
            ++i;
        const QChar conv = pattern[i];
        const char* composite = nullptr;
        // Composites are replaced by their parts, so the rest of the code meets only single
        // fields. The region's own "%x" and "%X" get fixed forms here, whatever the formats say. A
        // flag before a composite is dropped.
        switch (conv.unicode()) {
        case 'T':
            composite = "%H:%M:%S";
            break;
        case 'R':
            composite = "%H:%M";
            break;
        case 'r':
            composite = "%I:%M:%S %p";
            break;
        case 'D':
            composite = "%m/%d/%y";
            break;
        case 'F':
            composite = "%Y-%m-%d";
            break;
        case 'X':
            composite = "%H:%M:%S";
            break;
        case 'x':
            composite = "%m/%d/%y";
            break;
        default:
            break;
        }
        if (composite) {
            // The expansions contain no composites themselves, so the depth does not pass 1; the
            // limit guards against one that would refer to itself.
            if (depth < 4)
                tokenize(QString::fromLatin1(composite), tokens, depth + 1);
            continue;
        }
        appendConversion(tokens, conv, flag, {});
    }
}

Tokens tokens(const QString& pattern)
{
    Tokens out;
    tokenize(pattern, out);
    return out;
}

// The pattern that comes out can differ from the one read: "%T" is written as its three fields,
// and the modifiers are gone. Literal percent signs are doubled so that they do not start a field
// when read again.
QString serialize(const Tokens& tokens)
{
    QString out;
    for (const Token& t : tokens) {
        if (t.field) {
            out += u'%';
            if (!t.flag.isNull())
                out += t.flag;
            out += t.conversion;
        } else {
            QString literal = t.literal;
            out += literal.replace(u'%', QStringLiteral("%%"));
        }
    }
    return out;
}

// A flag overrides the conversion's own padding: 5 at width 2 is "05" with zeros, "5" with '-' and
// " 5" with '_'. Longer numbers are not cut.
QString number(int value, int width, QChar pad, QChar flag)
{
    if (flag == u'-')
        return QString::number(value);
    if (flag == u'_')
        pad = u' ';
    else if (flag == u'0')
        pad = u'0';
    return QString::number(value).rightJustified(width, pad);
}

// The name lists come from the formats and can be shorter than expected; a missing name gives an
// empty text instead of a read past the end.
QString name(const QStringList& names, int index)
{
    return index >= 0 && index < names.size() ? names[index] : QString();
}

QString renderField(const Token& t, const QDateTime& m, const TimeFormats& f)
{
    const QDate d = m.date();
    const QTime tm = m.time();
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour12 = tm.hour() % 12 == 0 ? 12 : tm.hour() % 12;
    QString out;
    switch (t.conversion.unicode()) {
    case 'd':
        out = number(d.day(), 2, u'0', t.flag);
        break;
    case 'e':
        out = number(d.day(), 2, u' ', t.flag);
        break;
    case 'm':
        out = number(d.month(), 2, u'0', t.flag);
        break;
    case 'y':
        out = number(d.year() % 100, 2, u'0', t.flag);
        break;
    case 'Y':
        out = number(d.year(), 1, u'0', t.flag);
        break;
    case 'C':
        out = number(d.year() / 100, 2, u'0', t.flag);
        break;
    case 'j':
        out = number(d.dayOfYear(), 3, u'0', t.flag);
        break;
    case 'u':
        out = QString::number(d.dayOfWeek());
        break;
    case 'w':
        // Qt counts Sunday as 7 where this field wants 0; the day name lists below also start with
        // Sunday, hence the same remainder there.
        out = QString::number(d.dayOfWeek() % 7);
        break;
    case 'b':
    case 'h':
        out = name(f.monthAbbrevs, d.month() - 1);
        break;
    case 'B':
        out = name(f.monthNames, d.month() - 1);
        break;
    case 'a':
        out = name(f.dayAbbrevs, d.dayOfWeek() % 7);
        break;
    case 'A':
        out = name(f.dayNames, d.dayOfWeek() % 7);
        break;
    case 'H':
        out = number(tm.hour(), 2, u'0', t.flag);
        break;
    case 'k':
        out = number(tm.hour(), 2, u' ', t.flag);
        break;
    case 'I':
        out = number(hour12, 2, u'0', t.flag);
        break;
    case 'l':
        out = number(hour12, 2, u' ', t.flag);
        break;
    case 'M':
        out = number(tm.minute(), 2, u'0', t.flag);
        break;
    case 'S':
        out = number(tm.second(), 2, u'0', t.flag);
        break;
    case 'p':
        out = tm.hour() < 12 ? f.am : f.pm;
        break;
    case 'P':
        out = (tm.hour() < 12 ? f.am : f.pm).toLower();
        break;
    case 'Z':
        out = m.timeZoneAbbreviation();
        break;
    case 'z': {
        // The sign is written separately and the parts come from the absolute value: -12600
        // seconds is -210 minutes and gives "-0330".
        const int offset = m.offsetFromUtc() / 60;
        out = QStringLiteral("%1%2%3")
                  .arg(offset < 0 ? u'-' : u'+')
                  .arg(qAbs(offset) / 60, 2, 10, QLatin1Char('0'))
                  .arg(qAbs(offset) % 60, 2, 10, QLatin1Char('0'));
        break;
    }
    case 's':
        out = QString::number(m.toSecsSinceEpoch());
        break;
    default:
        // An unknown conversion is shown as it stands in the pattern, without its flag, so the
        // mistake can be seen in the text.
        out = QStringLiteral("%") + t.conversion;
        break;
    }
    return t.flag == u'^' ? out.toUpper() : out;
}

QString renderTokens(const Tokens& tokens, const QDateTime& moment, const TimeFormats& formats)
{
    QString out;
    for (const Token& t : tokens)
        out += t.field ? renderField(t, moment, formats) : t.literal;
    return out;
}

using Parsed = PatternTokens::Fields;

// Takes the longest name that fits at pos, so "Juni" wins over "Jun" wherever they stand in the
// list. Without a match, pos and index stay as they were, which lets the caller try another list
// from the same place.
bool matchName(const QString& text, qsizetype& pos, const QStringList& names, int* index)
{
    qsizetype best = 0;
    for (int i = 0; i < names.size(); ++i) {
        const QString& n = names[i];
        if (n.isEmpty() || n.size() <= best)
            continue;
        if (text.mid(pos, n.size()).compare(n, Qt::CaseInsensitive) == 0) {
            best = n.size();
            *index = i;
        }
    }
    pos += best;
    return best > 0;
}

// Succeeds only if the pattern uses up the whole text, and fills out only then. Ranges are not
// checked: a month of 13 matches and is refused later by dateOf.
bool match(const Tokens& tokens, const QString& text, const TimeFormats& f, Parsed* out)
{
    Parsed p;
    qsizetype pos = 0;
    auto skipSpace = [&] {
        while (pos < text.size() && text[pos].isSpace())
            ++pos;
    };
    for (const Token& t : tokens) {
        if (!t.field) {
            for (const QChar c : t.literal) {
                // A space in the pattern stands for any run of spaces, even none, so "8:05PM" fits
                // a pattern with a space before the mark.
                if (c.isSpace()) {
                    skipSpace();
                    continue;
                }
                if (pos >= text.size() || text[pos] != c)
                    return false;
                ++pos;
            }
            continue;
        }
        const char conv = char(t.conversion.unicode());
        // Reads at most maxDigits, so fields may touch: "0839" gives 8 and 39 for two fields of
        // two digits. Digits of other scripts count by their value. The target is set even when no
        // digit was found; callers then give up the whole match.
        auto digits = [&](int maxDigits, std::optional<int>& into, int* count = nullptr) {
            skipSpace();
            int value = 0;
            int n = 0;
            while (n < maxDigits && pos < text.size() && text[pos].isDigit()) {
                value = value * 10 + text[pos].digitValue();
                ++pos;
                ++n;
            }
            if (count)
                *count = n;
            into = value;
            return n > 0;
        };
        int count = 0;
        int index = -1;
        switch (conv) {
        case 'd':
        case 'e':
            if (!digits(2, p.day))
                return false;
            break;
        case 'm':
            if (!digits(2, p.month))
                return false;
            break;
        case 'y':
            if (!digits(2, p.year, &count))
                return false;
            p.yearDigits = 2;
            break;
        case 'Y':
            if (!digits(4, p.year, &count))
                return false;
            // The number of digits typed is kept so that "26" for a four-digit year is windowed
            // like a short one, while "2026" is taken as it is.
            p.yearDigits = count;
            break;
        case 'C': {
            // The century is read past but not used; the year comes from its own field or from
            // today.
            std::optional<int> ignored;
            if (!digits(2, ignored))
                return false;
            break;
        }
        case 'b':
        case 'h':
        case 'B':
            skipSpace();
            // Full names go first: if "Mar" were taken from "March", the rest of the word would
            // make the match fail.
            if (!matchName(text, pos, f.monthNames, &index) && !matchName(text, pos, f.monthAbbrevs, &index))
                return false;
            p.month = index + 1;
            break;
        case 'a':
        case 'A':
            skipSpace();
            // The weekday is only passed over. One that does not belong to the date is not
            // noticed.
            if (!matchName(text, pos, f.dayNames, &index) && !matchName(text, pos, f.dayAbbrevs, &index))
                return false;
            break;
        case 'H':
        case 'k':
            if (!digits(2, p.hour24))
                return false;
            break;
        case 'I':
        case 'l':
            if (!digits(2, p.hour12))
                return false;
            break;
        case 'M':
            if (!digits(2, p.minute))
                return false;
            break;
        case 'S':
            if (!digits(2, p.second))
                return false;
            break;
        case 'p':
        case 'P': {
            skipSpace();
            // Regions without marks render nothing for this field, so there is nothing to read.
            if (f.am.isEmpty() && f.pm.isEmpty())
                break;
            int which = -1;
            if (!matchName(text, pos, {f.am, f.pm}, &which))
                return false;
            p.pm = which == 1;
            break;
        }
        case 'Z':
            skipSpace();
            // Any word is taken as the zone name and has no effect on the time read.
            while (pos < text.size() && !text[pos].isSpace())
                ++pos;
            break;
        default:
            // The remaining conversions can be rendered but not read, so a pattern with one of
            // them matches no text.
            return false;
        }
    }
    skipSpace();
    if (pos != text.size())
        return false;
    *out = p;
    return true;
}

// Month and day are required, while a missing year becomes today's. February 29 without a year
// therefore reads only in a leap year.
std::optional<QDate> dateOf(const Parsed& p, const QDate& today)
{
    if (!p.month || !p.day)
        return std::nullopt;
    int year = today.year();
    if (p.year)
        year = p.yearDigits.value_or(4) <= 2 ? windowedYear(*p.year, today) : *p.year;
    const QDate d(year, *p.month, *p.day);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

// The order is the order of trial: the region's own form comes first, then the same without
// seconds, and the plain 24-hour forms last, for texts that do not follow the region.
std::vector<Tokens> timeForms(const TimeFormats& f)
{
    const Tokens full = tokens(f.timeFormat);
    return {full, withoutSeconds(full), tokens(QStringLiteral("%H:%M:%S")), tokens(QStringLiteral("%H:%M"))};
}

} // namespace

QString render(const QString& pattern, const QDateTime& moment, const TimeFormats& formats)
{
    return renderTokens(tokens(pattern), moment, formats);
}

QString dateText(const QDate& day, const TimeFormats& formats)
{
    // Noon stands in for the time of day because midnight can be skipped by a clock change in some
    // zones.
    return render(formats.dateFormat, QDateTime(day, QTime(12, 0)), formats);
}

QString timeText(const QTime& time, const TimeFormats& formats)
{
    return render(formats.timeFormat, QDateTime(programClock().today(), time), formats);
}

QString minuteText(const QTime& time, const TimeFormats& formats)
{
    return minuteText(programClock().today(), time, formats);
}

QString minuteText(const QDate& day, const QTime& time, const TimeFormats& formats)
{
    // The day matters only to fields that depend on it, such as a zone name that differs between
    // summer and winter.
    return renderTokens(withoutSeconds(tokens(formats.timeFormat)), QDateTime(day, time), formats);
}

// The list has 1440 entries, and the index is the minute of the day: 08:39 stands at 8 * 60 + 39 =
// 519.
QStringList minuteTexts(const TimeFormats& formats)
{
    // The pattern is read once for the whole day. A moment in local time asks the system's zone each time it
    // is made; only the zone's own fields need that.
    const Tokens pattern = withoutSeconds(tokens(formats.timeFormat));
    const bool zoned = std::any_of(pattern.begin(), pattern.end(), [](const Token& t) {
        return t.field && (t.conversion == u'Z' || t.conversion == u'z' || t.conversion == u's');
    });
    // Today is read once, so a list made around midnight does not mix two days.
    const QDate today = programClock().today();
    QStringList out;
    out.reserve(24 * 60);
    for (int minute = 0; minute < 24 * 60; ++minute) {
        const QTime time(minute / 60, minute % 60);
        // Without zone fields UTC serves as well, and it has no minutes that a clock change skips.
        out << renderTokens(pattern, QDateTime(today, time, zoned ? Qt::LocalTime : Qt::UTC), formats);
    }
    return out;
}

QString minutePattern(const QString& timePattern)
{
    return serialize(withoutSeconds(tokens(timePattern)));
}

QDate readDate(const QString& text, const TimeFormats& formats, const QDate& today)
{
    Parsed p;
    // A text that fits the pattern but names no real day ends in the same exception as one that
    // does not fit.
    if (match(tokens(formats.dateFormat), text, formats, &p)) {
        if (const auto d = dateOf(p, today))
            return *d;
    }
    throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
}

QTime readTime(const QString& text, const TimeFormats& formats)
{
    for (const Tokens& form : timeForms(formats)) {
        Parsed p;
        if (match(form, text, formats, &p)) {
            // A form can match and still give no valid time; the next one is then tried.
            if (const auto t = timeOf(p))
                return *t;
        }
    }
    throw EConvertError(QStringLiteral("'%1' is not a valid time").arg(text));
}

QDateTime readDateTime(const QString& text, const TimeFormats& formats, const QDate& today)
{
    const Tokens date = tokens(formats.dateFormat);
    for (const Tokens& form : timeForms(formats)) {
        Parsed p;
        // The date has one pattern only, so each round changes just the time part. Date and time
        // must both be valid in the same round.
        if (!match(joined(date, form), text, formats, &p))
            continue;
        const auto d = dateOf(p, today);
        const auto t = timeOf(p);
        if (d && t)
            return QDateTime(*d, *t);
    }
    throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(text));
}

QString fiveCharacterMinute(const QTime& time, const TimeFormats& formats)
{
    // The full time text, with its seconds at zero, is cut after five characters whatever they
    // are: "10:05 PM" leaves "10:05", but "9:05 AM" leaves "9:05 " with the space at its end.
    // Trimming it would break the comparison with stored rows.
    return TimeTexts::timeText(QTime(time.hour(), time.minute()), formats).left(5);
}

} // namespace kelvory::LegacyTexts
