// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "StoreFixture.h"
#include "TestSupport.h"

#include "core/Clock.h"
#include "events/NextEvent.h"

#include <vector>

using namespace kelvory;
using namespace kelvory::test;

namespace {

// Seeds a store with rows, stops the program's clock at a given moment and checks the one-line
// text that names the event firing next. The cases in the table at the end share one test body:
// seed the rows, open the store, set the clock, find the next event, turn it into text. The same
// formats and clock go into both the search and the text, so "today" and "tomorrow" are judged
// from the moment the search used.
TimeFormats german()
{
    TimeFormats f;
    // The rows' dates and the expected texts are written in this form. A row dated "22.12.26" does
    // not have it and is passed over by the search.
    f.dateFormat = "%d.%m.%Y";
    f.timeFormat = "%T";
    return f;
}

// The three named columns are written into `more` last, so they win over entries of the same name.
// `more` carries extras such as REPEAT or COMPLETE.
RowMap row(const char* subject, const char* date, const char* time, RowMap more = {})
{
    more["SUBJECT"] = QString::fromUtf8(subject);
    more["COMPLETIONDATE"] = QString::fromLatin1(date);
    more["TIME"] = QString::fromLatin1(time);
    return more;
}

struct NextCase
{
    const char* name;
    std::vector<RowMap> rows;
    const char* now; ///< the program's clock, dd.MM.yyyy hh:mm:ss
    const char* text;
};

class NextEventTest : public StoreFixture, public ::testing::WithParamInterface<NextCase>
{
};

TEST_P(NextEventTest, TheTrayNamesWhatFiresNext)
{
    const NextCase& c = GetParam();
    seed(c.rows);
    openStore();
    const ScopedClock clock(QDateTime::fromString(QString::fromLatin1(c.now), QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    const TimeFormats formats = german();
    const std::optional<NextEvent> next = NextEvent::find(*list, formats, programClock());
    EXPECT_EQ(NextEvent::text(next, formats, programClock().today()), QString::fromUtf8(c.text));
    // With no event there is no row to look up. Otherwise the row id must lead back to a visible
    // row with the same subject.
    if (next) {
        EXPECT_EQ(list->visibleText(list->visibleIndexOf(next->rowid), int(Column::SUBJECT)), next->subject);
    }
}

// The search compares whole minutes: at 09:00:45 a row at 09:00 is still next. "Tomorrow" is the
// next calendar day, so 01.01.2027 seen from 31.12.2026 23:59:10 counts, and a later day is shown
// as its date. Case names become test names, so they must be unique and hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextEventTest,
    ::testing::Values(
        NextCase{"None", {}, "22.12.2026 09:00:00", "No events"},
        NextCase{"One", {row("Dentist", "22.12.2026", "10:00")}, "22.12.2026 09:00:00", "Next: Dentist, 10:00 today"},
        NextCase{"SeveralWithAPassedOne",
                 {row("breakfast", "22.12.2026", "08:00"), row("call", "23.12.2026", "10:00"),
                  row("lunch", "22.12.2026", "12:30"), row("tea", "22.12.2026", "11:00")},
                 "22.12.2026 09:00:00",
                 "Next: tea, 11:00 today"},
        NextCase{"TheCurrentMinuteStillFires",
                 {row("now", "22.12.2026", "09:00"), row("later", "22.12.2026", "09:01")},
                 "22.12.2026 09:00:45",
                 "Next: now, 09:00 today"},
        NextCase{"NeverDueIsIgnored",
                 {row("odd minute", "22.12.2026", "9:30"), row("odd day", "22.12.26", "09:30"),
                  row("no day", "", "09:30"), row("call", "23.12.2026", "10:00")},
                 "22.12.2026 09:00:00",
                 "Next: call, 10:00 tomorrow"},
        NextCase{"RefusedStillFires",
                 {row("refused", "22.12.2026", "10:00", {{"COMPLETE", "TRUE"}}), row("other", "22.12.2026", "11:00")},
                 "22.12.2026 09:00:00",
                 "Next: refused, 10:00 today"},
        NextCase{"Tomorrow",
                 {row("Dentist", "23.12.2026", "10:00")},
                 "22.12.2026 23:30:00",
                 "Next: Dentist, 10:00 tomorrow"},
        NextCase{"TomorrowInTheNextYear",
                 {row("fireworks", "01.01.2027", "00:00")},
                 "31.12.2026 23:59:10",
                 "Next: fireworks, 00:00 tomorrow"},
        NextCase{"ALaterDate",
                 {row("later", "30.12.2026", "08:00"), row("sooner", "24.12.2026", "18:15")},
                 "22.12.2026 09:00:00",
                 "Next: sooner, 18:15 24.12.2026"},
        NextCase{"ASeriesByItsStoredOccurrence",
                 {row("other", "23.12.2026", "08:00"), row("stand-up", "23.12.2026", "07:45", {{"REPEAT", "daily"}})},
                 "22.12.2026 09:00:00",
                 "Next: stand-up, 07:45 tomorrow"},
        NextCase{"ASeriesWhoseStoredOccurrencePassedWaitsForItsMove",
                 {row("stand-up", "21.12.2026", "07:45", {{"REPEAT", "daily"}}), row("call", "22.12.2026", "10:00")},
                 "22.12.2026 09:00:00",
                 "Next: call, 10:00 today"},
        NextCase{"OfOneMinuteTheFirstInTheList",
                 {row("first", "22.12.2026", "10:00"), row("second", "22.12.2026", "10:00")},
                 "22.12.2026 09:00:00",
                 "Next: first, 10:00 today"},
        NextCase{"ASubjectWithPlaceholders",
                 {row("%1 & %2", "22.12.2026", "10:00")},
                 "22.12.2026 09:00:00",
                 "Next: %1 & %2, 10:00 today"}),
    [](const ::testing::TestParamInfo<NextCase>& c) { return std::string(c.param.name); });

} // namespace
