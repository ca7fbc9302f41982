// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "events/Recurrence.h"
#include "TestSupport.h"
#include "core/Exceptions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>

using namespace kelvory;
using namespace kelvory::Recurrence;

namespace {

// Checks the date arithmetic of repeating rows, where a row stores one date and time as text and a
// rule moves that date on. afterFiring gives the date after a row has fired, catchUp the date
// after a time in which nothing ran, along with the occurrences missed, and missedText turns those
// into a sentence. Two tables of cases run through one test body each; the single tests after them
// cover long absences, errors and the reading of rules. The suites set the Europe/Berlin time
// zone, because some cases lie on the days its clocks change.
TimeFormats formats(const char* date, const char* time)
{
    TimeFormats f;
    f.dateFormat = QString::fromUtf8(date);
    f.timeFormat = QString::fromUtf8(time);
    return f;
}

const TimeFormats kGerman = formats("%d.%m.%Y", "%T");
// %r is the 12-hour time with AM or PM, so rows in this form check that the marker is read along
// with the digits.
const TimeFormats kUs = formats("%m/%d/%Y", "%r");

// The clocks change in Europe/Berlin on these days: 02:00 CET becomes 03:00 CEST, and 03:00 CEST 02:00 CET.
const QDate kSpring(2026, 3, 29);
const QDate kAutumn(2026, 10, 25);

class RecurrenceTest : public ::testing::Test
{
  public:
    static void SetUpTestSuite() { s_zone.emplace("Europe/Berlin"); }
    static void TearDownTestSuite() { s_zone.reset(); }

  private:
    // An optional, so the scope object can be made when a suite starts and destroyed when it ends,
    // not at the program's start and end. The suites built on this class run one after another and
    // use it in turn.
    static inline std::optional<test::ZoneScope> s_zone;
};

struct FiringCase
{
    const char* name;
    const char* repeat;
    const char* date; ///< stored COMPLETIONDATE
    const char* time; ///< stored TIME
    TimeFormats formats;
    QDateTime now;    ///< when the row fired
    const char* next; ///< COMPLETIONDATE afterwards
    // A day number is added when the month is too short for the series' day and dropped when the
    // date shows that day again: 31.01.2026 with "monthly" goes to 28.02.2026 with "monthly:31",
    // and from there to 31.03.2026 with "monthly".
    const char* kept; ///< REPEAT afterwards
    int passed;       ///< occurrences stepped over
};

QDateTime at(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

class Firing : public RecurrenceTest, public ::testing::WithParamInterface<FiringCase>
{
};

TEST_P(Firing, MovesToTheNextOccurrenceAfterTheCurrentMinute)
{
    const FiringCase& c = GetParam();
    const auto move = afterFiring(c.repeat, c.date, c.time, c.now, c.formats);
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->date.toStdString(), c.next);
    EXPECT_EQ(move->repeat.toStdString(), c.kept);
    EXPECT_EQ(move->passedCount, c.passed);
}

// The passed count leaves out the occurrence that fired. In the last row 19.12. 09:05 is handled
// on 22.12. at 10:00: the 20th, 21st and 22nd are stepped over, which makes 3, and the row stands
// at the 23rd. The new date lies after the stored one as well as after the minute of handling, so
// with the clock set back to 08:00 the row of the 22nd still goes to the 23rd.
const FiringCase kFiring[] = {
    {"daily", "daily", "22.12.2026", "09:05", kGerman, at(2026, 12, 22, 9, 5, 1), "23.12.2026", "daily", 0},
    {"daily at the year's end", "daily", "31.12.2026", "23:59", kGerman, at(2026, 12, 31, 23, 59, 1), "01.01.2027",
     "daily", 0},
    {"daily, in any case of letters", " Daily ", "22.12.2026", "09:05", kGerman, at(2026, 12, 22, 9, 5), "23.12.2026",
     "daily", 0},
    {"daily fired late still goes to tomorrow", "daily", "22.12.2026", "09:05", kGerman, at(2026, 12, 22, 9, 14),
     "23.12.2026", "daily", 0},
    // A clock set back: the row still moves on, so the minute that fired cannot fire again.
    {"daily under a clock set back", "daily", "22.12.2026", "09:05", kGerman, at(2026, 12, 22, 8, 0), "23.12.2026",
     "daily", 0},
    {"weekdays from Monday", "weekdays", "21.12.2026", "09:05", kGerman, at(2026, 12, 21, 9, 5), "22.12.2026",
     "weekdays", 0},
    {"weekdays from Friday", "weekdays", "25.12.2026", "09:05", kGerman, at(2026, 12, 25, 9, 5), "28.12.2026",
     "weekdays", 0},
    {"weekdays from Saturday", "weekdays", "26.12.2026", "09:05", kGerman, at(2026, 12, 26, 9, 5), "28.12.2026",
     "weekdays", 0},
    {"weekdays from Sunday", "weekdays", "27.12.2026", "09:05", kGerman, at(2026, 12, 27, 9, 5), "28.12.2026",
     "weekdays", 0},
    {"weekly", "weekly", "22.12.2026", "09:05", kGerman, at(2026, 12, 22, 9, 5), "29.12.2026", "weekly", 0},
    {"weekly across the year", "weekly", "29.12.2026", "09:05", kGerman, at(2026, 12, 29, 9, 5), "05.01.2027", "weekly",
     0},
    {"monthly", "monthly", "15.01.2026", "09:05", kGerman, at(2026, 1, 15, 9, 5), "15.02.2026", "monthly", 0},
    {"monthly from December", "monthly", "15.12.2026", "09:05", kGerman, at(2026, 12, 15, 9, 5), "15.01.2027",
     "monthly", 0},
    // 31 January: February has no 31st, so its last day; the series keeps the 31st for March.
    {"monthly 31 January", "monthly", "31.01.2026", "09:05", kGerman, at(2026, 1, 31, 9, 5), "28.02.2026", "monthly:31",
     0},
    {"monthly 31 January in a leap year", "monthly", "31.01.2028", "09:05", kGerman, at(2028, 1, 31, 9, 5),
     "29.02.2028", "monthly:31", 0},
    {"monthly kept 31st back in March", "monthly:31", "28.02.2026", "09:05", kGerman, at(2026, 2, 28, 9, 5),
     "31.03.2026", "monthly", 0},
    {"monthly 31 March to April's 30th", "monthly", "31.03.2026", "09:05", kGerman, at(2026, 3, 31, 9, 5), "30.04.2026",
     "monthly:31", 0},
    {"monthly 30 January to February's end", "monthly", "30.01.2026", "09:05", kGerman, at(2026, 1, 30, 9, 5),
     "28.02.2026", "monthly:30", 0},
    {"monthly kept 30th goes to the 30th", "monthly:30", "28.02.2026", "09:05", kGerman, at(2026, 2, 28, 9, 5),
     "30.03.2026", "monthly", 0},
    // A kept day that no longer fits the stored date is a date changed since: the date wins.
    {"monthly kept day of an edited date", "monthly:31", "10.02.2026", "09:05", kGerman, at(2026, 2, 10, 9, 5),
     "10.03.2026", "monthly", 0},
    {"monthly 28 February is the 28th", "monthly", "28.02.2026", "09:05", kGerman, at(2026, 2, 28, 9, 5), "28.03.2026",
     "monthly", 0},
    {"yearly", "yearly", "22.12.2026", "09:05", kGerman, at(2026, 12, 22, 9, 5), "22.12.2027", "yearly", 0},
    {"yearly 29 February", "yearly", "29.02.2028", "09:05", kGerman, at(2028, 2, 29, 9, 5), "28.02.2029", "yearly:29",
     0},
    {"yearly kept 29th in a common year", "yearly:29", "28.02.2029", "09:05", kGerman, at(2029, 2, 28, 9, 5),
     "28.02.2030", "yearly:29", 0},
    {"yearly kept 29th back in a leap year", "yearly:29", "28.02.2031", "09:05", kGerman, at(2031, 2, 28, 9, 5),
     "29.02.2032", "yearly", 0},
    // Spring: the gap minute 02:30 is stored as it is; the dispatch fires it at 03:00, after which the row
    // stands at 02:30 of the next day.
    {"daily into the spring gap", "daily", "28.03.2026", "02:30", kGerman, at(2026, 3, 28, 2, 30), "29.03.2026",
     "daily", 0},
    {"daily fired after the spring gap", "daily", "29.03.2026", "02:30", kGerman, at(2026, 3, 29, 3, 0), "30.03.2026",
     "daily", 0},
    {"daily on the spring day", "daily", "29.03.2026", "09:05", kGerman, at(2026, 3, 29, 9, 5), "30.03.2026", "daily",
     0},
    {"weekly across the spring change", "weekly", "22.03.2026", "09:05", kGerman, at(2026, 3, 22, 9, 5), "29.03.2026",
     "weekly", 0},
    // Autumn: 02:30 comes twice; the first fires and the row moves to tomorrow, so the second finds nothing.
    {"daily in the repeated autumn hour", "daily", "25.10.2026", "02:30", kGerman,
     QDateTime::fromSecsSinceEpoch(QDateTime(kAutumn, QTime(0, 0)).toSecsSinceEpoch() + 3600 * 2 + 1800), "26.10.2026",
     "daily", 0},
    {"daily on the autumn day", "daily", "25.10.2026", "09:05", kGerman, at(2026, 10, 25, 9, 5), "26.10.2026", "daily",
     0},
    // A 12-hour clock: the marker is part of the minute, so a morning row is not an evening one.
    {"12-hour daily evening", "daily", "12/22/2026", "09:05 PM", kUs, at(2026, 12, 22, 21, 5), "12/23/2026", "daily",
     0},
    {"12-hour weekdays from Friday", "weekdays", "12/25/2026", "09:05 AM", kUs, at(2026, 12, 25, 9, 5), "12/28/2026",
     "weekdays", 0},
    {"12-hour monthly 31 January", "monthly", "01/31/2026", "12:00 AM", kUs, at(2026, 1, 31, 0, 0), "02/28/2026",
     "monthly:31", 0},
    // A morning row handled in the evening of its day (a clock that jumped within the day) goes to tomorrow;
    // the evening counts, not the hour's digits.
    {"12-hour morning row seen in the evening", "daily", "12/22/2026", "09:05 AM", kUs, at(2026, 12, 22, 21, 5),
     "12/23/2026", "daily", 0},
    // Handled long after its moment: the occurrences between are stepped over and counted.
    {"daily handled three days late", "daily", "19.12.2026", "09:05", kGerman, at(2026, 12, 22, 10, 0), "23.12.2026",
     "daily", 3},
};

INSTANTIATE_TEST_SUITE_P(Rules, Firing, ::testing::ValuesIn(kFiring), [](const auto& row) {
    // GoogleTest wants just letters, digits and underscores in a test name, so "daily at the
    // year's end" becomes daily_at_the_year_s_end. Two case names that differ in other characters
    // alone would clash.
    std::string name;
    // The cast matters because isalnum is undefined for a negative char.
    for (const char* p = row.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

struct CatchUpCase
{
    const char* name;
    const char* repeat;
    const char* date;
    const char* time;
    QDateTime now; ///< the start-up
    // Null when catchUp must report no move; `missed` and `count` are then not looked at.
    const char* next;
    // An entry is the stored time, a comma and the date, with the oldest occurrence first.
    QStringList missed;
    int count;
};

class CatchingUp : public RecurrenceTest, public ::testing::WithParamInterface<CatchUpCase>
{
};

TEST_P(CatchingUp, ReportsTheMissedOccurrencesAndStandsAtTheNextOne)
{
    const CatchUpCase& c = GetParam();
    const auto move = catchUp(c.repeat, c.date, c.time, c.now, kGerman);
    if (!c.next) {
        EXPECT_FALSE(move.has_value());
        return;
    }
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->date.toStdString(), c.next);
    EXPECT_EQ(move->passed, c.missed);
    EXPECT_EQ(move->passedCount, c.count);
}

// Here the stored occurrence itself counts as missed, unlike after a firing. "weekly" from 08.12.
// seen on 22.12. at 10:00 lists the 8th, 15th and 22nd and stands at the 29th; seen at 08:00 the
// 22nd is still ahead and becomes the next date. A short month does not lose the series' day:
// 31.01., 28.02., 31.03., then 30.04.
const CatchUpCase kCatchUp[] = {
    {"weekly after two weeks away",
     "weekly",
     "08.12.2026",
     "09:05",
     at(2026, 12, 22, 10, 0),
     "29.12.2026",
     {"09:05,08.12.2026", "09:05,15.12.2026", "09:05,22.12.2026"},
     3},
    {"weekly due later today",
     "weekly",
     "08.12.2026",
     "09:05",
     at(2026, 12, 22, 8, 0),
     "22.12.2026",
     {"09:05,08.12.2026", "09:05,15.12.2026"},
     2},
    // One due in the very minute of the start-up is not missed: the dispatch fires it in its minute.
    {"daily due this minute",
     "daily",
     "21.12.2026",
     "09:05",
     at(2026, 12, 22, 9, 5, 30),
     "22.12.2026",
     {"09:05,21.12.2026"},
     1},
    {"nothing missed", "daily", "22.12.2026", "09:05", at(2026, 12, 22, 9, 4), nullptr, {}, 0},
    {"stored moment is now", "daily", "22.12.2026", "09:05", at(2026, 12, 22, 9, 5), nullptr, {}, 0},
    {"once rows are not for this", "", "01.12.2026", "09:05", at(2026, 12, 22, 9, 5), nullptr, {}, 0},
    {"unknown rule is no series", "fortnightly", "01.12.2026", "09:05", at(2026, 12, 22, 9, 5), nullptr, {}, 0},
    {"weekdays over a weekend",
     "weekdays",
     "25.12.2026",
     "09:05",
     at(2026, 12, 28, 9, 0),
     "28.12.2026",
     {"09:05,25.12.2026"},
     1},
    {"monthly after a long absence",
     "monthly",
     "31.01.2026",
     "09:05",
     at(2026, 4, 1, 9, 0),
     "30.04.2026",
     {"09:05,31.01.2026", "09:05,28.02.2026", "09:05,31.03.2026"},
     3},
    // The second 02:30 of the autumn day: the row that fired at the first one stands at tomorrow.
    {"autumn second pass",
     "daily",
     "26.10.2026",
     "02:30",
     QDateTime::fromSecsSinceEpoch(QDateTime(kAutumn, QTime(0, 0)).toSecsSinceEpoch() + 3600 * 3 + 1800),
     nullptr,
     {},
     0},
    {"spring gap minute missed",
     "daily",
     "29.03.2026",
     "02:30",
     at(2026, 3, 29, 9, 0),
     "30.03.2026",
     {"02:30,29.03.2026"},
     1},
};

INSTANTIATE_TEST_SUITE_P(Rules, CatchingUp, ::testing::ValuesIn(kCatchUp), [](const auto& row) {
    // As for the firing cases, characters a test name cannot hold become underscores, so the case
    // names must differ in more than those.
    std::string name;
    for (const char* p = row.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

TEST_F(RecurrenceTest, ALongAbsenceListsTheFirstOccurrencesAndCountsTheRest)
{
    const auto move = catchUp("daily", "01.01.2026", "09:05", at(2026, 12, 22, 10, 0), kGerman);
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->date, "23.12.2026");
    // The list stops at kMaxListed entries while the count goes on, so the count and not the
    // list's size tells how many were missed.
    EXPECT_EQ(move->passed.size(), kMaxListed);
    // Both ends count, as the occurrence of 22 December at 09:05 has passed by 10:00: 355 days
    // between the dates plus 1 makes 356.
    EXPECT_EQ(move->passedCount, QDate(2026, 1, 1).daysTo(QDate(2026, 12, 22)) + 1);
    const QString text = missedText("Stand-up", "Only Alarm", *move);
    EXPECT_TRUE(text.startsWith("Subject: Stand-up Event: Only Alarm Time: 09:05,01.01.2026; 09:05,02.01.2026"));
    EXPECT_TRUE(text.endsWith(
        QString(" and %1 more missed while Kelvory was not running").arg(move->passedCount - kMaxListed)));
}

TEST_F(RecurrenceTest, MissedTextListsEachOccurrence)
{
    const auto move = catchUp("weekly", "08.12.2026", "09:05", at(2026, 12, 22, 10, 0), kGerman);
    ASSERT_TRUE(move.has_value());
    // The three occurrences all fit in the list, so the text has no "and ... more" part.
    EXPECT_EQ(missedText("Backup", "Run Program", *move),
              "Subject: Backup Event: Run Program Time: 09:05,08.12.2026; 09:05,15.12.2026; 09:05,22.12.2026 missed "
              "while Kelvory was not running");
}

TEST_F(RecurrenceTest, OnceAndUnknownRowsDoNotMove)
{
    // Three kinds of text give no move: empty or blank ones, unknown words, and a known rule with
    // a day it cannot take. A day is refused after "daily", and after "monthly" when it is 0, 32
    // or not a number.
    for (const char* repeat : {"", "  ", "never", "fortnightly", "daily:3", "monthly:0", "monthly:32", "monthly:x"})
        EXPECT_FALSE(afterFiring(repeat, "22.12.2026", "09:05", at(2026, 12, 22, 9, 5), kGerman).has_value()) << repeat;
}

TEST_F(RecurrenceTest, UnreadableTextsRaise)
{
    // The rule is known in these calls, so an unreadable date or time is an error and does not
    // give an empty result. A caller must be ready for EConvertError as well as for no move.
    EXPECT_THROW(afterFiring("daily", "", "09:05", at(2026, 12, 22, 9, 5), kGerman), EConvertError);
    EXPECT_THROW(afterFiring("daily", "22.12.2026", "later", at(2026, 12, 22, 9, 5), kGerman), EConvertError);
    EXPECT_THROW(catchUp("weekly", "soon", "09:05", at(2026, 12, 22, 9, 5), kGerman), EConvertError);
}

TEST_F(RecurrenceTest, TextsReadBack)
{
    for (Rule rule : {Rule::Once, Rule::Daily, Rule::Weekdays, Rule::Weekly, Rule::Monthly, Rule::Yearly}) {
        // A day of 0 means that no day is kept. Once must survive the round trip too: parse
        // accepts its text, though such a row does not repeat.
        const Series series{rule, 0};
        ASSERT_TRUE(parse(text(series)).has_value());
        EXPECT_EQ(*parse(text(series)), series);
    }
    EXPECT_EQ(*parse("monthly:31"), (Series{Rule::Monthly, 31}));
    EXPECT_EQ(text(Series{Rule::Yearly, 29}), "yearly:29");
    // The labels follow the order of the rules in the loop above, with "Never" in the place of
    // Once.
    EXPECT_EQ(labels(), QStringList({"Never", "Daily", "Weekdays", "Weekly", "Monthly", "Yearly"}));
    EXPECT_TRUE(repeats("weekly"));
    EXPECT_FALSE(repeats(""));
    EXPECT_FALSE(repeats("hourly"));
}

TEST_F(RecurrenceTest, TheSpringGapMinuteIsAWallClockMomentHere)
{
    // Local time has no 02:30 that day; the rule still steps over it as a wall-clock moment.
    EXPECT_FALSE(QDateTime(kSpring, QTime(2, 30)).isValid());
    // This overload takes a date and a time instead of texts and returns the move itself, not an
    // optional. From 28 March 02:30 the daily rule gives 29 March, although local time jumps from
    // 02:00 to 03:00 on that day.
    const Move move = afterFiring(Series{Rule::Daily}, kSpring.addDays(-1), QTime(2, 30),
                                  QDateTime(kSpring.addDays(-1), QTime(2, 30)));
    EXPECT_EQ(move.date, kSpring);
}

} // namespace
