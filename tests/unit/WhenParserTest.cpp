// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "WhenParser.h"

#include "TestSupport.h"
#include "events/TimeTexts.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

using namespace kelvory;

namespace {

// Checks that parseWhen turns typed text into a moment plus the date and minute texts a clock
// shows, or into an outcome with an error. Two tables drive parameterized tests, and each row runs
// in several locales: the moment and the error must not depend on the locale, only the texts may.
// A last fixture switches the local zone to cover a daylight saving change. Most rows share this
// fixed now, whose 20 seconds matter: they show that comparisons work on whole minutes.
const QDateTime kNow(QDate(2026, 12, 22), QTime(9, 39, 20));

TimeFormats locale(const char* name)
{
    TimeFormats f;
    // The failure is recorded but the function still returns, so the caller goes on with whatever
    // formats it got.
    if (!TimeFormats::fromLocale(name, &f))
        ADD_FAILURE() << name << " is not installed (tests/e2e/locales.sh generates it)";
    return f;
}

// What the clock should show for one moment in one locale.
struct Texts
{
    const char* date;
    const char* minute;
};

// An input, the time it is read at, the one moment it must mean in all three locales, and the
// texts of that moment in each.
struct Accepted
{
    const char* name;
    const char* input;
    // Given per row because some cases need New Year's Eve, where the result crosses into 2027.
    QDateTime now;
    // Expected at second zero even when now has seconds: "+15m" at 09:39:20 means 09:54:00.
    QDateTime moment;
    Texts de; ///< de_DE.UTF-8
    Texts en; ///< en_US.UTF-8
    Texts ko; ///< ko_KR.UTF-8
};

// GoogleTest finds this through argument-dependent lookup and prints the row's name for the
// parameter; otherwise it would dump the bytes of the struct.
void PrintTo(const Accepted& c, std::ostream* os)
{
    *os << c.name;
}

// A bare time means its next occurrence, with the running minute still counting as today: at
// 09:39:20, "09:39" stays on the 22nd while "09:38" moves to the 23rd. Relative forms start from
// now, so "+30h" gives 15:39 on the next day, and "+1m" at 23:59:30 gives 00:00 of the new year.
const Accepted kAccepted[] = {
    {"iso with blank",
     "2026-12-24 09:00",
     kNow,
     {{2026, 12, 24}, {9, 0}},
     {"24.12.2026", "09:00"},
     {"12/24/2026", "09:00 AM"},
     {"2026년 12월 24일", "09시 00분"}},
    {"iso with T",
     "2026-12-24T21:05",
     kNow,
     {{2026, 12, 24}, {21, 5}},
     {"24.12.2026", "21:05"},
     {"12/24/2026", "09:05 PM"},
     {"2026년 12월 24일", "21시 05분"}},
    {"iso, the current minute",
     "2026-12-22 09:39",
     kNow,
     {{2026, 12, 22}, {9, 39}},
     {"22.12.2026", "09:39"},
     {"12/22/2026", "09:39 AM"},
     {"2026년 12월 22일", "09시 39분"}},
    {"later today",
     "10:15",
     kNow,
     {{2026, 12, 22}, {10, 15}},
     {"22.12.2026", "10:15"},
     {"12/22/2026", "10:15 AM"},
     {"2026년 12월 22일", "10시 15분"}},
    {"one-digit hour",
     "9:45",
     kNow,
     {{2026, 12, 22}, {9, 45}},
     {"22.12.2026", "09:45"},
     {"12/22/2026", "09:45 AM"},
     {"2026년 12월 22일", "09시 45분"}},
    {"the current minute stays today",
     "09:39",
     kNow,
     {{2026, 12, 22}, {9, 39}},
     {"22.12.2026", "09:39"},
     {"12/22/2026", "09:39 AM"},
     {"2026년 12월 22일", "09시 39분"}},
    {"a passed minute means tomorrow",
     "09:38",
     kNow,
     {{2026, 12, 23}, {9, 38}},
     {"23.12.2026", "09:38"},
     {"12/23/2026", "09:38 AM"},
     {"2026년 12월 23일", "09시 38분"}},
    {"midnight passed",
     "00:00",
     kNow,
     {{2026, 12, 23}, {0, 0}},
     {"23.12.2026", "00:00"},
     {"12/23/2026", "12:00 AM"},
     {"2026년 12월 23일", "00시 00분"}},
    {"today",
     "today 23:59",
     kNow,
     {{2026, 12, 22}, {23, 59}},
     {"22.12.2026", "23:59"},
     {"12/22/2026", "11:59 PM"},
     {"2026년 12월 22일", "23시 59분"}},
    {"tomorrow",
     "tomorrow 08:00",
     kNow,
     {{2026, 12, 23}, {8, 0}},
     {"23.12.2026", "08:00"},
     {"12/23/2026", "08:00 AM"},
     {"2026년 12월 23일", "08시 00분"}},
    {"tomorrow, any case and blanks",
     "  Tomorrow   12:30 ",
     kNow,
     {{2026, 12, 23}, {12, 30}},
     {"23.12.2026", "12:30"},
     {"12/23/2026", "12:30 PM"},
     {"2026년 12월 23일", "12시 30분"}},
    {"tomorrow at new year",
     "tomorrow 07:00",
     {{2026, 12, 31}, {22, 0}},
     {{2027, 1, 1}, {7, 0}},
     {"01.01.2027", "07:00"},
     {"01/01/2027", "07:00 AM"},
     {"2027년 01월 01일", "07시 00분"}},
    {"minutes",
     "+15m",
     kNow,
     {{2026, 12, 22}, {9, 54}},
     {"22.12.2026", "09:54"},
     {"12/22/2026", "09:54 AM"},
     {"2026년 12월 22일", "09시 54분"}},
    {"minutes spelt min",
     "+1min",
     kNow,
     {{2026, 12, 22}, {9, 40}},
     {"22.12.2026", "09:40"},
     {"12/22/2026", "09:40 AM"},
     {"2026년 12월 22일", "09시 40분"}},
    {"hours",
     "+2h",
     kNow,
     {{2026, 12, 22}, {11, 39}},
     {"22.12.2026", "11:39"},
     {"12/22/2026", "11:39 AM"},
     {"2026년 12월 22일", "11시 39분"}},
    {"hours into tomorrow",
     "+30h",
     kNow,
     {{2026, 12, 23}, {15, 39}},
     {"23.12.2026", "15:39"},
     {"12/23/2026", "03:39 PM"},
     {"2026년 12월 23일", "15시 39분"}},
    {"a minute over midnight and the year",
     "+1m",
     {{2026, 12, 31}, {23, 59, 30}},
     {{2027, 1, 1}, {0, 0}},
     {"01.01.2027", "00:00"},
     {"01/01/2027", "12:00 AM"},
     {"2027년 01월 01일", "00시 00분"}},
};

class WhenAccepted : public ::testing::TestWithParam<Accepted>
{
};

// The texts are checked twice, against the literals in the table and against TimeTexts. The
// literals catch a mistake that the parser and TimeTexts might share; the second check ties the
// parser to the clock's own functions.
TEST_P(WhenAccepted, GivesTheMomentAndTheClockTextsOfEachLocale)
{
    const Accepted& c = GetParam();
    const std::pair<const char*, Texts> locales[] = {
        {"de_DE.UTF-8", c.de}, {"en_US.UTF-8", c.en}, {"ko_KR.UTF-8", c.ko}};
    for (const auto& [name, texts] : locales) {
        SCOPED_TRACE(name);
        const TimeFormats f = locale(name);
        const When when = parseWhen(QString::fromUtf8(c.input), c.now, f);
        // Without a moment the checks below mean nothing, so a failure ends this row, including
        // the locales still to come.
        ASSERT_TRUE(when.ok()) << when.error.toStdString();
        EXPECT_EQ(when.moment, c.moment);
        EXPECT_EQ(when.date.toStdString(), texts.date);
        EXPECT_EQ(when.minute.toStdString(), texts.minute);
        // What the clock shows at that minute, built by its own functions.
        EXPECT_EQ(when.date, TimeTexts::dateText(c.moment.date(), f));
        // Compares with the expected moment, not with when.moment, so a wrong moment cannot
        // confirm its own text.
        EXPECT_EQ(when.minute, TimeTexts::minuteText(c.moment.time(), f));
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, WhenAccepted, ::testing::ValuesIn(kAccepted), [](const auto& row) {
    // GoogleTest allows only letters, digits and underscores in these names, so "+" or blanks are
    // replaced: "iso with T" becomes iso_with_T. Names must stay unique after that, so two rows
    // may not differ in punctuation alone.
    std::string name;
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold.
    for (const char* p = row.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

// An input that must fail, with the kind of failure and the exact message.
struct Rejected
{
    const char* name;
    const char* input;
    // Malformed is for text that names no valid time; Refused is for a well-formed time that
    // cannot be used, such as one that has passed.
    When::Outcome outcome;
    const char* error;
};

void PrintTo(const Rejected& c, std::ostream* os)
{
    *os << c.name;
}

// A macro rather than a constant, so that the compiler joins it to the neighbouring literals and
// each row stays a plain const char*.
#define FORMS "'YYYY-MM-DD HH:MM', 'YYYY-MM-DDTHH:MM', 'HH:MM', 'tomorrow HH:MM', '+Nm' or '+Nh'"

// Text that fits no form gets the list of forms, while text with the right shape but a bad number
// gets a message about that number: "12:60" names the minute, "+0m" the count. An explicit day is
// never moved: "today 09:00" is refused, although a bare passed time would mean tomorrow. A date
// in the German order is malformed even under de_DE, since the accepted forms do not follow the
// locale.
const Rejected kRejected[] = {
    {"empty", "", When::Outcome::Malformed, "no time given: use " FORMS},
    {"blanks", "   ", When::Outcome::Malformed, "no time given: use " FORMS},
    {"a word", "soon", When::Outcome::Malformed, "'soon' is not a time: use " FORMS},
    {"a date alone", "2026-12-24", When::Outcome::Malformed, "'2026-12-24' is not a time: use " FORMS},
    {"another date form", "24.12.2026 09:00", When::Outcome::Malformed, "'24.12.2026 09:00' is not a time: use " FORMS},
    {"seconds", "09:00:30", When::Outcome::Malformed, "'09:00:30' is not a time: use " FORMS},
    {"time before the word", "09:00 tomorrow", When::Outcome::Malformed, "'09:00 tomorrow' is not a time: use " FORMS},
    {"relative seconds", "+15s", When::Outcome::Malformed, "'+15s' is not a time: use " FORMS},
    {"relative without a sign", "15m", When::Outcome::Malformed, "'15m' is not a time: use " FORMS},
    {"relative backwards", "-5m", When::Outcome::Malformed, "'-5m' is not a time: use " FORMS},
    {"relative zero", "+0m", When::Outcome::Malformed, "'+0m': the count must be at least 1"},
    {"24:00", "24:00", When::Outcome::Malformed, "'24:00': the hour must be 00 to 23"},
    {"tomorrow 25:00", "tomorrow 25:00", When::Outcome::Malformed, "'tomorrow 25:00': the hour must be 00 to 23"},
    {"minute 60", "12:60", When::Outcome::Malformed, "'12:60': the minute must be 00 to 59"},
    {"iso hour 24", "2026-12-24 24:00", When::Outcome::Malformed, "'2026-12-24 24:00': the hour must be 00 to 23"},
    {"no such day", "2026-02-30 09:00", When::Outcome::Malformed, "'2026-02-30 09:00': there is no day 2026-02-30"},
    {"month 13", "2026-13-01T09:00", When::Outcome::Malformed, "'2026-13-01T09:00': there is no day 2026-13-01"},
    {"the minute before now", "2026-12-22 09:38", When::Outcome::Refused,
     "'2026-12-22 09:38' has passed: 2026-12-22 09:38 is before now (2026-12-22 09:39)"},
    {"years ago", "2020-01-01T00:00", When::Outcome::Refused,
     "'2020-01-01T00:00' has passed: 2020-01-01 00:00 is before now (2026-12-22 09:39)"},
    {"today, passed", "today 09:00", When::Outcome::Refused,
     "'today 09:00' has passed: 2026-12-22 09:00 is before now (2026-12-22 09:39)"},
};

class WhenRejected : public ::testing::TestWithParam<Rejected>
{
};

// The expected error is one text for all locales, so neither the wording nor the dates quoted in
// it may follow the regional formats.
TEST_P(WhenRejected, SaysWhyInEveryLocale)
{
    const Rejected& c = GetParam();
    for (const char* name : {"de_DE.UTF-8", "en_US.UTF-8", "ko_KR.UTF-8"}) {
        SCOPED_TRACE(name);
        const When when = parseWhen(QString::fromUtf8(c.input), kNow, locale(name));
        EXPECT_EQ(when.outcome, c.outcome);
        EXPECT_EQ(when.error.toStdString(), c.error);
        // A failed result carries no clock texts, so a caller cannot show half of one.
        EXPECT_TRUE(when.date.isEmpty() && when.minute.isEmpty());
    }
}

// Row names become test names as above, so "24:00" turns into 24_00.
INSTANTIATE_TEST_SUITE_P(Inputs, WhenRejected, ::testing::ValuesIn(kRejected), [](const auto& row) {
    std::string name;
    for (const char* p = row.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

/// Local time in a zone with daylight saving, for the test's duration.
class BerlinTime : public ::testing::Test
{
  private:
    // GoogleTest builds a new fixture for each test and destroys it afterwards, so the zone is set
    // before the body creates its local times and is restored even when the test fails.
    test::ZoneScope m_zone{"Europe/Berlin"};
};

TEST_F(BerlinTime, AMinuteTheClockSkipsIsRefused)
{
    // The day before the change. In Berlin the clock jumps from 02:00 to 03:00 on 2026-03-29, so
    // 02:30 lies in the future but never comes.
    const QDateTime now(QDate(2026, 3, 28), QTime(12, 0));
    const When when = parseWhen(QStringLiteral("2026-03-29 02:30"), now, locale("de_DE.UTF-8"));
    EXPECT_EQ(when.outcome, When::Outcome::Refused);
    EXPECT_EQ(when.error.toStdString(), "'2026-03-29 02:30': 02:30 does not occur on 2026-03-29 (the clock skips it)");
    // Relative times count real minutes across the change.
    const When later =
        parseWhen(QStringLiteral("+2h"), QDateTime(QDate(2026, 3, 29), QTime(1, 30)), locale("de_DE.UTF-8"));
    ASSERT_TRUE(later.ok());
    // Half an hour after 01:30 the clock jumps to 03:00, and the other one and a half hours end at
    // 04:30. Adding to the clock reading alone would give 03:30.
    EXPECT_EQ(later.minute, QStringLiteral("04:30"));
}

} // namespace
