// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "events/TimeTexts.h"
#include "core/Exceptions.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace kelvory;

namespace {

/// Patterns rendered in the C locale (markers AM and PM).
TimeFormats formats(const char* date, const char* time)
{
    TimeFormats f;
    f.dateFormat = QString::fromUtf8(date);
    f.timeFormat = QString::fromUtf8(time);
    return f;
}

/// A generated locale, its patterns replaced where given.
TimeFormats locale(const char* name, const char* date = nullptr, const char* time = nullptr)
{
    TimeFormats f;
    // ADD_FAILURE records the failure without returning, so a missing locale fails the test but
    // the remaining cases still run.
    if (!TimeFormats::fromLocale(name, &f))
        ADD_FAILURE() << name << " is not generated: run tests/e2e/locales.sh";
    // Only the patterns are replaced. The markers stay those of the locale, which is how a Korean
    // row with its own time pattern still expects 오후 rather than PM.
    if (date)
        f.dateFormat = QString::fromUtf8(date);
    if (time)
        f.timeFormat = QString::fromUtf8(time);
    return f;
}

// One row holds the formats and the three texts expected from them; the same texts are then fed to
// the readers.
struct FormatCase
{
    const char* name;
    TimeFormats formats;
    QTime time;
    const char* date; ///< text of 2026-12-22... or of the case's day
    const char* timeText;
    const char* minute;
};

// Day and month differ, so a swapped order shows: 02.12.2026 against 12/02/2026. The one-digit day
// tells the paddings apart: "02" for %d, " 2" for %e and "2" for %-d.
const QDate kDay(2026, 12, 2);

// A function rather than a constant table, so that locale() runs inside the test and a missing
// locale is reported as a failure of that test.
std::vector<FormatCase> formatCases()
{
    // The 12-hour rows cover both ends of the clock: hour 0 reads 12 AM and hour 12 reads 12 PM,
    // while 21 becomes 09 PM.
    return {
        // Locales as glibc describes them.
        {"de_DE", locale("de_DE.UTF-8"), {9, 5, 7}, "02.12.2026", "09:05:07", "09:05"},
        {"en_US morning", locale("en_US.UTF-8"), {9, 5, 7}, "12/02/2026", "09:05:07 AM", "09:05 AM"},
        {"en_US evening", locale("en_US.UTF-8"), {21, 5, 7}, "12/02/2026", "09:05:07 PM", "09:05 PM"},
        {"en_US noon", locale("en_US.UTF-8"), {12, 0, 0}, "12/02/2026", "12:00:00 PM", "12:00 PM"},
        {"en_US midnight", locale("en_US.UTF-8"), {0, 0, 59}, "12/02/2026", "12:00:59 AM", "12:00 AM"},
        {"en_GB", locale("en_GB.UTF-8"), {23, 59, 0}, "02/12/26", "23:59:00", "23:59"},
        {"tr_TR", locale("tr_TR.UTF-8"), {0, 0, 0}, "02-12-2026", "00:00:00", "00:00"},
        {"ko_KR", locale("ko_KR.UTF-8"), {9, 5, 7}, "2026년 12월 02일", "09시 05분 07초", "09시 05분"},
        {"ko_KR 12-hour, marker first",
         locale("ko_KR.UTF-8", nullptr, "%p %I시 %M분 %S초"),
         {21, 5, 7},
         "2026년 12월 02일",
         "오후 09시 05분 07초",
         "오후 09시 05분"},
        {"C", formats("%m/%d/%y", "%H:%M:%S"), {9, 5, 7}, "12/02/26", "09:05:07", "09:05"},
        // One-digit hours: the minute text keeps the hour and minutes, never a dangling separator.
        {"%k before ten", formats("%e.%m.%Y", "%k:%M:%S"), {9, 5, 7}, " 2.12.2026", " 9:05:07", " 9:05"},
        {"%k after ten", formats("%e.%m.%Y", "%k:%M:%S"), {10, 5, 7}, " 2.12.2026", "10:05:07", "10:05"},
        {"%l with marker", formats("%m/%d/%Y", "%l:%M:%S %p"), {21, 5, 7}, "12/02/2026", " 9:05:07 PM", " 9:05 PM"},
        {"%-H unpadded", formats("%-d.%-m.%Y", "%-H:%M:%S"), {9, 5, 7}, "2.12.2026", "9:05:07", "9:05"},
        // Marker before the time, as a 12-hour clock with the marker first: still changes every minute.
        {"marker first", formats("%d/%m/%Y", "%p %I:%M:%S"), {10, 5, 0}, "02/12/2026", "AM 10:05:00", "AM 10:05"},
        {"no seconds field", formats("%F", "%H.%M"), {9, 5, 0}, "2026-12-02", "09.05", "09.05"},
        {"month name", formats("%d %b %Y", "%T"), {9, 5, 7}, "02 Dec 2026", "09:05:07", "09:05"},
    };
}

} // namespace

// Each row is checked in both directions: the day and time must give the expected texts, and those
// texts must read back as the same day and time.
TEST(TimeTexts, BuildsTheTextsFromTheFormats)
{
    for (const FormatCase& c : formatCases()) {
        SCOPED_TRACE(c.name);
        const TimeFormats& f = c.formats;
        EXPECT_EQ(TimeTexts::dateText(kDay, f), QString::fromUtf8(c.date));
        EXPECT_EQ(TimeTexts::timeText(c.time, f), QString::fromUtf8(c.timeText));
        EXPECT_EQ(TimeTexts::minuteText(c.time, f), QString::fromUtf8(c.minute));
        // What the program writes, it reads back.
        EXPECT_EQ(TimeTexts::readDate(QString::fromUtf8(c.date), f, QDate(2026, 12, 22)), kDay);
        // Seconds survive only if the pattern shows them, so a row without a seconds field needs a
        // time at second zero, as the "%H.%M" row has with 09:05:00.
        EXPECT_EQ(TimeTexts::readTime(QString::fromUtf8(c.timeText), f), c.time);
        // The minute text drops the seconds, so 09:05:07 is written as "09:05" and reads back as
        // 09:05:00.
        EXPECT_EQ(TimeTexts::readTime(QString::fromUtf8(c.minute), f), QTime(c.time.hour(), c.time.minute()));
    }
}

TEST(TimeTexts, TwelveHourMinuteTextsTellMorningFromEvening)
{
    const TimeFormats f = formats("%m/%d/%Y", "%I:%M:%S %p");
    EXPECT_NE(TimeTexts::minuteText({10, 5}, f), TimeTexts::minuteText({22, 5}, f));
    // The seconds field goes together with the separator before it, while a marker behind it
    // stays. The Korean pattern below also loses the 초 after its seconds, and %T is spelt out as
    // its hour and minute fields.
    EXPECT_EQ(TimeTexts::minutePattern("%I:%M:%S %p"), "%I:%M %p");
    EXPECT_EQ(TimeTexts::minutePattern("%T"), "%H:%M");
    EXPECT_EQ(TimeTexts::minutePattern("%H시 %M분 %S초"), "%H시 %M분");
    EXPECT_EQ(TimeTexts::minutePattern("%p %I:%M:%S"), "%p %I:%M");
}

// A minute text has to identify its minute within the day, whatever the pattern: 12-hour with a
// marker on either side, blank-padded hours, literal text or zone fields.
TEST(TimeTexts, EveryMinuteOfTheDayHasItsOwnText)
{
    for (const char* pattern :
         {"%T", "%r", "%l:%M:%S %p", "%p %I:%M:%S", "%k:%M:%S", "%H시 %M분 %S초", "%H:%M:%S %Z", "%R %z"}) {
        const TimeFormats f = formats("%d.%m.%Y", pattern);
        QSet<QString> seen;
        const QStringList day = TimeTexts::minuteTexts(f);
        // Must be an ASSERT, because the loop below indexes day up to 1439.
        ASSERT_EQ(day.size(), 24 * 60) << pattern;
        for (int m = 0; m < 24 * 60; ++m) {
            // m counts minutes from midnight, so 605 is 10:05. The 30 seconds check that the texts
            // stay distinct away from the full minute too.
            seen.insert(TimeTexts::minuteText(QTime(m / 60, m % 60, 30), f));
            // The whole day at once gives the same texts, zone fields too.
            EXPECT_EQ(day[m], TimeTexts::minuteText(QTime(m / 60, m % 60), f)) << pattern;
        }
        // A set drops duplicates, so the size falls below 1440 as soon as two minutes share a
        // text.
        EXPECT_EQ(seen.size(), 24 * 60) << pattern;
    }
}

TEST(TimeTexts, ReadersRefuseWhatIsNoDateOrTime)
{
    const TimeFormats f = locale("de_DE.UTF-8");
    const QDate today(2026, 12, 22);
    // Every input here must be refused by both readers, and each message quotes the input as
    // given, even when it is empty.
    struct Bad
    {
        const char* text;
        const char* dateError;
        const char* timeError;
    };
    // The rows fail for different reasons: nothing at all, a day February does not have, an hour
    // past 23, a separator with nothing after it, and a plain word.
    const Bad bad[] = {
        {"", "'' is not a valid date", "'' is not a valid time"},
        {"31.02.2026", "'31.02.2026' is not a valid date", "'31.02.2026' is not a valid time"},
        {"25:00", "'25:00' is not a valid date", "'25:00' is not a valid time"},
        {"9:05:", "'9:05:' is not a valid date", "'9:05:' is not a valid time"},
        {"tomorrow", "'tomorrow' is not a valid date", "'tomorrow' is not a valid time"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.text);
        try {
            TimeTexts::readDate(QString::fromUtf8(b.text), f, today);
            // Reached only when the reader returns instead of throwing. An exception of an
            // unrelated type is not caught here and fails the test by itself.
            ADD_FAILURE() << "read as a date";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(b.dateError));
        }
        try {
            TimeTexts::readTime(QString::fromUtf8(b.text), f);
            ADD_FAILURE() << "read as a time";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(b.timeError));
        }
    }
    // The date half is valid and the time half is not; the message still quotes the whole text and
    // names both kinds.
    try {
        TimeTexts::readDateTime("22.12.2026 nine", f, today);
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.message(), "'22.12.2026 nine' is not a valid date and time");
    }
    EXPECT_EQ(TimeTexts::readDateTime("22.12.2026 09:05", f, today), QDateTime(today, QTime(9, 5)));
    // Two blanks between date and time are accepted, as are seconds.
    EXPECT_EQ(TimeTexts::readDateTime("22.12.2026  09:05:07", f, today), QDateTime(today, QTime(9, 5, 7)));
}

// With today in 2026, 75 becomes 2075, 49 years ahead, while 76 becomes 1976, 50 years back,
// instead of 2076. The boundary moves with the day passed in, so the test fixes that day.
TEST(TimeTexts, TwoDigitYearsFallWithinFiftyYearsOfToday)
{
    const TimeFormats f = formats("%d/%m/%y", "%T");
    const QDate today(2026, 12, 22);
    EXPECT_EQ(TimeTexts::readDate("01/01/26", f, today).year(), 2026);
    EXPECT_EQ(TimeTexts::readDate("01/01/75", f, today).year(), 2075);
    EXPECT_EQ(TimeTexts::readDate("01/01/76", f, today).year(), 1976);
    EXPECT_EQ(TimeTexts::readDate("01/01/00", f, today).year(), 2000);
    // A year written with four digits is taken as it stands, even though 2099 lies outside that
    // window.
    EXPECT_EQ(TimeTexts::readDate("01/01/2099", formats("%d/%m/%Y", "%T"), today).year(), 2099);
}

// The formats the C library reports for real locales render what strftime renders.
TEST(RegionalFormats, MatchWhatDatePrintsForInstalledLocales)
{
    const QDateTime moment(QDate(2026, 12, 2), QTime(21, 5, 7));
    int checked = 0;
    for (const char* locale : {"de_DE.UTF-8", "en_US.UTF-8", "en_GB.UTF-8", "tr_TR.UTF-8", "ko_KR.UTF-8", "C"}) {
        SCOPED_TRACE(locale);
        TimeFormats f;
        ASSERT_TRUE(TimeFormats::fromLocale(locale, &f)) << "locale not generated: run tests/e2e/locales.sh";
        QProcess date;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL takes precedence over LANG and the other LC_ variables, so the caller's settings
        // cannot change what date prints. Only the child process gets this environment.
        env.insert("LC_ALL", locale);
        // date reads and prints the moment in the same fixed zone, so 21:05:07 comes back
        // unchanged wherever the test runs.
        env.insert("TZ", "UTC");
        date.setProcessEnvironment(env);
        date.start("date", {"-d", "2026-12-02 21:05:07", "+%x|%X"});
        ASSERT_TRUE(date.waitForFinished());
        // trimmed() removes the newline that date adds; the bar then separates the date text from
        // the time text.
        const QStringList printed = QString::fromUtf8(date.readAllStandardOutput()).trimmed().split('|');
        ASSERT_EQ(printed.size(), 2);
        EXPECT_EQ(TimeTexts::dateText(moment.date(), f), printed[0]);
        EXPECT_EQ(TimeTexts::timeText(moment.time(), f), printed[1]);
        ++checked;
    }
    // Has to match the number of locales in the list above, so adding or removing one means
    // changing it too.
    EXPECT_EQ(checked, 6);
}
