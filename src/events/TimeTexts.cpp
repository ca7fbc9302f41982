// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "events/TimeTexts.h"

#include "core/Clock.h"
#include "core/Exceptions.h"
#include "events/LegacyTexts.h"
#include "events/PatternTokens.h"

#include <QHash>

#include <langinfo.h>

#include <algorithm>
#include <bitset>
#include <functional>
#include <optional>
#include <vector>

namespace kelvory::TimeTexts {

namespace {

using PatternTokens::appendConversion;
using PatternTokens::appendLiteral;
using PatternTokens::joined;
using PatternTokens::timeOf;
using PatternTokens::Token;
using PatternTokens::Tokens;
using PatternTokens::windowedYear;
using PatternTokens::withoutSeconds;

/// The pattern as fields and literals; the composite conversions (%T, %r, %X, %x, ...) are spelled out as the
/// C library spells them in this locale.
void tokenize(const QString& pattern, const TimeLocale& locale, Tokens& tokens, int depth = 0)
{
    // Each pass handles one literal character or one whole conversion: the inner steps move i on
    // past the flag and the modifier, and the loop's own ++i then steps over the conversion
    // letter.
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // A percent sign at the very end has nothing to convert, so it is kept as a literal
        // character.
        if (c != u'%' || i + 1 >= pattern.size()) {
            appendLiteral(tokens, QString(c));
            continue;
        }
        ++i;
        // A null QChar stands for "no flag" here and "no modifier" below; spelling() tests for
        // exactly that when it writes the token back.
        QChar flag;
        if (pattern[i] == u'-' || pattern[i] == u'_' || pattern[i] == u'0' || pattern[i] == u'^' ||
            pattern[i] == u'#') {
            flag = pattern[i];
            // A pattern that stops right after its flag ends the loop, since there is no letter
            // left to read at this index.
            if (++i >= pattern.size())
                break;
        }
        QChar modifier;
        // E and O count as modifiers only when another character follows; as the last character
        // they are taken for the conversion itself.
        if ((pattern[i] == u'E' || pattern[i] == u'O') && i + 1 < pattern.size()) {
            modifier = pattern[i];
            ++i;
        }
        const QChar conv = pattern[i];
        // Stays empty for a conversion that is a single field, and that is how the code after the
        // switch tells the two kinds apart.
        QString composite;
        const bool era = modifier == u'E';
        switch (conv.unicode()) {
        case 'T':
            composite = QStringLiteral("%H:%M:%S");
            break;
        case 'R':
            composite = QStringLiteral("%H:%M");
            break;
        case 'D':
            composite = QStringLiteral("%m/%d/%y");
            break;
        case 'F':
            composite = QStringLiteral("%Y-%m-%d");
            break;
        case 'r':
            // Locales that use the 24-hour clock commonly leave this item empty, hence the fixed
            // twelve-hour spelling as a fallback.
            composite = locale.item(T_FMT_AMPM);
            if (composite.isEmpty())
                composite = QStringLiteral("%I:%M:%S %p");
            break;
        case 'X':
            // The era form is tried only for %EX. A locale without eras has an empty item there,
            // and the plain time format takes its place. The date cases below work the same way.
            composite = era ? locale.item(ERA_T_FMT) : QString();
            if (composite.isEmpty())
                composite = locale.item(T_FMT);
            break;
        case 'x':
            composite = era ? locale.item(ERA_D_FMT) : QString();
            if (composite.isEmpty())
                composite = locale.item(D_FMT);
            break;
        case 'c':
            composite = era ? locale.item(ERA_D_T_FMT) : QString();
            if (composite.isEmpty())
                composite = locale.item(D_T_FMT);
            break;
        default:
            break;
        }
        if (!composite.isEmpty()) {
            // A locale's format may name further composites, so the expansion calls itself. The
            // depth limit ends the recursion should a format lead back to itself; a composite met
            // at depth 4 adds no tokens. A flag on a composite is not passed down, so "%-T" gives
            // the same tokens as "%T".
            if (depth < 4)
                tokenize(composite, locale, tokens, depth + 1);
            continue;
        }
        appendConversion(tokens, conv, flag, modifier);
    }
}

Tokens tokens(const QString& pattern, const TimeLocale& locale)
{
    Tokens out;
    tokenize(pattern, locale, out);
    return out;
}

/// The reader's forms of a pattern, worked out once per locale: the list reads every row with the same ones.
std::shared_ptr<const std::vector<Tokens>> cachedForms(const QString& key, const TimeLocale& locale,
                                                       const std::function<std::vector<Tokens>()>& make)
{
    // The locale's cache holds untyped pointers, so the key has to settle the type. Keys for forms
    // start with "time|" or "date|", while those of tableFor start with a percent sign, so a Table
    // is never cast to a list of forms.
    return std::static_pointer_cast<const std::vector<Tokens>>(locale.cached(
        key, [&] { return std::static_pointer_cast<const void>(std::make_shared<std::vector<Tokens>>(make())); }));
}

QString spelling(const Token& t)
{
    // The order is the one strftime expects: percent, flag, modifier, letter. Conversion d with
    // flag '-' and modifier O gives "%-Od".
    QString out(u'%');
    if (!t.flag.isNull())
        out += t.flag;
    if (!t.modifier.isNull())
        out += t.modifier;
    return out + t.conversion;
}

// The way back from tokens to a strftime pattern. Composites do not return, because tokenize has
// already replaced them by their fields.
QString serialize(const Tokens& tokens)
{
    QString out;
    for (const Token& t : tokens) {
        if (t.field) {
            out += spelling(t);
        } else {
            // A copy, as replace() changes the string in place. A percent sign in a literal is
            // doubled, or strftime would take it for the start of a conversion: "5%" becomes
            // "5%%".
            QString literal = t.literal;
            out += literal.replace(u'%', QStringLiteral("%%"));
        }
    }
    return out;
}

/// Whether a pattern may show the zone (%Z, %z, %s, or a composite of the locale that holds them).
bool zoned(const QString& pattern)
{
    // The letters are looked for anywhere, not just after a percent sign, so a plain word with an
    // "s" also answers yes. That errs on the harmless side: a needless yes costs one look at the
    // zone, a wrong no would print the wrong zone.
    for (const char c : {'Z', 'z', 's', '+', 'c', 'r', 'X', 'x'}) {
        if (pattern.contains(QLatin1Char(c)))
            return true;
    }
    return false;
}

/// The broken-down time strftime renders. The zone's fields are asked of the system only where the pattern may
/// show them: that costs a look at the zone for each text.
std::tm brokenDown(const QDate& d, const QTime& t, bool withZone)
{
    // Zeroed first, so the offset from UTC is 0 unless the zone is asked below. Years count from
    // 1900 and months from 0: 3 March 2026 gives tm_year 126 and tm_mon 2.
    std::tm out{};
    out.tm_year = d.year() - 1900;
    out.tm_mon = d.month() - 1;
    out.tm_mday = d.day();
    out.tm_hour = t.hour();
    out.tm_min = t.minute();
    out.tm_sec = t.second();
    // Qt numbers the days 1 for Monday to 7 for Sunday, the C library 0 for Sunday to 6 for
    // Saturday; the remainder turns 7 into 0 and leaves the others alone.
    out.tm_wday = d.dayOfWeek() % 7;
    out.tm_yday = d.dayOfYear() - 1;
    out.tm_isdst = 0;
    // Static because tm_zone is a bare pointer that is still read after this function has
    // returned.
    static const char utc[] = "UTC";
    out.tm_zone = utc;
    if (withZone) {
        // The date and time are taken as local time to find the moment. Only the zone's fields are
        // copied from the result, so the text keeps the hour that was asked for even where the
        // zone skips or repeats it. If localtime_r fails, the UTC values stay.
        const time_t secs = time_t(QDateTime(d, t).toSecsSinceEpoch());
        std::tm local{};
        if (localtime_r(&secs, &local)) {
            out.tm_isdst = local.tm_isdst;
            out.tm_gmtoff = local.tm_gmtoff;
            out.tm_zone = local.tm_zone;
        }
    }
    return out;
}

QString renderAt(const QString& pattern, const QDate& d, const QTime& t, const TimeFormats& f)
{
    return f.renderer().format(pattern.toUtf8(), brokenDown(d, t, zoned(pattern)));
}

QString minutePatternOf(const TimeFormats& f)
{
    // One entry: the program runs in one locale, and the day's texts ask for the same pattern 1,440 times.
    thread_local const TimeLocale* lastLocale = nullptr;
    thread_local QString lastTime;
    thread_local QString lastPattern;
    const TimeLocale* locale = &f.renderer();
    // A null pattern marks the first call on this thread. After that the kept text serves as long
    // as both the locale object and the time format are the same; a change of either works it out
    // again.
    if (locale != lastLocale || f.timeFormat != lastTime || lastPattern.isNull()) {
        lastPattern = serialize(withoutSeconds(tokens(f.timeFormat, *locale)));
        lastLocale = locale;
        lastTime = f.timeFormat;
    }
    return lastPattern;
}

// --- Reading -------------------------------------------------------------------------------------------------

/// The years a reader considers for fields that are not plain digits: two centuries each side of today.
constexpr int kYearSpan = 401;
using YearSet = std::bitset<kYearSpan>;

/// What the locale renders for one field, text by text: alternative digits, era years, names, markers.
struct Table
{
    QHash<QString, int> values;     ///< text -> value (numbers, months, weekdays, 0/1 for AM/PM)
    QHash<QString, YearSet> years;  ///< text -> the years it stands for (from base)
    std::vector<qsizetype> lengths; ///< the texts' lengths, longest first
    bool caseless = false;          ///< names and markers are compared without letter case
};

void noteLength(Table& t, qsizetype n)
{
    // Each length is kept once. Zero is left out because a text of no length would match
    // everywhere without moving on.
    if (n > 0 && std::find(t.lengths.begin(), t.lengths.end(), n) == t.lengths.end())
        t.lengths.push_back(n);
}

void finish(Table& t)
{
    // Longest first, so that with lengths 2 and 1 the text "12" is tried as "12" before "1". As
    // the reader stops at the first reading that fits the whole text, this order also decides
    // between several possible ones.
    std::sort(t.lengths.begin(), t.lengths.end(), std::greater<>());
}

bool isYear(QChar c)
{
    return c == u'Y' || c == u'y' || c == u'C' || c == u'G' || c == u'g';
}

// The conversions that assign() can store. Its default branch counts on this set: whatever it does
// not name there is %S.
bool isNumber(QChar c)
{
    return c == u'd' || c == u'e' || c == u'm' || c == u'H' || c == u'k' || c == u'I' || c == u'l' || c == u'M' ||
           c == u'S';
}

// Builds the table backwards: each possible value is rendered through the locale with the token's
// own spelling, and the text that comes out becomes the key. Reading thus follows whatever the C
// library writes, without any list of digits or names here.
std::shared_ptr<const Table> makeTable(const Token& token, const TimeLocale& locale, int base)
{
    auto table = std::make_shared<Table>();
    const char conv = char(token.conversion.unicode());
    const QByteArray own = spelling(token).toUtf8();
    auto add = [&](const QString& text, int value) {
        // Lower-cased the same way as the piece in eachMatch, so caseless has to be set before the
        // first add. The first value given for a text stays; later duplicates are ignored.
        const QString key = table->caseless ? text.toLower() : text;
        if (key.isEmpty() || table->values.contains(key))
            return;
        table->values.insert(key, value);
        noteLength(*table, key.size());
    };
    if (isYear(token.conversion)) {
        // Era years can change within a year: its first and last days and its middle are all asked.
        for (int i = 0; i < kYearSpan; ++i) {
            // Bit i stands for the year base + i. One text may gather many years: a two-digit form
            // of 26 covers 1826, 1926, 2026 and so on, and dateOf picks among them later.
            for (const QDate& d : {QDate(base + i, 1, 1), QDate(base + i, 7, 1), QDate(base + i, 12, 31)}) {
                const QString text = locale.format(own, brokenDown(d, QTime(12, 0), false));
                if (text.isEmpty())
                    continue;
                table->years[text].set(size_t(i));
                noteLength(*table, text.size());
            }
        }
    } else if (isNumber(token.conversion)) {
        // Twelve-hour fields are also run through all 24 hours; the repeats fall away in add().
        const bool hour = conv == 'H' || conv == 'k' || conv == 'I' || conv == 'l';
        const int first = conv == 'd' || conv == 'e' || conv == 'm' ? 1 : 0;
        const int last = conv == 'd' || conv == 'e' ? 31 : conv == 'm' ? 12 : hour ? 23 : 59;
        for (int v = first; v <= last; ++v) {
            // A fixed day at midnight, in which just the field in question is changed. January has
            // 31 days, so every day number tried is a real date.
            std::tm t = brokenDown(QDate(2000, 1, 1), QTime(0, 0), false);
            int value = v;
            if (conv == 'd' || conv == 'e')
                t.tm_mday = v;
            else if (conv == 'm')
                t.tm_mon = v - 1;
            else if (hour)
                t.tm_hour = v;
            else if (conv == 'M')
                t.tm_min = v;
            else
                t.tm_sec = v;
            // Folds the hour to what a twelve-hour clock shows: 0 gives 12, 12 stays 12 and 13
            // gives 1.
            if (conv == 'I' || conv == 'l')
                value = v % 12 == 0 ? 12 : v % 12;
            add(locale.format(own, t), value);
        }
    } else if (conv == 'b' || conv == 'h' || conv == 'B') {
        table->caseless = true;
        // All the forms go into the table whichever one the pattern uses, so a pattern with %b
        // also reads the full month name. The O forms matter in languages where a month's name
        // changes when it stands alone.
        for (const char* form : {"%b", "%B", "%Ob", "%OB"}) {
            for (int m = 1; m <= 12; ++m)
                add(locale.format(form, brokenDown(QDate(2000, m, 1), QTime(0, 0), false)), m);
        }
    } else if (conv == 'a' || conv == 'A') {
        table->caseless = true;
        // 2 January 2000 was a Sunday, so days 2 to 8 make one full week. The value stored is just
        // that day number; the reader skips weekday names and never uses it.
        for (const char* form : {"%a", "%A"}) {
            for (int d = 2; d <= 8; ++d)
                add(locale.format(form, brokenDown(QDate(2000, 1, d), QTime(0, 0), false)), d);
        }
    } else if (conv == 'p' || conv == 'P') {
        table->caseless = true;
        // Midnight yields the morning marker as 0, noon the afternoon marker as 1. In a locale
        // without markers the texts are empty, add() drops them and the table stays empty, which
        // the reader checks for.
        for (const char* form : {"%p", "%P"}) {
            add(locale.format(form, brokenDown(QDate(2000, 1, 1), QTime(0, 0), false)), 0);
            add(locale.format(form, brokenDown(QDate(2000, 1, 1), QTime(12, 0), false)), 1);
        }
    }
    finish(*table);
    return table;
}

const Table& tableFor(const Token& token, const TimeFormats& f, int base,
                      std::vector<std::shared_ptr<const Table>>& keep)
{
    const TimeLocale& locale = f.renderer();
    // The base year is part of the key for year fields alone, as their bits count from it. With
    // today in 2026 the base is 1826 and the key of %Ey ends in "|1826"; a new year therefore asks
    // for a new table.
    const QString key = spelling(token) + u'|' + QString::number(isYear(token.conversion) ? base : 0);
    auto made =
        locale.cached(key, [&] { return std::static_pointer_cast<const void>(makeTable(token, locale, base)); });
    // The caller's list shares ownership, so the returned reference holds for as long as that list
    // does. When the list grows it moves the pointers, not the tables.
    keep.push_back(std::static_pointer_cast<const Table>(made));
    return *keep.back();
}

struct Parsed : PatternTokens::Fields
{
    // The years still possible after the era and alternative-digit fields read so far, bit i being
    // base + i. Unset means that no such field was read, which is different from a set with no
    // year left.
    std::optional<YearSet> years;
};

// A backtracking reader: from() matches one token and calls itself for the rest, so a choice that
// leads nowhere is undone by returning false. It holds references to the tokens, text and formats,
// which must outlive it; match() creates one per attempt.
struct Matcher
{
    const Tokens& tokens;
    const QString& text;
    const TimeFormats& f;
    int base;
    std::vector<std::shared_ptr<const Table>> keep;

    void skipSpace(qsizetype& pos) const
    {
        while (pos < text.size() && text[pos].isSpace())
            ++pos;
    }

    /// ASCII digits, as many as fit (up to maxDigits); none: false.
    bool digits(qsizetype& pos, int maxDigits, int* value, int* count) const
    {
        // Leading blanks are passed over so that a space-padded field such as " 5" reads. Callers
        // ask for six digits at most, which keeps the sum well within an int.
        skipSpace(pos);
        int v = 0;
        int n = 0;
        while (n < maxDigits && pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9') {
            v = v * 10 + (text[pos].unicode() - u'0');
            ++pos;
            ++n;
        }
        *value = v;
        if (count)
            *count = n;
        return n > 0;
    }

    /// The table's texts that start at pos, longest first, as (length, value) or (length, years).
    template <typename Each> bool eachMatch(const Table& t, qsizetype pos, Each each) const
    {
        for (const qsizetype n : t.lengths) {
            // Too little text is left for this length, but a shorter one may still fit.
            if (pos + n > text.size())
                continue;
            // Borrows the characters without copying, so a lookup allocates nothing unless letter
            // case has to be folded.
            QString piece = QString::fromRawData(text.constData() + pos, n);
            if (t.caseless)
                piece = piece.toLower();
            // A table is filled with years or with values, not both. The callback returns true
            // once the whole rest of the text has matched; on false the search goes on with the
            // next shorter text.
            if (!t.years.isEmpty()) {
                const auto it = t.years.constFind(piece);
                if (it != t.years.constEnd() && each(pos + n, 0, &it.value()))
                    return true;
            } else {
                const auto it = t.values.constFind(piece);
                if (it != t.values.constEnd() && each(pos + n, it.value(), nullptr))
                    return true;
            }
        }
        return false;
    }

    // Whether the text from pos on fits the tokens from i on. The fields come in by value, so a
    // failed branch leaves nothing behind in its caller's copy, and *out is written only when both
    // text and tokens are used up.
    bool from(size_t i, qsizetype pos, Parsed p, Parsed* out)
    {
        for (; i < tokens.size(); ++i) {
            const Token& t = tokens[i];
            if (t.field)
                break;
            for (const QChar c : t.literal) {
                // A blank in the pattern stands for any number of blanks in the text, none
                // included: "%H:%M %p" also takes a time with its marker joined on. Other literal
                // characters have to match exactly.
                if (c.isSpace()) {
                    skipSpace(pos);
                    continue;
                }
                if (pos >= text.size() || text[pos] != c)
                    return false;
                ++pos;
            }
        }
        if (i >= tokens.size()) {
            // Trailing blanks are forgiven; any other leftover text makes this reading fail.
            skipSpace(pos);
            if (pos != text.size())
                return false;
            *out = p;
            return true;
        }
        const Token& t = tokens[i];
        const char conv = char(t.conversion.unicode());
        const bool special = !t.modifier.isNull();
        // The rest of the match, to be called with the position after this field and the fields
        // read so far.
        auto next = [&](qsizetype at, const Parsed& q) { return from(i + 1, at, q, out); };

        if (isYear(t.conversion) && special) {
            skipSpace(pos);
            const Table& table = tableFor(t, f, base, keep);
            if (eachMatch(table, pos, [&](qsizetype at, int, const YearSet* years) {
                    Parsed q = p;
                    // Several year fields narrow each other down. A Japanese era name alone allows
                    // every year of that era, and the era year 8 alone allows one in each era;
                    // together Reiwa and 8 leave only 2026. When no year is left, this reading is
                    // given up.
                    q.years = q.years ? (*q.years & *years) : *years;
                    return q.years->any() && next(at, q);
                }))
                return true;
            // Earlier versions wrote these as the plain field: the digits without era or alternative forms.
        }
        // Alternative digits come first. If no table text leads to a full match, the code falls
        // through to the plain digits below.
        if (isNumber(t.conversion) && special) {
            skipSpace(pos);
            const Table& table = tableFor(t, f, base, keep);
            if (eachMatch(table, pos, [&](qsizetype at, int value, const YearSet*) {
                    Parsed q = p;
                    assign(q, conv, value);
                    return next(at, q);
                }))
                return true;
        }
        int value = 0;
        int count = 0;
        switch (conv) {
        case 'd':
        case 'e':
        case 'm':
        case 'H':
        case 'k':
        case 'I':
        case 'l':
        case 'M':
        case 'S':
            // Takes up to two digits without trying fewer again, and does not check their range
            // here. An impossible day or month is caught when dateOf builds the date.
            if (!digits(pos, 2, &value, nullptr))
                return false;
            assign(p, conv, value);
            return next(pos, p);
        case 'y':
            if (!digits(pos, 2, &value, &count))
                return false;
            p.year = value;
            // Set to 2 even for a single digit, so that dateOf places the year near today.
            p.yearDigits = 2;
            return next(pos, p);
        case 'Y':
        case 'G':
            if (!digits(pos, 4, &value, &count))
                return false;
            p.year = value;
            // The true count is kept, so "26" under %Y is placed near today like a two-digit year,
            // while "2026" is taken as it stands.
            p.yearDigits = count;
            return next(pos, p);
        case 'C':
        case 'g':
            // Read past but not stored; the year comes from another field, or from today when
            // there is none.
            if (!digits(pos, 2, &value, nullptr))
                return false;
            return next(pos, p);
        case 'b':
        case 'h':
        case 'B':
        case 'a':
        case 'A':
        case 'p':
        case 'P': {
            skipSpace(pos);
            const Table& table = tableFor(t, f, base, keep);
            if ((conv == 'p' || conv == 'P') && table.values.isEmpty())
                return next(pos, p); // a locale without markers writes nothing there
            return eachMatch(table, pos, [&](qsizetype at, int v, const YearSet*) {
                Parsed q = p;
                // A weekday only has to be a known name. It is not stored or compared with the
                // date, so a text with the wrong weekday still reads.
                if (conv == 'p' || conv == 'P')
                    q.pm = v == 1;
                else if (conv != 'a' && conv != 'A')
                    q.month = v;
                return next(at, q);
            });
        }
        case 'Z':
            // Any run of characters up to the next blank passes as a zone name, even an empty one,
            // and has no effect on the result.
            skipSpace(pos);
            while (pos < text.size() && !text[pos].isSpace())
                ++pos;
            return next(pos, p);
        case 'z':
            skipSpace(pos);
            if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-'))
                ++pos;
            // Earlier versions wrote the sign as its code ("430100" for "+0100").
            if (!digits(pos, 6, &value, &count) || count < 4)
                return false;
            return next(pos, p);
        default:
            // A conversion without a reader makes the whole form fail; the callers then turn to
            // their next form and at last to LegacyTexts.
            return false;
        }
    }

    static void assign(Parsed& p, char conv, int value)
    {
        switch (conv) {
        case 'd':
        case 'e':
            p.day = value;
            break;
        case 'm':
            p.month = value;
            break;
        case 'H':
        case 'k':
            p.hour24 = value;
            break;
        case 'I':
        case 'l':
            p.hour12 = value;
            break;
        case 'M':
            p.minute = value;
            break;
        default:
            p.second = value;
            break;
        }
    }
};

bool match(const Tokens& tokens, const QString& text, const TimeFormats& f, const QDate& today, Parsed* out)
{
    // Half the span rounds down to 200, so with today in 2026 the years run from 1826 to 2226.
    // dateOf derives the same base from its own today and has to be given the same day, or the
    // bits would mean other years.
    Matcher m{tokens, text, f, today.year() - kYearSpan / 2, {}};
    return m.from(0, 0, Parsed{}, out);
}

std::optional<QDate> dateOf(const Parsed& p, const QDate& today)
{
    // Month and day are required; a missing year is filled in with today's.
    if (!p.month || !p.day)
        return std::nullopt;
    int year = today.year();
    if (p.years) {
        // The year nearest today among those the fields allow (two-digit forms thus fall within 50 years).
        const int base = today.year() - kYearSpan / 2;
        std::optional<int> best;
        // Runs upwards and replaces the best only when strictly nearer, so a tie goes to the
        // earlier year: in 2026 the two-digit 76 is 50 years from both 1976 and 2076 and becomes
        // 1976.
        for (int i = 0; i < kYearSpan; ++i) {
            if (!p.years->test(size_t(i)))
                continue;
            const int y = base + i;
            if (!best || qAbs(y - today.year()) < qAbs(*best - today.year()))
                best = y;
        }
        if (!best)
            return std::nullopt;
        year = *best;
    } else if (p.year) {
        year = p.yearDigits.value_or(4) <= 2 ? windowedYear(*p.year, today) : *p.year;
    }
    const QDate d(year, *p.month, *p.day);
    // Turns down days such as 30 February, which the digit reader lets through.
    if (!d.isValid())
        return std::nullopt;
    return d;
}

std::shared_ptr<const std::vector<Tokens>> timeForms(const TimeFormats& f)
{
    return cachedForms(QStringLiteral("time|") + f.timeFormat, f.renderer(), [&] {
        const Tokens full = tokens(f.timeFormat, f.renderer());
        // The order is the order of trying: the locale's own forms come before the plain ones, and
        // the first that yields a time wins.
        return std::vector<Tokens>{full, withoutSeconds(full), tokens(QStringLiteral("%H:%M:%S"), f.renderer()),
                                   tokens(QStringLiteral("%H:%M"), f.renderer())};
    });
}

std::shared_ptr<const std::vector<Tokens>> dateForm(const TimeFormats& f)
{
    return cachedForms(QStringLiteral("date|") + f.dateFormat, f.renderer(),
                       [&] { return std::vector<Tokens>{tokens(f.dateFormat, f.renderer())}; });
}

} // namespace

bool twelveHourClock(const TimeFormats& formats)
{
    const Tokens t = tokens(formats.timeFormat, formats.renderer());
    return std::any_of(t.begin(), t.end(),
                       [](const Token& k) { return k.field && (k.conversion == u'I' || k.conversion == u'l'); });
}

QString render(const QString& pattern, const QDateTime& moment, const TimeFormats& formats)
{
    return renderAt(pattern, moment.date(), moment.time(), formats);
}

QString dateText(const QDate& day, const TimeFormats& formats)
{
    // Noon keeps clear of zone changes, which usually fall in the night, if the date pattern shows
    // the zone.
    return renderAt(formats.dateFormat, day, QTime(12, 0), formats);
}

QString timeText(const QTime& time, const TimeFormats& formats)
{
    return renderAt(formats.timeFormat, programClock().today(), time, formats);
}

QString minuteText(const QTime& time, const TimeFormats& formats)
{
    return minuteText(programClock().today(), time, formats);
}

QString minuteText(const QDate& day, const QTime& time, const TimeFormats& formats)
{
    // Building the time anew drops its seconds and milliseconds.
    return renderAt(minutePatternOf(formats), day, QTime(time.hour(), time.minute()), formats);
}

QStringList minuteTexts(const TimeFormats& formats)
{
    // The pattern, the zone test and the day are worked out once for all 1,440 texts; a single
    // "today" also keeps the list on one day if midnight passes meanwhile. Minute 905 becomes
    // 15:05.
    const QByteArray pattern = minutePatternOf(formats).toUtf8();
    const bool withZone = zoned(QString::fromUtf8(pattern));
    const QDate today = programClock().today();
    QStringList out;
    out.reserve(24 * 60);
    for (int minute = 0; minute < 24 * 60; ++minute)
        out << formats.renderer().format(pattern, brokenDown(today, QTime(minute / 60, minute % 60), withZone));
    return out;
}

QString minutePattern(const QString& timePattern, const TimeFormats& formats)
{
    return serialize(withoutSeconds(tokens(timePattern, formats.renderer())));
}

QDate readDate(const QString& text, const TimeFormats& formats, const QDate& today)
{
    Parsed p;
    if (match(dateForm(formats)->front(), text, formats, today, &p)) {
        // A text can fit the pattern and still be no date, such as day 31 of a short month; it
        // goes on to LegacyTexts just like a text that does not fit.
        if (const auto d = dateOf(p, today))
            return *d;
    }
    return LegacyTexts::readDate(text, formats, today);
}

QTime readTime(const QString& text, const TimeFormats& formats)
{
    // Time patterns hold no years: any day does for the reader's year range (asking today costs a look at the
    // system's zone file each time).
    const QDate today(2000, 1, 1);
    const auto forms = timeForms(formats);
    for (const Tokens& form : *forms) {
        Parsed p;
        if (match(form, text, formats, today, &p)) {
            // Fields that make no valid time do not end the search; the next form gets its turn.
            if (const auto t = timeOf(p))
                return *t;
        }
    }
    return LegacyTexts::readTime(text, formats);
}

QDateTime readDateTime(const QString& text, const TimeFormats& formats, const QDate& today)
{
    const Tokens& date = dateForm(formats)->front();
    const auto forms = timeForms(formats);
    for (const Tokens& form : *forms) {
        Parsed p;
        // Date and time are matched as one run of tokens. A date text may contain blanks itself,
        // so the text could not simply be cut at the first one.
        if (!match(joined(date, form), text, formats, today, &p))
            continue;
        const auto d = dateOf(p, today);
        const auto t = timeOf(p);
        if (d && t)
            return QDateTime(*d, *t);
    }
    return LegacyTexts::readDateTime(text, formats, today);
}

} // namespace kelvory::TimeTexts
