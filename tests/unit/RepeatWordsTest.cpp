// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "events/RepeatWords.h"
#include "events/Recurrence.h"

#include <gtest/gtest.h>

#include <cctype>

using namespace kelvory;
using namespace kelvory::RepeatWords;

namespace {

// Pins the translation between a stored repeat text and its two other forms: the words shown to
// the user and the Choice an editor works on. The first table feeds words() and compares whole
// sentences; the second builds choices with small helpers, writes them with ruleText() and reads
// them back through choiceOf(). The remaining tests cover the defaults choiceOf() takes from the
// start date, the rules it turns down, and firstDay(), which finds where a rule begins. Plain
// values go in and out, so no test depends on another.
struct WordsCase
{
    const char* name;
    const char* repeat;
    const char* words;
};

// Every part libical reads is said; the five words keep the names the wizard's list shows.
const WordsCase kWords[] = {
    {"once", "", "Never"},
    {"daily word", "daily", "Daily"},
    {"weekdays word", "weekdays", "Weekdays"},
    {"weekly word in another case", " WEEKLY ", "Weekly"},
    {"monthly word with a kept day", "monthly:31", "Monthly"},
    {"yearly word", "yearly", "Yearly"},
    {"every other Monday and Wednesday until March", "FREQ=WEEKLY;UNTIL=20270331T235959;INTERVAL=2;BYDAY=MO,WE",
     "Every 2 weeks on Monday and Wednesday, until 31.03.2027"},
    {"the last Friday of each month", "FREQ=MONTHLY;BYDAY=-1FR", "Every month on the last Friday"},
    {"ten times daily", "FREQ=DAILY;COUNT=10", "Daily, 10 times"},
    {"one time", "FREQ=WEEKLY;COUNT=1", "Weekly, once"},
    {"a plain rule", "FREQ=MONTHLY", "Monthly"},
    {"every third day", "FREQ=DAILY;INTERVAL=3", "Every 3 days"},
    {"Tuesday and Thursday", "FREQ=WEEKLY;BYDAY=TU,TH", "Every week on Tuesday and Thursday"},
    {"three weekdays", "FREQ=WEEKLY;BYDAY=MO,WE,FR", "Every week on Monday, Wednesday and Friday"},
    {"Monday to Friday", "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR", "Every week on Monday to Friday"},
    {"the second Tuesday", "FREQ=MONTHLY;BYDAY=2TU", "Every month on the second Tuesday"},
    {"the second to last Sunday", "FREQ=MONTHLY;BYDAY=-2SU", "Every month on the second to last Sunday"},
    {"a weekday far in the year", "FREQ=YEARLY;BYDAY=20MO", "Every year on Monday number 20"},
    {"a day of the month", "FREQ=MONTHLY;BYMONTHDAY=15", "Every month on day 15"},
    {"the last day of the month", "FREQ=MONTHLY;BYMONTHDAY=-1", "Every month on the last day"},
    {"days from both ends", "FREQ=MONTHLY;BYMONTHDAY=1,-2", "Every month on day 1 and day 2 from the end"},
    {"a day some months lack", "FREQ=MONTHLY;BYMONTHDAY=31",
     "Every month on day 31 (months without day 31 are left out)"},
    {"a day in a month of the year", "FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU", "Every year in March on the last Sunday"},
    {"months", "FREQ=YEARLY;INTERVAL=2;BYMONTH=1,7", "Every 2 years in January and July"},
    {"week numbers", "FREQ=YEARLY;BYWEEKNO=20,-1", "Every year in week 20 and 1 from the end of the year"},
    {"days of the year", "FREQ=YEARLY;BYYEARDAY=100", "Every year on day 100 of the year"},
    {"hours and minutes", "FREQ=DAILY;BYHOUR=9,17;BYMINUTE=30", "Every day at hour 9 and 17 at minute 30"},
    {"seconds", "FREQ=MINUTELY;INTERVAL=5;BYSECOND=0",
     "Once: Kelvory does not follow the rule \"Every 5 minutes at second 0\""},
    {"every second", "FREQ=SECONDLY", "Once: Kelvory does not follow the rule \"Every second\""},
    {"with its property name", "RRULE:FREQ=DAILY;COUNT=2", "Daily, 2 times"},
    {"hourly", "FREQ=HOURLY", "Hourly"},
    {"the last workday", "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1",
     "Every month on Monday to Friday, only the last of these in each month"},
    {"weeks from Sunday", "FREQ=WEEKLY;INTERVAL=2;BYDAY=SU,TU;WKST=SU",
     "Every 2 weeks on Sunday and Tuesday (weeks start on Sunday)"},
    {"until a moment", "FREQ=DAILY;UNTIL=20270331T100000", "Daily, until 31.03.2027 10:00"},
    {"until a moment in UTC", "FREQ=DAILY;UNTIL=20270331T100000Z", "Daily, until 31.03.2027 10:00 UTC"},
    {"until a date", "FREQ=DAILY;UNTIL=20270331", "Daily, until 31.03.2027"},
    {"exceptions", "FREQ=WEEKLY;BYDAY=MO\nEXDATE:20261228T090000,20270104T090000",
     "Every week on Monday, except 28.12.2026 and 04.01.2027"},
    {"an exception of a word", "daily\nEXDATE:20261224T090000",
     "Once: \"daily EXDATE:20261224T090000\" is no repeat rule Kelvory reads"},
    {"an exception that is no date", "FREQ=DAILY\nEXDATE:20261224T090000,soon",
     "Once: Kelvory does not follow the rule \"Daily, except 24.12.2026 and \"soon\" (not a date)\""},
    {"a line that is no exception", "FREQ=DAILY\nRDATE:20261224",
     "Once: Kelvory does not follow the rule \"Daily, with \"RDATE:20261224\", which Kelvory does not read\""},
    {"many exceptions",
     "FREQ=DAILY\nEXDATE:20270101T090000,20270102T090000,20270103T090000,20270104T090000,"
     "20270105T090000,20270106T090000,20270107T090000,20270108T090000,20270109T090000",
     "Daily, except 01.01.2027, 02.01.2027, 03.01.2027, 04.01.2027, 05.01.2027, 06.01.2027, 07.01.2027 and 2 more"},
    {"an other calendar", "RSCALE=HEBREW;FREQ=YEARLY;BYMONTH=5L;SKIP=FORWARD",
     "Once: \"RSCALE=HEBREW;FREQ=YEARLY;BYMONTH=5L;SKIP=FORWARD\" is no repeat rule Kelvory reads"},
    {"another calendar after the frequency", "FREQ=YEARLY;RSCALE=HEBREW;BYMONTH=5L",
     "Once: Kelvory does not follow the rule \"Every year in the HEBREW calendar in month 5 (leap month)\""},
    {"a part libical does not read", "FREQ=WEEKLY;FOO=1",
     "Once: \"FREQ=WEEKLY;FOO=1\" is no repeat rule Kelvory reads"},
    {"a text that is no rule", "hourly", "Once: \"hourly\" is no repeat rule Kelvory reads"},
};

class RepeatWordsTest : public ::testing::TestWithParam<WordsCase>
{
};

// A rule without further parts is one word, such as Daily, while an interval or a BY part turns it
// into "Every 3 days" or "Every week on". UNTIL at 23:59:59 is told as a date alone, at 10:00 with
// its time. Of nine exceptions, seven are listed and the rest told as "2 more".
TEST_P(RepeatWordsTest, EveryPartOfTheRuleIsSaid)
{
    const WordsCase& c = GetParam();
    // Texts that do not repeat come out in two forms, both starting with Once: one that cannot be
    // read is quoted as it stands, one that is read but not followed is quoted in words, such as
    // "Every second".
    EXPECT_EQ(words(QString::fromUtf8(c.repeat)).toStdString(), c.words);
}

INSTANTIATE_TEST_SUITE_P(Rules, RepeatWordsTest, ::testing::ValuesIn(kWords),
                         [](const ::testing::TestParamInfo<WordsCase>& i) {
                             std::string name;
                             for (const char* p = i.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

using Unit = Choice::Unit;
using Ends = Choice::Ends;
using MonthBy = Choice::MonthBy;

struct ChoiceCase
{
    const char* name;
    // Built by the helpers below. The later ones take a Choice by value and return the altered
    // copy, so they nest, as in times(choice(Unit::Days, 1), 10).
    Choice choice;
    const char* text;
};

// Weekdays run from 1 for Monday to 7 for Sunday: {1, 3} is written as BYDAY=MO,WE and {7} as
// BYDAY=SU. Fields not set here keep the defaults of Choice.
Choice choice(Unit unit, int every, std::initializer_list<int> weekdays = {}, Ends ends = Ends::Never)
{
    Choice c;
    c.unit = unit;
    c.every = every;
    c.weekdays = weekdays;
    c.ends = ends;
    return c;
}

// One number serves two fields: the first argument picks whether it is the day of the month or the
// ordinal of the weekday. A negative ordinal counts from the month's end, so -1 with weekday 5 is
// the last Friday, BYDAY=-1FR. The weekday is set in both cases but does not appear in a
// BYMONTHDAY rule.
Choice monthly(MonthBy by, int dayOrOrdinal, int weekday = 1)
{
    Choice c = choice(Unit::Months, 1);
    c.monthBy = by;
    if (by == MonthBy::Day)
        c.monthDay = dayOrOrdinal;
    else
        c.ordinal = dayOrOrdinal;
    c.weekday = weekday;
    return c;
}

// The end day is included whole: 31.03.2027 is written as UNTIL=20270331T235959, so an occurrence
// at whatever time on that day still belongs to the series.
Choice until(Choice c, const QDate& day)
{
    c.ends = Ends::OnDate;
    c.until = day;
    return c;
}

Choice times(Choice c, int n)
{
    c.ends = Ends::After;
    c.count = n;
    return c;
}

// Takes the whole EXDATE line, which ruleText puts behind the rule after a line feed. It also
// keeps a choice from shrinking to a word: daily becomes FREQ=DAILY, because a word followed by
// exceptions is not read as a repeat.
Choice excepting(Choice c, const char* line)
{
    c.exceptions = QString::fromUtf8(line);
    return c;
}

// The start of the week matters when the interval is above 1: it decides where one week ends, and
// so whether a Sunday belongs with the Tuesday before or after it.
Choice startingOn(Choice c, int weekStart)
{
    c.weekStart = weekStart;
    return c;
}

// What the editor stores for each of its choices: the rule as libical writes it, or the word it is.
const ChoiceCase kChoices[] = {
    {"every other Monday and Wednesday until March", until(choice(Unit::Weeks, 2, {1, 3}), QDate(2027, 3, 31)),
     "FREQ=WEEKLY;UNTIL=20270331T235959;INTERVAL=2;BYDAY=MO,WE"},
    {"the last Friday of each month", monthly(MonthBy::Weekday, -1, 5), "FREQ=MONTHLY;BYDAY=-1FR"},
    {"ten times daily", times(choice(Unit::Days, 1), 10), "FREQ=DAILY;COUNT=10"},
    {"every day is the word", choice(Unit::Days, 1), "daily"},
    {"every week on its day is the word", choice(Unit::Weeks, 1), "weekly"},
    {"Monday to Friday is the word", choice(Unit::Weeks, 1, {1, 2, 3, 4, 5}), "weekdays"},
    {"every year is the word", choice(Unit::Years, 1), "yearly"},
    {"every 3 days", choice(Unit::Days, 3), "FREQ=DAILY;INTERVAL=3"},
    {"one weekday named", choice(Unit::Weeks, 1, {2}), "FREQ=WEEKLY;BYDAY=TU"},
    {"Sunday", choice(Unit::Weeks, 1, {7}), "FREQ=WEEKLY;BYDAY=SU"},
    {"on a day of the month", monthly(MonthBy::Day, 15), "FREQ=MONTHLY;BYMONTHDAY=15"},
    {"every 2 months on the first Monday",
     [] {
         Choice c = monthly(MonthBy::Weekday, 1, 1);
         c.every = 2;
         return c;
     }(),
     "FREQ=MONTHLY;INTERVAL=2;BYDAY=1MO"},
    {"the fourth Thursday", monthly(MonthBy::Weekday, 4, 4), "FREQ=MONTHLY;BYDAY=4TH"},
    {"every 2 years, 5 times", times(choice(Unit::Years, 2), 5), "FREQ=YEARLY;COUNT=5;INTERVAL=2"},
    {"once", times(choice(Unit::Days, 1), 1), "FREQ=DAILY;COUNT=1"},
    {"the word with exceptions stays a rule", excepting(choice(Unit::Days, 1), "EXDATE:20261224T090000"),
     "FREQ=DAILY\nEXDATE:20261224T090000"},
    {"the start of the week read is kept", startingOn(choice(Unit::Weeks, 2, {2, 7}), 7),
     "FREQ=WEEKLY;INTERVAL=2;BYDAY=TU,SU;WKST=SU"},
};

class RuleTextTest : public ::testing::TestWithParam<ChoiceCase>
{
};

TEST_P(RuleTextTest, EachChoiceStoresItsRuleAndReadsBackAsTheSameChoice)
{
    const ChoiceCase& c = GetParam();
    // ruleText sees no start date. Weekly on Tuesday therefore stays FREQ=WEEKLY;BYDAY=TU even for
    // a series that starts on a Tuesday, while weekly without days shortens to the word weekly and
    // Monday to Friday to weekdays.
    const QString text = ruleText(c.choice);
    EXPECT_EQ(text.toStdString(), c.text);
    // A word or a rule libical reads, and one the editor opens on as it was chosen.
    EXPECT_TRUE(Recurrence::isRule(text) || words(text).indexOf(QLatin1String("Once")) != 0) << text.toStdString();
    const QDate start(2026, 12, 22); // a Tuesday
    const auto back = choiceOf(text, start);
    ASSERT_TRUE(back.has_value());
    // Weekly without days opens on the start's weekday, which it means.
    if (c.choice.unit != Unit::Weeks || !c.choice.weekdays.isEmpty()) {
        EXPECT_EQ(ruleText(*back).toStdString(), c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, RuleTextTest, ::testing::ValuesIn(kChoices),
                         [](const ::testing::TestParamInfo<ChoiceCase>& i) {
                             std::string name;
                             for (const char* p = i.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(RepeatWordsChoice, AWordOpensTheEditorOnItsMeaningAndOnceOnTheStartsWeekday)
{
    const QDate start(2026, 12, 22); // a Tuesday, the 22nd: the fourth Tuesday
    const struct
    {
        const char* repeat;
        Unit unit;
        QList<int> weekdays;
        // 22 is the day of the start; only monthly:31 brings a day of its own, which wins over it.
        int monthDay;
    } cases[] = {
        {"", Unit::Weeks, {}, 22},
        {"daily", Unit::Days, {}, 22},
        {"weekdays", Unit::Weeks, {1, 2, 3, 4, 5}, 22},
        {"weekly", Unit::Weeks, {}, 22},
        {"monthly", Unit::Months, {}, 22},
        {"monthly:31", Unit::Months, {}, 31},
        {"yearly", Unit::Years, {}, 22},
    };
    for (const auto& c : cases) {
        const auto read = choiceOf(QString::fromUtf8(c.repeat), start);
        ASSERT_TRUE(read.has_value()) << c.repeat;
        EXPECT_EQ(read->unit, c.unit) << c.repeat;
        EXPECT_EQ(read->weekdays, c.weekdays) << c.repeat;
        EXPECT_EQ(read->monthDay, c.monthDay) << c.repeat;
        EXPECT_EQ(read->every, 1) << c.repeat;
        EXPECT_EQ(read->ends, Ends::Never) << c.repeat;
        // Ordinal and weekday come from the start for every text here, the non-monthly ones
        // included: days 22 to 28 are the fourth run of seven, and 2 is Tuesday.
        EXPECT_EQ(read->ordinal, 4) << c.repeat;
        EXPECT_EQ(read->weekday, 2) << c.repeat;
    }
}

// choiceOf must give nothing when Choice cannot hold a part, because storing the choice again
// would drop that part from the row. So BYHOUR, BYSETPOS or two days of a month are turned down,
// as are the last day of the month and a fifth Friday, though words() can tell rules of this kind.
// The lower-case text hourly is turned down too, as it is not one of the words.
TEST(RepeatWordsChoice, ARuleBeyondTheEditorIsNotOpenedInIt)
{
    for (const char* repeat :
         {"FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU", "FREQ=DAILY;BYHOUR=9", "FREQ=MONTHLY;BYDAY=MO,TU;BYSETPOS=-1",
          "FREQ=MONTHLY;BYMONTHDAY=1,15", "FREQ=MONTHLY;BYMONTHDAY=-1", "FREQ=MONTHLY;BYDAY=5FR", "FREQ=HOURLY",
          "FREQ=WEEKLY;BYDAY=1MO", "FREQ=DAILY\nRDATE:20261224", "FREQ=WEEKLY;FOO=1", "hourly"})
        EXPECT_FALSE(choiceOf(QString::fromUtf8(repeat), QDate(2026, 12, 22)).has_value()) << repeat;
}

// The search includes the given day itself, so a Tuesday rule asked on a Tuesday gives that day.
// INTERVAL=2 with Monday and Wednesday, asked on Tuesday the 22nd, gives the 23rd, still in the
// first week; day 31 asked on 2 February 2027 gives 31 March, as February has no such day.
TEST(RepeatWordsFirstDay, TheFirstDayOfTheRuleOnOrAfterTheStartPassingExceptions)
{
    // The time takes part because an EXDATE names a moment: at 09:00 the exceptions of the 22nd
    // and 23rd apply, and the first day is the 24th.
    const QTime nine(9, 0);
    const struct
    {
        const char* repeat;
        QDate from;
        // Holds no day when the rule ended before the start, and also for the empty text and the
        // word daily, although daily does repeat.
        std::optional<QDate> first;
    } cases[] = {
        {"FREQ=MONTHLY;BYDAY=-1FR", QDate(2026, 12, 22), QDate(2026, 12, 25)},
        {"FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE", QDate(2026, 12, 22), QDate(2026, 12, 23)},
        {"FREQ=WEEKLY;BYDAY=TU", QDate(2026, 12, 22), QDate(2026, 12, 22)},
        {"FREQ=DAILY;COUNT=10", QDate(2026, 12, 22), QDate(2026, 12, 22)},
        {"FREQ=DAILY\nEXDATE:20261222T090000,20261223T090000", QDate(2026, 12, 22), QDate(2026, 12, 24)},
        // An exception at another minute excepts nothing.
        {"FREQ=DAILY\nEXDATE:20261222T100000", QDate(2026, 12, 22), QDate(2026, 12, 22)},
        {"FREQ=DAILY;UNTIL=20261201T235959", QDate(2026, 12, 22), std::nullopt},
        {"FREQ=MONTHLY;BYMONTHDAY=31", QDate(2027, 2, 2), QDate(2027, 3, 31)},
        {"daily", QDate(2026, 12, 22), std::nullopt},
        {"", QDate(2026, 12, 22), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstDay(QString::fromUtf8(c.repeat), c.from, nine), c.first) << c.repeat;
}

} // namespace
