// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "StoreFixture.h"
#include "TestSupport.h"

#include "core/Exceptions.h"
#include "store/StoreOps.h"

#include <cctype>
#include <functional>

using namespace kelvory;
using namespace kelvory::test;

namespace {

// Checks that a table file lacking REPEAT or ADVANCE gains them only through a write that needs
// them, and how a repeating row moves on once it has fired or was missed. The store tests shape
// the file by dropping a column or seeding rows, open the store, act through the list cursor or
// straight on the connection, and then read the file back. Cursor and file are separate views:
// cursors keep what they read until RefreshCursors, while columnInFile and subjectsInFile show
// what was stored. Columns are dropped before openStore so that the cursors meet the older layout.
const int kRepeat = int(Column::REPEAT);

class RepeatColumnTest : public StoreFixture
{
};

TEST_F(RepeatColumnTest, ANewFileHasTheColumn)
{
    EXPECT_TRUE(fileHasRepeat());
    seed({{{"SUBJECT", "stand-up"}, {"REPEAT", "daily"}}});
    openStore();
    EXPECT_EQ(list->fieldText("REPEAT"), "daily");
}

TEST_F(RepeatColumnTest, AFileWithoutItOpensAndEveryRowIsOnce)
{
    dropRepeatColumn();
    seed({{{"SUBJECT", "A"}, {"TIME", "09:05"}}, {{"SUBJECT", "B"}}});
    openStore();
    EXPECT_EQ(subjects(*list), QStringList({"A", "B"}));
    // The column is looked up by index and by name; a file that lacks it gives an empty text both
    // ways, the same as a row that happens once.
    EXPECT_EQ(list->fieldText(kRepeat), "");
    EXPECT_EQ(list->fieldText("REPEAT"), "");
    // A filter on the dispatcher's columns works as before.
    controller->setFilter("(SUBJECT='A') and (TIME='09:05')");
    controller->setFiltered(true);
    RefreshCursors(*list, *controller);
    EXPECT_EQ(subjects(*controller), QStringList({"A"}));
}

/// A write into a file without REPEAT, and whether it brings the column.
struct OldFileWrite
{
    const char* name;
    // Runs on the open list cursor, which stands on the first row, A: Delete therefore leaves B,
    // and one Next reaches B.
    std::function<void(Cursor&)> write;
    // True only for a write that posts a non-empty REPEAT; an empty text set on purpose counts as
    // no repeat.
    bool addsColumn;
    QStringList subjects; ///< in the file afterwards
    QStringList repeats;  ///< REPEAT in the file afterwards (when the column is there)
};

// Takes WithParamInterface rather than TestWithParam because the fixture already brings the
// ::testing::Test base, and a second one would make it ambiguous.
class OldFileWrites : public RepeatColumnTest, public ::testing::WithParamInterface<OldFileWrite>
{
};

TEST_P(OldFileWrites, LeaveTheFileAsItWasUntilARowRepeats)
{
    const OldFileWrite& c = GetParam();
    dropRepeatColumn();
    seed({{{"SUBJECT", "A"}}, {{"SUBJECT", "B"}}});
    openStore();
    c.write(*list);
    EXPECT_EQ(fileHasRepeat(), c.addsColumn);
    EXPECT_EQ(subjectsInFile(), c.subjects);
    if (c.addsColumn) {
        EXPECT_EQ(columnInFile("REPEAT"), c.repeats);
    }
    // What the cursor holds is what the file holds.
    RefreshCursors(*list, *controller);
    EXPECT_EQ(subjects(*list), c.subjects);
}

const OldFileWrite kOldFileWrites[] = {
    {"insert a once row",
     [](Cursor& c) {
         c.Insert();
         c.setFieldText("SUBJECT", "C");
         c.Post();
     },
     false,
     {"A", "B", "C"},
     {}},
    {"insert a once row with an empty repeat",
     [](Cursor& c) {
         c.Insert();
         c.setFieldText("SUBJECT", "C");
         c.setFieldText("REPEAT", "");
         c.Post();
     },
     false,
     {"A", "B", "C"},
     {}},
    {"edit a once row",
     [](Cursor& c) {
         c.Edit();
         c.setFieldText("SUBJECT", "A2");
         c.Post();
     },
     false,
     {"A2", "B"},
     {}},
    {"delete a row", [](Cursor& c) { c.Delete(); }, false, {"B"}, {}},
    {"insert a repeating row",
     [](Cursor& c) {
         c.Insert();
         c.setFieldText("SUBJECT", "C");
         c.setFieldText("REPEAT", "weekly");
         c.Post();
     },
     true,
     {"A", "B", "C"},
     {"<null>", "<null>", "weekly"}},
    {"make a row repeat",
     [](Cursor& c) {
         c.Next();
         c.Edit();
         c.setFieldText("REPEAT", "daily");
         c.Post();
     },
     true,
     {"A", "B"},
     {"<null>", "daily"}},
};

INSTANTIATE_TEST_SUITE_P(RepeatColumn, OldFileWrites, ::testing::ValuesIn(kOldFileWrites), [](const auto& row) {
    // GoogleTest takes only letters, digits and underscores in a generated name, so "edit a once
    // row" becomes edit_a_once_row.
    std::string n = row.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

TEST_F(RepeatColumnTest, AWriteThatFailsAddsNoColumn)
{
    dropRepeatColumn();
    seed({{{"SUBJECT", "A"}}});
    openStore();
    // Changes the row behind the cursor's back, so the texts the cursor read no longer match the
    // file and its Post is refused.
    otherExec("UPDATE QRD SET SUBJECT = 'changed elsewhere'");
    list->Edit();
    list->setFieldText("REPEAT", "daily");
    EXPECT_EQ(raised([&] { list->Post(); }).section(" | ", 0, 0), "EOleException");
    EXPECT_FALSE(fileHasRepeat());
    EXPECT_EQ(subjectsInFile(), QStringList({"changed elsewhere"}));
}

// The cursors read A and B while the table had no REPEAT, and the column then appears underneath
// them. Their delete and update must still find the old rows, although each row in the file now
// has one more cell.
TEST_F(RepeatColumnTest, RowsUnderTheNewColumnStillDeleteAndUpdate)
{
    dropRepeatColumn();
    seed({{{"SUBJECT", "A"}}, {{"SUBJECT", "B"}}});
    openStore();
    // Another program adds a repeating row, and so the column, while the cursors hold the old file.
    otherExec("ALTER TABLE QRD ADD COLUMN REPEAT TEXT");
    seed({{{"SUBJECT", "C"}, {"REPEAT", "monthly"}}});
    list->Delete(); // A, read before the column was there
    list->Edit();   // B
    list->setFieldText("SUBJECT", "B2");
    list->Post();
    EXPECT_EQ(subjectsInFile(), QStringList({"B2", "C"}));
    RefreshCursors(*list, *controller);
    ASSERT_EQ(subjects(*list), QStringList({"B2", "C"}));
    EXPECT_EQ(list->visibleText(1, kRepeat), "monthly");
}

// The edit touches COMPLETIONDATE alone, yet the changed REPEAT makes Post fail: the guard also
// covers cells the edit leaves alone. Without that, a date worked out from daily could be stored
// beside the rule weekly.
TEST_F(RepeatColumnTest, AGuardedWriteSeesAChangedRepeat)
{
    seed({{{"SUBJECT", "A"}, {"REPEAT", "daily"}}});
    openStore();
    otherExec("UPDATE QRD SET REPEAT = 'weekly'");
    list->Edit();
    list->setFieldText("COMPLETIONDATE", "23.12.2026");
    EXPECT_EQ(raised([&] { list->Post(); }).section(" | ", 0, 0), "EOleException");
    EXPECT_EQ(columnInFile("REPEAT"), QStringList({"weekly"}));
    EXPECT_EQ(columnInFile("COMPLETIONDATE"), QStringList({"<null>"}));
}

} // namespace

#include "events/MissedEvents.h"
#include "events/Repeats.h"
#include "store/EventWrites.h"

namespace {

// Formats for the texts in the tests below: dates such as 22.12.2026, and %T for hours, minutes
// and seconds. The TIME cells hold only hours and minutes, such as 09:05, and are read with the
// same formats.
TimeFormats germanFormats()
{
    TimeFormats f;
    f.dateFormat = "%d.%m.%Y";
    f.timeFormat = "%T";
    return f;
}

// Weekly from 08.12. with the clock at 22.12. 10:00: 09:05 has passed on the 8th, 15th and 22nd,
// so these three are told and the row moves to the 29th. The occurrence of the current day counts
// as missed because its time is already behind the clock.
TEST_F(RepeatColumnTest, AMissedWeeklyRowMovesToItsNextOccurrenceAndTellsWhatPassed)
{
    seed({{{"SUBJECT", "backup"},
           {"EVENT", "Run Program"},
           {"COMPLETIONDATE", "08.12.2026"},
           {"TIME", "09:05"},
           {"REPEAT", "weekly"}},
          {{"SUBJECT", "once"}, {"COMPLETIONDATE", "08.12.2026"}, {"TIME", "09:05"}}});
    openStore();
    const QDateTime now(QDate(2026, 12, 22), QTime(10, 0));
    RowTexts row;
    // Copies the current row's texts by column index; missedOccurrences works on this copy, and
    // moveToOccurrence is given it again together with the move.
    for (int c = 0; c < kColumnCount; ++c)
        row[c] = list->fieldText(c);
    const auto missed = missedOccurrences(row, now, germanFormats());
    ASSERT_TRUE(missed.has_value());
    EXPECT_EQ(missed->alertText, "Subject: backup Event: Run Program Time: 09:05,08.12.2026; 09:05,15.12.2026; "
                                 "09:05,22.12.2026 missed while Kelvory was not running");
    moveToOccurrence(*list, row, missed->move);
    EXPECT_EQ(columnInFile("COMPLETIONDATE"), QStringList({"29.12.2026", "08.12.2026"}));
    // The once-row is the missed-events dialog's.
    list->Next();
    for (int c = 0; c < kColumnCount; ++c)
        row[c] = list->fieldText(c);
    EXPECT_FALSE(missedOccurrences(row, now, germanFormats()).has_value());
}

TEST_F(RepeatColumnTest, ASnoozedRowIntoAFileWithoutRepeatLeavesItWithout)
{
    dropRepeatColumn();
    openStore();
    AlertEvent event{"tea", "Only Alarm", "09:05", "22.12.2026", "", "/snd/tea.ogg", "2", "green"};
    // 23:58:30 plus 600 seconds is 00:08:30 of the next day, so date and time both change:
    // 23.12.2026, and 00:08 with the seconds cut off.
    EventWrites::insert(*connection, snoozeDraft(event, QDateTime(QDate(2026, 12, 22), QTime(23, 58, 30)).addSecs(600),
                                                 germanFormats()));
    EXPECT_FALSE(fileHasRepeat());
    EXPECT_EQ(columnInFile("COMPLETIONDATE"), QStringList({"23.12.2026"}));
    EXPECT_EQ(columnInFile("TIME"), QStringList({"00:08"}));
    EXPECT_EQ(columnInFile("SOUNDPATH"), QStringList({"/snd/tea.ogg"}));
    EXPECT_EQ(list->RecordCount(), 0) << "the windows' cursors refresh when their owner says";
}

} // namespace

namespace {

/// A write into a file made before warnings (REPEAT, no ADVANCE) or before repeating events (neither).
struct AdvanceWrite
{
    const char* name;
    bool withoutRepeat; ///< the file has no REPEAT either
    const char* repeat;
    const char* advance;
    bool addsAdvance;
    // A warning brings REPEAT into a file that lacks it, even when the row itself happens once.
    bool addsRepeat;
};

class AdvanceColumn : public RepeatColumnTest, public ::testing::WithParamInterface<AdvanceWrite>
{
};

TEST_P(AdvanceColumn, ComesWithTheFirstWarningOnly)
{
    const AdvanceWrite& c = GetParam();
    if (c.withoutRepeat)
        dropRepeatColumn();
    else
        dropAdvanceColumn();
    seed({{{"SUBJECT", "A"}}});
    openStore();
    EXPECT_EQ(list->fieldText("ADVANCE"), "");
    EventDraft draft = EventDraft::forNew();
    draft.set(Column::SUBJECT, "dentist");
    draft.set(Column::REPEAT, c.repeat);
    draft.set(Column::ADVANCE, c.advance);
    EventWrites::insert(*connection, draft);
    EXPECT_EQ(fileHasColumn("ADVANCE"), c.addsAdvance);
    EXPECT_EQ(fileHasRepeat(), c.addsRepeat || !c.withoutRepeat);
    EXPECT_EQ(subjectsInFile(), QStringList({"A", "dentist"}));
    if (c.addsAdvance) {
        EXPECT_EQ(columnInFile("ADVANCE"), QStringList({"<null>", c.advance}));
    }
    RefreshCursors(*list, *controller);
    list->Next();
    EXPECT_EQ(list->fieldText("ADVANCE"), c.advance);
    // The row deletes by every cell it was read with, the new column's among them.
    list->Delete();
    EXPECT_EQ(subjectsInFile(), QStringList({"A"}));
}

const AdvanceWrite kAdvanceWrites[] = {
    {"a once row without a warning", false, "", "", false, false},
    {"a repeating row without a warning", false, "daily", "", false, false},
    {"a warning", false, "", "15", true, false},
    {"a warning into a file without repeat", true, "", "15", true, true},
    {"a repeating row with a warning into a file without repeat", true, "weekly", "60", true, true},
};

INSTANTIATE_TEST_SUITE_P(RepeatColumn, AdvanceColumn, ::testing::ValuesIn(kAdvanceWrites), [](const auto& row) {
    std::string name = row.param.name;
    for (char& ch : name)
        ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

// A text that is not wholly a number of minutes in the allowed range means no warning: "15
// minutes" gives 0 rather than 15, and one minute beyond kMaxAdvance gives 0 rather than the
// maximum. Blanks around the number are let through.
TEST(AdvanceText, ReadsWholeMinutesWithinFourWeeks)
{
    EXPECT_EQ(advanceMinutes(""), 0);
    EXPECT_EQ(advanceMinutes("0"), 0);
    EXPECT_EQ(advanceMinutes(" 15 "), 15);
    EXPECT_EQ(advanceMinutes("1440"), 1440);
    EXPECT_EQ(advanceMinutes("-5"), 0);
    EXPECT_EQ(advanceMinutes("1.5"), 0);
    EXPECT_EQ(advanceMinutes("15 minutes"), 0);
    EXPECT_EQ(advanceMinutes(QString::number(kMaxAdvance + 1)), 0);
    EventDraft draft;
    draft.setAdvance(30);
    EXPECT_EQ(draft.text(Column::ADVANCE), "30");
    EXPECT_EQ(draft.advance(), 30);
    // Zero is stored as an empty text, the form a row without a warning has, and the column stays
    // marked as changed.
    draft.setAdvance(0);
    EXPECT_EQ(draft.text(Column::ADVANCE), "");
    EXPECT_TRUE(draft.isChanged(Column::ADVANCE));
}

// COUNT counts from the row's own date, so a move has to lower it: firing on 22.12. uses up one of
// two, and the row moves to 23.12. with COUNT=1. If it stayed at 2, the series would never run
// out. The EXDATE line is carried along unchanged.
TEST_F(RepeatColumnTest, ARuleSeriesCountsDownAndGoesAfterItsLastOccurrence)
{
    seed({{{"SUBJECT", "pills"},
           {"COMPLETIONDATE", "22.12.2026"},
           {"TIME", "09:05"},
           {"REPEAT", "FREQ=DAILY;COUNT=2\nEXDATE:20261221T090500"}}});
    openStore();
    RowTexts row;
    for (int c = 0; c < kColumnCount; ++c)
        row[c] = list->fieldText(c);
    const auto first = Recurrence::afterFiring(row[kRepeat], row[int(Column::COMPLETIONDATE)], row[int(Column::TIME)],
                                               QDateTime(QDate(2026, 12, 22), QTime(9, 5, 1)), germanFormats());
    ASSERT_TRUE(first.has_value());
    moveToOccurrence(*list, row, *first);
    // One occurrence left, the row's own; the exception stays.
    EXPECT_EQ(columnInFile("COMPLETIONDATE"), QStringList({"23.12.2026"}));
    EXPECT_EQ(columnInFile("REPEAT"), QStringList({"FREQ=DAILY;COUNT=1\nEXDATE:20261221T090500"}));
    for (int c = 0; c < kColumnCount; ++c)
        row[c] = list->fieldText(c);
    EXPECT_FALSE(Recurrence::afterFiring(row[kRepeat], row[int(Column::COMPLETIONDATE)], row[int(Column::TIME)],
                                         QDateTime(QDate(2026, 12, 23), QTime(9, 5, 1)), germanFormats())
                     .has_value())
        << "the last occurrence fired: the row goes as a once-row does";
}

// UNTIL leaves 01.12., 08.12. and 15.12., all past on 22.12. The alert tells the first two; the
// row stays on the third with an empty REPEAT, so the last occurrence is not told here but left to
// the handling of missed once-rows.
TEST_F(RepeatColumnTest, ARuleWhoseOccurrencesAllPassedStaysAsAMissedOnceRow)
{
    seed({{{"SUBJECT", "course"},
           {"COMPLETIONDATE", "01.12.2026"},
           {"TIME", "18:00"},
           {"REPEAT", "FREQ=WEEKLY;UNTIL=20261215T235959"}}});
    openStore();
    RowTexts row;
    for (int c = 0; c < kColumnCount; ++c)
        row[c] = list->fieldText(c);
    const auto missed = missedOccurrences(row, QDateTime(QDate(2026, 12, 22), QTime(10, 0)), germanFormats());
    ASSERT_TRUE(missed.has_value());
    EXPECT_TRUE(missed->move.ended);
    EXPECT_EQ(missed->alertText, "Subject: course Event:  Time: 18:00,01.12.2026; 18:00,08.12.2026 missed while "
                                 "Kelvory was not running");
    moveToOccurrence(*list, row, missed->move);
    EXPECT_EQ(columnInFile("COMPLETIONDATE"), QStringList({"15.12.2026"}));
    EXPECT_EQ(columnInFile("REPEAT"), QStringList({""}));
}

} // namespace

namespace {

// COUNT drops by every occurrence passed and not by one per move: the 8th, 10th, 15th, 17th and
// 22nd are five of ten, which leaves COUNT=5 with the 24th, a Thursday, as the first of them.
TEST_F(RepeatColumnTest, AMissedRuleRowMovesOnCountingWhatPassed)
{
    // Tuesdays and Thursdays, ten times, from 08.12.; at 22.12. 10:00 five have passed.
    seed({{{"SUBJECT", "physio"},
           {"EVENT", "Only Alarm"},
           {"COMPLETIONDATE", "08.12.2026"},
           {"TIME", "09:05"},
           {"REPEAT", "FREQ=WEEKLY;COUNT=10;BYDAY=TU,TH"}}});
    openStore();
    QStringList told;
    // Is given the connection and no cursor or row copy: it finds the repeating rows itself, hands
    // alert texts to the first callback and exceptions to the second, and returns how many rows
    // moved.
    const int moved = MissedEvents::moveMissedRepeats(
        *connection, QDateTime(QDate(2026, 12, 22), QTime(10, 0)), germanFormats(),
        [&told](const QString& text) { told << text; }, [](const Exception&) {});
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(told, QStringList({"Subject: physio Event: Only Alarm Time: 09:05,08.12.2026; 09:05,10.12.2026; "
                                 "09:05,15.12.2026; 09:05,17.12.2026; 09:05,22.12.2026 missed while Kelvory was not "
                                 "running"}));
    EXPECT_EQ(columnInFile("COMPLETIONDATE"), QStringList({"24.12.2026"}));
    EXPECT_EQ(columnInFile("REPEAT"), QStringList({"FREQ=WEEKLY;COUNT=5;BYDAY=TU,TH"}));
}

} // namespace
