/*
 * Keeps a field's text in step with one column of a cursor: moving, closing, opening and inserting
 * reload the text, while a changed text reaches the row at Post or when a move settles the edit.
 * Rows are seeded before the store opens, so the cursor starts on the first of them. The checks
 * read the file as well as the field, which tells a stored text from one that is merely shown.
 */
#include "StoreFixture.h"

#include "store/DataField.h"
#include "store/StoreOps.h"

using namespace kelvory;
using namespace kelvory::test;

using DataFieldTest = StoreFixture;

TEST_F(DataFieldTest, ShowsTheCurrentRowAndFollowsIt)
{
    seed({{{"SUBJECT", "A"}}, {{"SUBJECT", "B"}}});
    openStore();
    DataField field(list.get(), "SUBJECT");
    EXPECT_EQ(field.text(), "A");
    list->Next();
    EXPECT_EQ(field.text(), "B");
    list->Close();
    EXPECT_EQ(field.text(), "");
    list->Open();
    EXPECT_EQ(field.text(), "A");
    list->Insert();
    EXPECT_EQ(field.text(), "") << "a new row is blank";
}

TEST_F(DataFieldTest, ChangedFieldsWriteAtPost)
{
    seed({{{"SUBJECT", "A"}, {"NOTES", "n"}}});
    openStore();
    DataField subject(list.get(), "SUBJECT");
    DataField notes(list.get(), "NOTES");
    list->Edit();
    subject.setText("A edited");
    EXPECT_TRUE(subject.modified());
    EXPECT_FALSE(notes.modified());
    list->Post();
    EXPECT_FALSE(subject.modified());
    EXPECT_EQ(subjectsInFile(), QStringList({"A edited"}));
    EXPECT_EQ(columnInFile("NOTES"), QStringList({"n"}));
}

TEST_F(DataFieldTest, ATextSetWhileBrowsingIsLostAtEdit)
{
    seed({{{"SUBJECT", "A"}}});
    openStore();
    DataField subject(list.get(), "SUBJECT");
    subject.setText("lost");
    // Edit reloads the field from the row, so a text set before it is dropped and Post leaves "A"
    // in place. typed() keeps its text because it brings the cursor into Edit itself.
    list->Edit();
    EXPECT_EQ(subject.text(), "A");
    list->Post();
    EXPECT_EQ(subjectsInFile(), QStringList({"A"}));
}

TEST_F(DataFieldTest, TypingStartsEditAndAMoveWritesIt)
{
    seed({{{"SUBJECT", "A"}}, {{"SUBJECT", "B"}}});
    openStore();
    DataField subject(list.get(), "SUBJECT");
    subject.typed("typed");
    EXPECT_EQ(list->state(), Cursor::State::Edit);
    list->Next(); // settling sees the changed field
    EXPECT_EQ(subjectsInFile(), QStringList({"typed", "B"}));
    EXPECT_EQ(subject.text(), "B");
}

TEST_F(DataFieldTest, EscapeReloadsAndARefreshKeepsAHalfEnteredRow)
{
    seed({{{"SUBJECT", "A"}}});
    openStore();
    DataField subject(list.get(), "SUBJECT");
    subject.typed("oops");
    subject.escape();
    EXPECT_EQ(subject.text(), "A");
    list->Insert();
    subject.setText("half"); // typed, not yet taken by the cursor
    // The new row is not in the file yet, so a reload here would have nothing to bring "half" back
    // from; the refresh leaves the row and the Insert state alone.
    RefreshCursors(*list, *controller);
    EXPECT_EQ(subject.text(), "half");
    EXPECT_EQ(list->state(), Cursor::State::Insert);
    EXPECT_EQ(subjectsInFile(), QStringList({"A"}));
    list->Post();
    EXPECT_EQ(subjectsInFile(), QStringList({"A", "half"}));
    list->Cancel();
    EXPECT_EQ(subject.text(), "half") << "Cancel outside Edit and Insert changes nothing";
}

TEST_F(DataFieldTest, OutlivesItsCursor)
{
    seed({{{"SUBJECT", "A"}}});
    openStore();
    DataField subject(list.get(), "SUBJECT");
    // The cursor goes first and the field stays: reload() must cope with that and show an empty
    // text.
    list.reset();
    subject.reload();
    EXPECT_EQ(subject.text(), "");
}
