// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "StoreFixture.h"

#include "store/EventWrites.h"
#include "store/StoreRefresh.h"

using namespace kelvory;
using namespace kelvory::test;
using Result = EventWrites::Update::Result;

namespace {

/// A draft of row B, what another program does before it is saved, and what the save finds.
struct SaveCase
{
    const char* name;
    // An empty list is a valid case: the draft is then saved with no column set.
    std::vector<std::pair<Column, QString>> typed; ///< what the user changed in the draft
    const char* meanwhile;                         ///< SQL another program runs first ("" nothing)
    // What EventWrites::update must report: Saved, Conflict or Deleted. The three lists below show
    // what the table holds in each case.
    Result result;
    // The columns the update must name as changed on both sides. It stays empty for Saved and
    // Deleted.
    std::vector<Column> conflicts;
    QStringList subjects; ///< SUBJECT of every row afterwards
    QStringList notes;    ///< NOTES of every row afterwards
    QStringList complete; ///< COMPLETE of every row afterwards
};

// Each case starts from the same two rows, A without notes and B with notes "n", and the draft is
// of B. The lists give the columns in row order, with "<null>" for a value that was not set, so a
// row deleted meanwhile makes them shorter.
const SaveCase kSaveCases[] = {
    {"nothing else happened",
     {{Column::SUBJECT, "B typed"}},
     "",
     Result::Saved,
     {},
     {"A", "B typed"},
     {"<null>", "n"},
     {"<null>", "<null>"}},
    {"another column changed elsewhere is kept",
     {{Column::SUBJECT, "B typed"}},
     "UPDATE QRD SET NOTES='theirs' WHERE SUBJECT='B'",
     Result::Saved,
     {},
     {"A", "B typed"},
     {"<null>", "theirs"},
     {"<null>", "<null>"}},
    {"a refusal meanwhile is kept with the edit",
     {{Column::SUBJECT, "B typed"}},
     "UPDATE QRD SET COMPLETE='TRUE' WHERE SUBJECT='B'",
     Result::Saved,
     {},
     {"A", "B typed"},
     {"<null>", "n"},
     {"<null>", "TRUE"}},
    {"another row went",
     {{Column::SUBJECT, "B typed"}},
     "DELETE FROM QRD WHERE SUBJECT='A'",
     Result::Saved,
     {},
     {"B typed"},
     {"n"},
     {"<null>"}},
    {"the same column changed elsewhere writes nothing",
     {{Column::SUBJECT, "B typed"}, {Column::NOTES, "mine"}},
     "UPDATE QRD SET SUBJECT='B theirs' WHERE SUBJECT='B'",
     Result::Conflict,
     {Column::SUBJECT},
     {"A", "B theirs"},
     {"<null>", "n"},
     {"<null>", "<null>"}},
    {"the row fell due",
     {{Column::SUBJECT, "B typed"}},
     "DELETE FROM QRD WHERE SUBJECT='B'",
     Result::Deleted,
     {},
     {"A"},
     {"<null>"},
     {"<null>"}},
    // B had the highest row id: the engine gives it to the next new row, which is another event.
    {"its row id given to a new event",
     {{Column::NOTES, "mine"}},
     "DELETE FROM QRD WHERE SUBJECT='B'; INSERT INTO QRD (SUBJECT, NOTES) VALUES ('C', 'c')",
     Result::Deleted,
     {},
     {"A", "C"},
     {"<null>", "c"},
     {"<null>", "<null>"}},
    {"no change saves nothing and succeeds",
     {},
     "",
     Result::Saved,
     {},
     {"A", "B"},
     {"<null>", "n"},
     {"<null>", "<null>"}},
};

class DraftSaves : public StoreFixture, public ::testing::WithParamInterface<SaveCase>
{
};

// Copies the texts of one visible row out of the cursor. The copy is what a write compares with
// the file later, so it has to be taken before another program changes anything.
RowTexts rowOf(const Cursor& cursor, int visible)
{
    RowTexts out;
    for (int c = 0; c < kColumnCount; ++c)
        out[c] = cursor.visibleText(visible, c);
    return out;
}

} // namespace

// The draft is made from what was read, the other program's SQL runs next, and only then is the
// draft saved. In the conflict case SUBJECT and NOTES are both typed but only SUBJECT clashes;
// NOTES still reads "n" afterwards, so a conflict holds back the whole draft and not just the
// clashing column.
TEST_P(DraftSaves, OnlyTheChangedColumnsAreWrittenWhereTheFileStillHoldsWhatWasRead)
{
    const SaveCase& tc = GetParam();
    seed({{{"SUBJECT", "A"}}, {{"SUBJECT", "B"}, {"NOTES", "n"}}});
    openStore();
    // Row B was seeded second, so it is visible row 1. The draft takes its row id and the texts as
    // they stand now, before the other program's change.
    EventDraft draft = EventDraft::forRow(list->visibleRowId(1), rowOf(*list, 1));
    for (const auto& [column, text] : tc.typed)
        draft.set(column, text);
    // Tests the first character, so the empty text runs no SQL at all.
    if (*tc.meanwhile)
        otherExec(QString::fromUtf8(tc.meanwhile));

    // The update goes through the store's own connection, after the other program's statement has
    // finished.
    const EventWrites::Update update = EventWrites::update(*connection, draft);
    EXPECT_EQ(update.result, tc.result);
    EXPECT_EQ(update.conflicts, tc.conflicts);
    EXPECT_EQ(subjectsInFile(), tc.subjects);
    EXPECT_EQ(columnInFile("NOTES"), tc.notes);
    EXPECT_EQ(columnInFile("COMPLETE"), tc.complete);
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so "another row
// went" becomes "another_row_went".
INSTANTIATE_TEST_SUITE_P(EventWrites, DraftSaves, ::testing::ValuesIn(kSaveCases), [](const auto& row) {
    std::string n = row.param.name;
    // The cast matters because isalnum is undefined for a negative char.
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

// Starts from a table without the REPEAT column. A draft with an empty rule must leave the table
// as it is, while one with a real rule makes the insert add the column first.
TEST_F(StoreFixture, ANewDraftWritesItsSetColumnsOnlyAndAnOldFileGetsRepeatOnlyForASeries)
{
    dropRepeatColumn();
    seed({{{"SUBJECT", "A"}}});
    openStore();
    EventDraft once = EventDraft::forNew();
    once.set(Column::SUBJECT, "once");
    once.set(Column::TIME, "09:05");
    once.set(Column::REPEAT, ""); // a quick alarm's empty rule
    EventWrites::insert(*connection, once);
    EXPECT_FALSE(fileHasRepeat()) << "an empty rule adds no column";
    // The first value belongs to the seeded row A, which has no time.
    EXPECT_EQ(columnInFile("TIME"), QStringList({"<null>", "09:05"}));
    EXPECT_EQ(columnInFile("NOTES"), QStringList({"<null>", "<null>"})) << "columns not set take the defaults";

    EventDraft series = EventDraft::forNew();
    series.set(Column::SUBJECT, "daily");
    series.set(Column::REPEAT, "daily");
    const qint64 id = EventWrites::insert(*connection, series);
    EXPECT_TRUE(fileHasRepeat());
    // Rows written before the column existed read as null in it; only the new series holds a rule.
    EXPECT_EQ(columnInFile("REPEAT"), QStringList({"<null>", "<null>", "daily"}));
    EXPECT_GT(id, 0);
}

// A removal passes the row id with the texts read earlier, and it deletes the row only while those
// texts still match.
TEST_F(StoreFixture, RemoveKeepsARowChangedMeanwhile)
{
    seed({{{"SUBJECT", "A"}, {"COMPLETE", "TRUE"}}, {{"SUBJECT", "B"}, {"COMPLETE", "TRUE"}}});
    openStore();
    // Both copies are taken before the other program's update, so b still says COMPLETE is TRUE
    // while the file says FALSE.
    const RowTexts a = rowOf(*list, 0);
    const RowTexts b = rowOf(*list, 1);
    otherExec("UPDATE QRD SET COMPLETE='FALSE' WHERE SUBJECT='B'");
    EXPECT_TRUE(EventWrites::remove(*connection, list->visibleRowId(0), a));
    EXPECT_FALSE(EventWrites::remove(*connection, list->visibleRowId(1), b)) << "unmarked elsewhere: it stays";
    EXPECT_EQ(subjectsInFile(), QStringList({"B"}));
    // The list was not reopened, so visible row 0 still gives the id of A, which the first call
    // already deleted.
    EXPECT_TRUE(EventWrites::remove(*connection, list->visibleRowId(0), a)) << "gone already counts as gone";
}

// While a hold lives, wrote() only notes that a refresh is due. Two calls inside the block
// therefore give a single refresh at its end, which brings in row B.
TEST_F(StoreFixture, RefreshesAskedForDuringAHoldMakeOneWhenItEnds)
{
    seed({{{"SUBJECT", "A"}}});
    openStore();
    StoreRefresh refresh(*connection, *list, *controller);
    {
        // The hold lasts as long as this object, so it needs a name: an unnamed temporary would
        // end the hold in the same statement.
        const StoreRefresh::Hold held = refresh.hold();
        otherExec("INSERT INTO QRD (SUBJECT) VALUES ('B')");
        refresh.wrote();
        refresh.wrote();
        EXPECT_EQ(refresh.refreshes(), 0);
        EXPECT_EQ(subjects(*list), QStringList({"A"})) << "the run's cursors stay as they are";
    }
    // The closing brace destroyed the hold, and the pending refresh ran there, before this line.
    EXPECT_EQ(refresh.refreshes(), 1);
    EXPECT_EQ(subjects(*list), QStringList({"A", "B"}));
    refresh.wrote();
    EXPECT_EQ(refresh.refreshes(), 2) << "without a hold it reopens at once";
}
