// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "StoreFixture.h"
#include "TestSupport.h"

#include "core/Exceptions.h"
#include "store/StoreOps.h"

#include <functional>
#include <random>

using namespace kelvory;
using namespace kelvory::test;
using State = Cursor::State;

namespace {

// These three texts leave out the exception class, which dbError puts in front before they are
// compared with what raised() returns.
const QString kClosed = QStringLiteral("ADOTable1: Cannot perform this operation on a closed dataset");
const QString kNotEditing = QStringLiteral("ADOTable1: Dataset not in edit or insert mode");
const QString kEmpty = QStringLiteral("ADOTable1: Cannot perform this operation on an empty dataset");

// Only errors of class EDatabaseError can be built here; the expected EOleException texts are
// written out in full where they are needed.
QString dbError(const QString& message)
{
    return QStringLiteral("EDatabaseError | ") + message;
}

// One table row: starting file, two steps and four expected results. The steps are kept apart
// because only op runs inside raised(), so an exception from prepare is not compared with error.
struct CursorCase
{
    // Becomes part of the test name, so it must stay unique after spaces turn into underscores:
    // "closed Next" gives closed_Next.
    const char* name;
    QStringList rows;                     ///< subjects in the file before the case
    std::function<void(Cursor&)> prepare; ///< brings the cursor into the state under test
    std::function<void(Cursor&)> op;      ///< the operation under test
    State state;                          ///< state afterwards
    // An empty text does not prove that there is no row: "insert unchanged Post" ends on a real
    // row whose SUBJECT is null, and that reads as "" too.
    QString current;                      ///< SUBJECT of the current row afterwards ("" none)
    // The order counts, and a null SUBJECT appears here as "<null>".
    QStringList file;                     ///< subjects in the file afterwards
    QString error;                        ///< what op raised ("" nothing)
};

// Leaves the cursor as opening left it, in Browse on the first row, which the case "browse Post"
// confirms by expecting "A".
void nothing(Cursor&) {}
// Serves as prepare and as op; "closed close" uses it for both and so shows that a second Close
// raises nothing.
void close(Cursor& c)
{
    c.Close();
}
// Relies on the first row being current after opening, so with ABC it ends on B.
void toSecond(Cursor& c)
{
    c.Next();
}
// Record numbers start at 1, so the count is also the number of the last row: 3 for ABC, which is
// C.
void toLast(Cursor& c)
{
    c.setRecNo(c.RecordCount());
}
// Leaves the edit pending: the cursor reads A2 while the file still holds A. A case that expects
// A2 in the file therefore shows that op itself wrote the row.
void editChanged(Cursor& c)
{
    c.Edit();
    c.setFieldText(QStringLiteral("SUBJECT"), QStringLiteral("A2"));
}
// Enters Edit without touching a field, so a following move has nothing to write.
void editUnchanged(Cursor& c)
{
    c.Edit();
}
// Moves to B before inserting, so that "insert Delete" can show the cursor returning to the row it
// came from. The position does not decide where a posted row lands: N goes after C, not beside B.
void insertChanged(Cursor& c)
{
    c.Next();
    c.Insert();
    c.setFieldText(QStringLiteral("SUBJECT"), QStringLiteral("N"));
}
// The new row has no field set. First drops such a row, while an explicit Post writes it with a
// null SUBJECT.
void insertUnchanged(Cursor& c)
{
    c.Next();
    c.Insert();
}

// Three rows are enough to tell a first, a middle and a last position apart.
const QStringList ABC = {"A", "B", "C"};

// Values follow the field order of CursorCase. In "browse Delete middle", toSecond selects B,
// Delete removes it, and the following row C becomes current; "browse Delete last" has no
// following row and falls back to B. In "edit changed First" the row is posted before the move,
// hence A2 in the cursor and in the file. "edit RecNo same" asks for row 1 while on row 1, which
// is no move, so the edit stays pending and the file keeps A.
const CursorCase kCases[] = {
    // Closed: every operation but Post and the filter settings refuses with the closed-dataset text.
    {"closed Insert", ABC, close, [](Cursor& c) { c.Insert(); }, State::Closed, "", ABC, dbError(kClosed)},
    {"closed Edit", ABC, close, [](Cursor& c) { c.Edit(); }, State::Closed, "", ABC, dbError(kClosed)},
    {"closed Delete", ABC, close, [](Cursor& c) { c.Delete(); }, State::Closed, "", ABC, dbError(kClosed)},
    {"closed First", ABC, close, [](Cursor& c) { c.First(); }, State::Closed, "", ABC, dbError(kClosed)},
    {"closed Next", ABC, close, [](Cursor& c) { c.Next(); }, State::Closed, "", ABC, dbError(kClosed)},
    {"closed RecordCount", ABC, close, [](Cursor& c) { (void)c.RecordCount(); }, State::Closed, "", ABC,
     dbError(kClosed)},
    {"closed RecNo read", ABC, close, [](Cursor& c) { (void)c.RecNo(); }, State::Closed, "", ABC, dbError(kClosed)},
    {"closed RecNo set", ABC, close, [](Cursor& c) { c.setRecNo(1); }, State::Closed, "", ABC, dbError(kClosed)},
    {"closed Locate", ABC, close, [](Cursor& c) { c.Locate("COMPLETE", "TRUE"); }, State::Closed, "", ABC,
     dbError(kClosed)},
    {"closed Post", ABC, close, [](Cursor& c) { c.Post(); }, State::Closed, "", ABC, dbError(kNotEditing)},
    {"closed Filter", ABC, close, [](Cursor& c) { c.setFilter("(SUBJECT='B')"); }, State::Closed, "", ABC, ""},
    {"closed Filtered", ABC, close, [](Cursor& c) { c.setFiltered(true); }, State::Closed, "", ABC, ""},
    {"closed close", ABC, close, close, State::Closed, "", ABC, ""},
    {"open open", ABC, toSecond, [](Cursor& c) { c.Open(); }, State::Browse, "B", ABC, ""},

    // Browse.
    {"browse Post", ABC, nothing, [](Cursor& c) { c.Post(); }, State::Browse, "A", ABC, dbError(kNotEditing)},
    {"browse Delete middle", ABC, toSecond, [](Cursor& c) { c.Delete(); }, State::Browse, "C", {"A", "C"}, ""},
    {"browse Delete last", ABC, toLast, [](Cursor& c) { c.Delete(); }, State::Browse, "B", {"A", "B"}, ""},
    {"browse Delete only", {"A"}, nothing, [](Cursor& c) { c.Delete(); }, State::Browse, "", {}, ""},
    {"browse Delete empty", {}, nothing, [](Cursor& c) { c.Delete(); }, State::Browse, "", {}, dbError(kEmpty)},
    {"browse Edit", ABC, toSecond, [](Cursor& c) { c.Edit(); }, State::Edit, "B", ABC, ""},
    {"browse Edit empty", {}, nothing, [](Cursor& c) { c.Edit(); }, State::Insert, "", {}, ""},
    {"browse Next last", ABC, toLast, [](Cursor& c) { c.Next(); }, State::Browse, "C", ABC, ""},
    {"browse RecNo", ABC, nothing, [](Cursor& c) { c.setRecNo(3); }, State::Browse, "C", ABC, ""},
    {"browse RecNo beyond", ABC, toSecond, [](Cursor& c) { c.setRecNo(4); }, State::Browse, "B", ABC,
     "EOleException | Either BOF or EOF is True, or the current record has been deleted. Requested operation "
     "requires a current record."},
    {"browse Locate missing", ABC, toSecond, [](Cursor& c) { EXPECT_FALSE(c.Locate("COMPLETE", "TRUE")); },
     State::Browse, "B", ABC, ""},
    {"browse Locate found", ABC, nothing, [](Cursor& c) { EXPECT_TRUE(c.Locate("SUBJECT", "C")); }, State::Browse, "C",
     ABC, ""},
    {"browse Locate bad column", ABC, nothing, [](Cursor& c) { c.Locate("NOPE", "x"); }, State::Browse, "A", ABC,
     dbError("ADOTable1: Field 'NOPE' not found")},
    {"browse set field", ABC, nothing, [](Cursor& c) { c.setFieldText("SUBJECT", "X"); }, State::Browse, "A", ABC,
     dbError(kNotEditing)},

    // Edit: a changed row is written by any move, an unchanged one dropped.
    {"edit Post", ABC, editChanged, [](Cursor& c) { c.Post(); }, State::Browse, "A2", {"A2", "B", "C"}, ""},
    {"edit changed First", ABC, editChanged, [](Cursor& c) { c.First(); }, State::Browse, "A2", {"A2", "B", "C"}, ""},
    {"edit changed Next", ABC, editChanged, [](Cursor& c) { c.Next(); }, State::Browse, "B", {"A2", "B", "C"}, ""},
    {"edit changed Locate",
     ABC,
     editChanged,
     [](Cursor& c) { c.Locate("SUBJECT", "C"); },
     State::Browse,
     "C",
     {"A2", "B", "C"},
     ""},
    {"edit changed Insert", ABC, editChanged, [](Cursor& c) { c.Insert(); }, State::Insert, "", {"A2", "B", "C"}, ""},
    {"edit unchanged Next", ABC, editUnchanged, [](Cursor& c) { c.Next(); }, State::Browse, "B", ABC, ""},
    {"edit unchanged Post", ABC, editUnchanged, [](Cursor& c) { c.Post(); }, State::Browse, "A", ABC, ""},
    {"edit Edit", ABC, editChanged, [](Cursor& c) { c.Edit(); }, State::Edit, "A2", ABC, ""},
    {"edit Delete", ABC, editChanged, [](Cursor& c) { c.Delete(); }, State::Browse, "B", {"B", "C"}, ""},
    {"edit close", ABC, editChanged, close, State::Closed, "", ABC, ""},
    {"edit RecNo same", ABC, editChanged, [](Cursor& c) { c.setRecNo(1); }, State::Edit, "A2", ABC, ""},
    {"edit changed RecNo",
     ABC,
     editChanged,
     [](Cursor& c) { c.setRecNo(2); },
     State::Browse,
     "B",
     {"A2", "B", "C"},
     ""},

    // Insert.
    {"insert Post", ABC, insertChanged, [](Cursor& c) { c.Post(); }, State::Browse, "N", {"A", "B", "C", "N"}, ""},
    {"insert changed First",
     ABC,
     insertChanged,
     [](Cursor& c) { c.First(); },
     State::Browse,
     "A",
     {"A", "B", "C", "N"},
     ""},
    {"insert unchanged First", ABC, insertUnchanged, [](Cursor& c) { c.First(); }, State::Browse, "A", ABC, ""},
    {"insert Delete", ABC, insertChanged, [](Cursor& c) { c.Delete(); }, State::Browse, "B", ABC, ""},
    {"insert close", ABC, insertChanged, close, State::Closed, "", ABC, ""},
    {"insert unchanged Post",
     ABC,
     insertUnchanged,
     [](Cursor& c) { c.Post(); },
     State::Browse,
     "",
     {"A", "B", "C", "<null>"},
     ""},
};

// StoreFixture already is a googletest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class CursorCases : public StoreFixture, public ::testing::WithParamInterface<CursorCase>
{
};

} // namespace

// The checks after op are EXPECTs, so one run of a failing case reports error, state, current row
// and file together.
TEST_P(CursorCases, StateOperationResult)
{
    const CursorCase& tc = GetParam();
    std::vector<RowMap> rows;
    for (const QString& s : tc.rows)
        rows.push_back({{"SUBJECT", s}});
    // Seeding has to come before openStore, because a cursor shows the rows it read when it was
    // opened.
    seed(rows);
    openStore();
    Cursor& cursor = *list;
    // Runs outside raised(), so an unexpected exception fails the test instead of passing for the
    // result of op.
    tc.prepare(cursor);

    // raised() gives "" when nothing was thrown, so cases that succeed go through the same
    // comparison.
    EXPECT_EQ(raised([&] { tc.op(cursor); }), tc.error);
    EXPECT_EQ(cursor.state(), tc.state);
    // Reading a field on a closed or empty cursor gives "" and does not throw, so this line works
    // after a case that ends in State::Closed.
    EXPECT_EQ(cursor.fieldText(QStringLiteral("SUBJECT")), tc.current);
    // Reads the file and not the cursor, which keeps pending changes apart from written ones.
    EXPECT_EQ(subjectsInFile(), tc.file);
}

// The last argument names the cases, so a failure shows as
// Cursor/CursorCases.StateOperationResult/closed_Insert and not as a bare index.
INSTANTIATE_TEST_SUITE_P(Cursor, CursorCases, ::testing::ValuesIn(kCases), [](const auto& row) {
    std::string n = row.param.name;
    // Googletest allows only letters, digits and underscores in these names. The cast matters
    // because isalnum is undefined for negative char values.
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

using CursorTest = StoreFixture;

// Both cursors work on the same file but hold their own rows: a Post through list shows in the
// file and in list, while controller keeps its old view until the refresh.
TEST_F(CursorTest, ChangesReachTheOtherCursorOnlyAfterRefresh)
{
    seed({{{"SUBJECT", "A"}}});
    openStore();
    list->Insert();
    list->setFieldText("SUBJECT", "B");
    list->Post();
    EXPECT_EQ(subjects(*controller), QStringList({"A"}));
    RefreshCursors(*list, *controller);
    EXPECT_EQ(subjects(*controller), QStringList({"A", "B"}));
    EXPECT_EQ(list->fieldText("SUBJECT"), "A") << "first row current after refresh";
}

TEST_F(CursorTest, ARefreshDropsAPendingRowAndAddingAgainGivesOneRow)
{
    seed({{{"SUBJECT", "A"}}});
    openStore();
    list->Insert();
    list->setFieldText("SUBJECT", "unfinished");
    // The refresh has to discard the pending insert. If it posted the row, "unfinished" would be
    // in the file next to "new" at the end.
    RefreshCursors(*list, *controller);
    EXPECT_EQ(list->state(), State::Browse);
    EXPECT_EQ(list->fieldText("SUBJECT"), "A");
    list->Insert();
    list->setFieldText("SUBJECT", "new");
    list->Post();
    EXPECT_EQ(subjectsInFile(), QStringList({"A", "new"})) << "one new row, not two";
}

TEST_F(CursorTest, APlainCloseStillDropsAPendingRow)
{
    seed({{{"SUBJECT", "A"}}});
    openStore();
    list->Insert();
    list->setFieldText("SUBJECT", "dropped");
    // Unlike a move, which posts a changed row, Close abandons it; the file is checked as well as
    // the reopened cursor.
    list->Close();
    list->Open();
    EXPECT_EQ(list->state(), State::Browse);
    EXPECT_EQ(list->fieldText("SUBJECT"), "A");
    EXPECT_EQ(subjectsInFile(), QStringList({"A"}));
}

// "Own" covers both cursors: the Posts through list and the Delete through controller must not
// make list report a change.
TEST_F(CursorTest, OtherProgramsWritesAreSeenOwnOnesAreNot)
{
    seed({{{"SUBJECT", "A"}}});
    openStore();
    EXPECT_FALSE(list->changedElsewhere());
    list->Edit();
    list->setFieldText("SUBJECT", "mine");
    list->Post();
    list->Insert();
    list->setFieldText("SUBJECT", "mine too");
    list->Post();
    EXPECT_FALSE(list->changedElsewhere());
    // controller still holds "A" while the file now says "mine". Without this refresh its Delete
    // would be refused as aimed at a row that has changed.
    RefreshCursors(*list, *controller);
    controller->First();
    controller->Delete();
    EXPECT_FALSE(list->changedElsewhere()) << "this connection's own commits";
    // otherExec plays the other program, so this insert has to count as a foreign change for both
    // cursors.
    otherExec("INSERT INTO QRD (SUBJECT) VALUES ('script')");
    EXPECT_TRUE(list->changedElsewhere());
    EXPECT_TRUE(controller->changedElsewhere());
    EXPECT_TRUE(list->changedElsewhere()) << "asking does not forget the change";
    RefreshCursors(*list, *controller);
    EXPECT_FALSE(list->changedElsewhere());
    EXPECT_FALSE(controller->changedElsewhere());
    list->Close();
    EXPECT_FALSE(list->changedElsewhere()) << "a closed cursor has nothing to refresh";
}

TEST_F(CursorTest, ABusyFileIsAskedAgainNotWaitedFor)
{
    seed({{{"SUBJECT", "A"}}});
    openStore();
    // The exclusive lock is held across the insert, so the next check meets a locked file. It
    // answers false, and the change must not be marked as seen, or the check after COMMIT would
    // miss it.
    otherExec("BEGIN EXCLUSIVE");
    otherExec("INSERT INTO QRD (SUBJECT) VALUES ('script')");
    EXPECT_FALSE(list->changedElsewhere()) << "a locked file reports no change";
    otherExec("COMMIT");
    EXPECT_TRUE(list->changedElsewhere());
}

TEST_F(CursorTest, RowsOtherProgramsWroteAppearAtTheNextOpen)
{
    openStore();
    seed({{{"SUBJECT", "from a script"}}});
    // The count comes from the rows read at opening, so the row seeded afterwards is not in it
    // yet.
    EXPECT_EQ(list->RecordCount(), 0);
    RefreshCursors(*list, *controller);
    EXPECT_EQ(subjects(*list), QStringList({"from a script"}));
}

TEST_F(CursorTest, FilterSelectsTheDueRowsAndSurvivesRefresh)
{
    // The first and third rows match date and time. The third also has COMPLETE set, which the
    // filter does not mention, so it must still be selected.
    seed({{{"SUBJECT", "due"}, {"COMPLETIONDATE", "22.12.2026"}, {"TIME", "09:05"}},
          {{"SUBJECT", "other day"}, {"COMPLETIONDATE", "23.12.2026"}, {"TIME", "09:05"}},
          {{"SUBJECT", "refused but due"}, {"COMPLETIONDATE", "22.12.2026"}, {"TIME", "09:05"}, {"COMPLETE", "TRUE"}},
          {{"SUBJECT", "other minute"}, {"COMPLETIONDATE", "22.12.2026"}, {"TIME", "09:06"}}});
    openStore();
    const QString due = "(COMPLETIONDATE='22.12.2026') and (TIME='09:05')";
    controller->setFilter(due);
    controller->setFiltered(true);
    EXPECT_EQ(subjects(*controller), QStringList({"due", "refused but due"}));
    EXPECT_EQ(controller->RecordCount(), 2);

    // Leaves the first row on purpose: if setting the same text applied the filter again, the
    // cursor would jump back to "due".
    controller->Next();
    controller->setFilter(due); // the same text again: nothing moves
    EXPECT_EQ(controller->fieldText("SUBJECT"), "refused but due");

    // The filter belongs to controller alone, so the refresh leaves it with 2 rows while list
    // shows all 4.
    RefreshCursors(*list, *controller);
    EXPECT_EQ(controller->RecordCount(), 2);
    EXPECT_EQ(list->RecordCount(), 4);

    controller->Next();
    // A different text takes effect at once on the open cursor, which lands on the first row that
    // matches.
    controller->setFilter("(COMPLETIONDATE='22.12.2026') and (TIME='09:06')");
    EXPECT_EQ(controller->fieldText("SUBJECT"), "other minute");

    controller->setFilter("(COMPLETIONDATE='01.01.2000') and (TIME='09:06')");
    EXPECT_EQ(controller->RecordCount(), 0);
    EXPECT_EQ(controller->fieldText("SUBJECT"), "");
    // The file still holds four rows, but none passes the filter, so Delete treats the dataset as
    // empty.
    EXPECT_EQ(raised([&] { controller->Delete(); }), dbError(kEmpty));
}

TEST_F(CursorTest, FilterValuesAreComparedAsWholeTextsNeverAsSql)
{
    // One value contains a quote and another differs from "09:05" only by a trailing space, so a
    // trimmed or partial comparison would select the wrong rows.
    seed({{{"SUBJECT", "quote"}, {"TIME", "O'Brien"}},
          {{"SUBJECT", "trailing"}, {"TIME", "09:05 "}},
          {{"SUBJECT", "plain"}, {"TIME", "09:05"}}});
    openStore();
    controller->setFiltered(true);
    // Two quotes inside a value stand for one, so this looks for O'Brien.
    controller->setFilter("(TIME='O''Brien')");
    EXPECT_EQ(subjects(*controller), QStringList({"quote"}));
    controller->setFilter("(TIME='09:05')");
    EXPECT_EQ(subjects(*controller), QStringList({"plain"}));
    // With the doubled quotes resolved, the whole of x' OR '1'='1 is one value that no TIME
    // equals. Taken as SQL, the condition would be true for all three rows.
    controller->setFilter("(TIME='x'' OR ''1''=''1')");
    EXPECT_EQ(controller->RecordCount(), 0);
    EXPECT_EQ(subjectsInFile().size(), 3);
}

TEST_F(CursorTest, AFilterOfAnotherFormIsAClearErrorAndKeepsTheOldOne)
{
    seed({{{"SUBJECT", "A"}, {"TIME", "09:05"}}, {{"SUBJECT", "B"}, {"TIME", "09:06"}}});
    openStore();
    controller->setFiltered(true);
    controller->setFilter("(TIME='09:05')");
    // The text has no parentheses and compares with > where the accepted filters use =. It must be
    // refused before the old filter is replaced, so the checks below still find the old text and
    // its one row.
    const QString error = raised([&] { controller->setFilter("TIME > '09:00'"); });
    EXPECT_TRUE(error.startsWith("EDatabaseError | ADOTable1: Filter text not understood")) << error.toStdString();
    EXPECT_EQ(controller->Filter(), "(TIME='09:05')");
    EXPECT_EQ(subjects(*controller), QStringList({"A"}));
}

TEST_F(CursorTest, PostOfARowAnotherProgramDeletedFailsAndChangesNothingElse)
{
    seed({{{"SUBJECT", "A"}}, {{"SUBJECT", "B"}}});
    openStore();
    // list keeps A from its opening, so Edit still works; that the row is gone comes out at Post.
    otherExec("DELETE FROM QRD WHERE SUBJECT='A'");
    list->Edit();
    list->setFieldText("SUBJECT", "A edited");
    const QString error = raised([&] { list->Post(); });
    EXPECT_TRUE(error.startsWith("EOleException | Row cannot be located for updating. It was deleted"))
        << error.toStdString();
    EXPECT_EQ(list->state(), State::Edit) << "the user's edit is kept for another try";
    EXPECT_EQ(subjectsInFile(), QStringList({"B"}));
}

TEST_F(CursorTest, PostNeverOverwritesWhatAnotherProgramChanged)
{
    seed({{{"SUBJECT", "A"}, {"NOTES", "n"}}});
    openStore();
    // The other program changes NOTES while the edit below touches SUBJECT. Post must fail all the
    // same, so a change in a column the user did not edit counts too.
    otherExec("UPDATE QRD SET NOTES='other' WHERE SUBJECT='A'");
    list->Edit();
    list->setFieldText("SUBJECT", "mine");
    EXPECT_TRUE(raised([&] { list->Post(); }).startsWith("EOleException | Row cannot be located for updating."));
    EXPECT_EQ(list->state(), State::Edit) << "the edit is kept for another try";
    EXPECT_EQ(subjectsInFile(), QStringList({"A"}));
    EXPECT_EQ(columnInFile("NOTES"), QStringList({"other"}));

    list->Cancel(); // the user gives the failed edit up, sees the other program's change, then edits again
    // Gives list the new NOTES text. Without it the second Post would again start from the
    // outdated row and be refused.
    RefreshCursors(*list, *controller);
    list->Edit();
    list->setFieldText("SUBJECT", "mine");
    list->Post();
    EXPECT_EQ(subjectsInFile(), QStringList({"mine"}));
    EXPECT_EQ(columnInFile("NOTES"), QStringList({"other"}));
}

TEST_F(CursorTest, AStaleCursorsWriteNeverBringsOldTextsBack)
{
    seed({{{"SUBJECT", "R"}, {"TIME", "10:00"}, {"EVENTPATH", "/bin/old"}}});
    openStore();
    otherExec("UPDATE QRD SET TIME='11:00', EVENTPATH='/bin/new'");
    // Only controller is reopened, so the two cursors now hold different versions of the same row:
    // 11:00 here and 10:00 in list.
    controller->Close();
    controller->Open(); // a fresh read: 11:00
    list->Edit();       // the list still holds 10:00
    list->setFieldText("COMPLETE", "TRUE");
    // The write must be judged by what list itself read. The fresher row in controller must not
    // let it pass, even though the edit sets nothing but COMPLETE.
    EXPECT_THROW(list->Post(), EOleException);
    list->Cancel();
    RefreshCursors(*list, *controller);
    EXPECT_EQ(list->fieldText("TIME"), "11:00");
    EXPECT_EQ(controller->fieldText("EVENTPATH"), "/bin/new");
    list->Edit();
    list->setFieldText("COMPLETE", "TRUE");
    list->Post();
    RefreshCursors(*list, *controller);
    EXPECT_EQ(controller->fieldText("TIME"), "11:00") << "the shared read holds what the file holds";
    EXPECT_EQ(controller->fieldText("COMPLETE"), "TRUE");
}

// SQLite normally gives a new row the highest row id plus one. Deleting b, the last row, frees its
// id and c receives it, so the id alone cannot tell whether the row is still the one that was
// read.
TEST_F(CursorTest, AReusedRowIdIsAnotherRow)
{
    seed({{{"SUBJECT", "a"}}, {{"SUBJECT", "b"}}});
    openStore();
    list->Next(); // b, the last row
    otherExec("DELETE FROM QRD WHERE SUBJECT='b'");
    otherExec("INSERT INTO QRD (SUBJECT) VALUES ('c')"); // takes b's row id
    list->Edit();
    list->setFieldText("COMPLETE", "TRUE");
    EXPECT_THROW(list->Post(), EOleException);
    // Neither a nor c may have received the value meant for b.
    EXPECT_EQ(columnInFile("COMPLETE"), QStringList({"<null>", "<null>"}));
    // Close also drops the edit left pending by the failed Post, so the insert below starts from a
    // fresh read.
    list->Close();
    list->Open();
    list->Insert();
    list->setFieldText("SUBJECT", "d");
    list->Post();
    EXPECT_EQ(subjects(*list), QStringList({"a", "c", "d"}));
    EXPECT_EQ(list->fieldText("SUBJECT"), "d");
}

TEST_F(CursorTest, BytesThatAreNoUtf8StillLetTheRowBeDeleted)
{
    // CAST keeps the bytes as they are, and E9 followed by 64 is not valid UTF-8. Converting the
    // text to a QString and back would change it, yet Delete must still recognise the row.
    otherExec("INSERT INTO QRD (SUBJECT, EVENTPATH) VALUES ('latin', CAST(X'2F686F6D652F6DE9646961' AS TEXT))");
    openStore();
    list->Delete();
    EXPECT_EQ(subjectsInFile(), QStringList());
}

TEST_F(CursorTest, AFilterNoRowPassesEmptiesTheFieldsAndAPostedRowMustPassIt)
{
    seed({{{"SUBJECT", "A"}, {"TIME", "09:05"}}});
    openStore();
    controller->setFiltered(true);
    controller->setFilter("(TIME='09:05')");
    EXPECT_EQ(controller->fieldText("SUBJECT"), "A");
    controller->setFilter("(TIME='09:06')");
    EXPECT_EQ(controller->fieldText("SUBJECT"), "") << "no current row: the column reads empty";
    // Inserting must work even though the filter leaves no current row.
    controller->Insert();
    controller->setFieldText("SUBJECT", "not due");
    controller->setFieldText("TIME", "10:00");
    controller->Post();
    // The posted row is in the file, but its TIME of 10:00 does not match 09:06, so the count
    // stays at 0.
    EXPECT_EQ(controller->RecordCount(), 0);
}

TEST_F(CursorTest, DeleteKeepsARowAnotherProgramChangedAndAcceptsOneAlreadyGone)
{
    seed({{{"SUBJECT", "A"}}, {{"SUBJECT", "B"}}});
    openStore();
    // Changing a single column after list read the row is enough for the Delete below to be
    // refused.
    otherExec("UPDATE QRD SET TIME='10:00' WHERE SUBJECT='A'");
    EXPECT_TRUE(raised([&] { list->Delete(); }).startsWith("EOleException | Row cannot be located"));
    EXPECT_EQ(subjectsInFile(), QStringList({"A", "B"}));

    list->Next();
    otherExec("DELETE FROM QRD WHERE SUBJECT='B'");
    // B is already gone, which is what Delete was to achieve, so no error is raised and the cursor
    // just drops the row.
    EXPECT_EQ(raised([&] { list->Delete(); }), "");
    EXPECT_EQ(subjects(*list), QStringList({"A"}));
}

TEST_F(CursorTest, AWriteLockedByAnotherProgramFailsClearlyAndLosesNothing)
{
    seed({{{"SUBJECT", "A"}}});
    openStore();
    // BEGIN IMMEDIATE takes SQLite's write lock at once and holds it until COMMIT, so the Post
    // below cannot write.
    otherExec("BEGIN IMMEDIATE");
    otherExec("INSERT INTO QRD (SUBJECT) VALUES ('theirs')");
    list->Edit();
    list->setFieldText("SUBJECT", "mine");
    EXPECT_EQ(raised([&] { list->Post(); }), "EOleException | database is locked");
    EXPECT_EQ(list->state(), State::Edit);
    EXPECT_EQ(list->fieldText("SUBJECT"), "mine");
    otherExec("COMMIT");
    // The same Post is repeated without a new Edit, as the cursor kept its state and text. It goes
    // through because the other program added a row and left A alone.
    list->Post();
    EXPECT_EQ(subjectsInFile(), QStringList({"mine", "theirs"}));
}

TEST_F(CursorTest, TextsKeepEveryCharacterAndNullReadsEmpty)
{
    // Combines a line break, several scripts and both kinds of quotes, any of which could be lost
    // in conversion or in a badly quoted statement.
    const QString notes = QStringLiteral("Zeile 1\nÇağrı — 日本語 'quoted' \"double\"");
    seed({{{"SUBJECT", "S"}, {"NOTES", notes}}});
    openStore();
    EXPECT_EQ(list->fieldText("NOTES"), notes);
    EXPECT_EQ(list->fieldText("COMPLETE"), "");
    // The row has NULL columns that read as "". Post must still find it, although in SQL a
    // comparison with NULL using = is not true.
    list->Edit();
    list->setFieldText("COMPLETE", "TRUE");
    list->Post();
    EXPECT_EQ(columnInFile("NOTES"), QStringList({notes}));
    EXPECT_EQ(columnInFile("COMPLETE"), QStringList({"TRUE"}));
    list->Delete(); // a row with NULL columns is still found for deletion
    EXPECT_EQ(subjectsInFile(), QStringList());
}

TEST_F(CursorTest, ColumnsOfOtherTypesReadAsTheirText)
{
    // The table is replaced before openStore, so the cursors open on the new column types.
    otherExec("DROP TABLE QRD");
    otherExec("CREATE TABLE QRD (SUBJECT TEXT, COMPLETIONDATE DATE, TIME TEXT, EVENT TEXT, EVENTPATH TEXT, "
              "SOUNDPATH TEXT, PRIORITY INTEGER, NOTES TEXT, COMPLETE TEXT, DATE TEXT, RESOURCE TEXT)");
    otherExec("INSERT INTO QRD (SUBJECT, PRIORITY) VALUES ('p', 2)");
    openStore();
    EXPECT_EQ(list->fieldText("PRIORITY"), "2");
    // Post and Delete must both recognise the row although PRIORITY is stored as an integer and
    // was read as the text "2".
    list->Edit();
    list->setFieldText("SUBJECT", "q");
    list->Post();
    list->Delete();
    EXPECT_EQ(subjectsInFile(), QStringList());
}

TEST_F(CursorTest, CursorsOpenedTogetherSeeEveryWriteOfEitherSide)
{
    seed({{{"SUBJECT", "A"}}, {{"SUBJECT", "B"}}, {{"SUBJECT", "C"}}});
    openStore();
    list->Edit();
    list->setFieldText("SUBJECT", "A edited");
    list->Post();
    // Moves from the edited first row to B; deleting it leaves two rows, so C is record 2 further
    // down.
    list->Next();
    list->Delete(); // B
    RefreshCursors(*list, *controller);
    EXPECT_EQ(subjects(*controller), QStringList({"A edited", "C"}));

    otherExec("UPDATE QRD SET SUBJECT='C by script' WHERE SUBJECT='C'");
    controller->setRecNo(2);
    // The refused Delete must leave the row in place, and after the refresh both cursors show the
    // script's text.
    EXPECT_THROW(controller->Delete(), EOleException); // the script changed it since the snapshot
    RefreshCursors(*list, *controller);
    EXPECT_EQ(subjects(*list), QStringList({"A edited", "C by script"}));
    EXPECT_EQ(subjects(*controller), subjects(*list));
    EXPECT_EQ(subjectsInFile(), subjects(*list));
}

// A reopened filtered cursor finds its rows from what changed since its last open; whatever the mix of deletes,
// edits that move rows into and out of the filter, other programs' writes and the compaction of many changes,
// it must see exactly the rows a query of the file finds, and the list every row.
TEST_F(CursorTest, AReopenedFilterSeesWhatTheFileHolds)
{
    const QStringList minutes = {"09:05", "09:06", "09:07"};
    std::vector<RowMap> rows;
    // The minutes alternate, so 200 of the 600 rows start inside the 09:05 filter: r0, r3, r6 and
    // so on.
    for (int i = 0; i < 600; ++i)
        rows.push_back({{"SUBJECT", QString("r%1").arg(i)},
                        {"COMPLETIONDATE", "22.12.2026"},
                        {"TIME", minutes[i % minutes.size()]}});
    seed(rows);
    openStore();
    controller->setFilter("(COMPLETIONDATE='22.12.2026') and (TIME='09:05')");
    controller->setFiltered(true);
    // Works out the expected rows from the file without using the cursor's filter. Comparing TIME
    // is enough because the rows in this test share one date, and the two lists are paired by
    // index, so they must come in the same row order.
    auto dueInFile = [&] {
        QStringList due;
        const QStringList subjects = subjectsInFile();
        const QStringList times = columnInFile("TIME");
        for (int i = 0; i < subjects.size(); ++i) {
            if (times[i] == "09:05")
                due << subjects[i];
        }
        return due;
    };
    // A fixed seed makes the sequence of steps the same on each run, so a failing step number can
    // be reproduced.
    std::mt19937 random(7);
    int added = 0;
    // Only this program's writes at first, so that their changes pile up to a compaction.
    for (int step = 0; step < 500; ++step) {
        // Kinds 0 and 1 delete through controller and list, 2 and 3 edit through list, 4 and 5
        // write as another program. The last two can be drawn only from step 320 on.
        const int kind = int(random() % (step < 320 ? 4 : 6));
        Cursor& cursor = kind == 0 ? *controller : *list;
        // Guards the modulo below against a count of zero.
        if (cursor.RecordCount() == 0)
            continue;
        // The remainder runs from 0 to count - 1 and record numbers from 1, hence the + 1: with
        // 600 rows a draw of 1234 gives 34 and selects record 35.
        cursor.setRecNo(int(random() % unsigned(cursor.RecordCount())) + 1);
        if (kind <= 1) {
            cursor.Delete();
        } else if (kind <= 3) {
            cursor.Edit();
            // May move a row into the filter, out of it, or draw the minute the row already has.
            cursor.setFieldText("TIME", minutes[int(random() % 3)]);
            cursor.Post();
        } else if (kind == 4) {
            // Subjects are unique in this test, so the update reaches just the row list stands on.
            otherExec(QString("UPDATE QRD SET TIME='%1' WHERE SUBJECT='%2'")
                          .arg(minutes[int(random() % 3)], cursor.fieldText("SUBJECT")));
        } else {
            // The counter keeps new subjects distinct, and 09:05 puts the row inside the filter.
            otherExec(QString("INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME) VALUES ('n%1', '22.12.2026', '09:05')")
                          .arg(added++));
        }
        // Needed after each write: the next step may use the other cursor, and a write from an
        // outdated row would be refused.
        RefreshCursors(*list, *controller);
        // ASSERT ends the test at the first mismatch, because later steps build on this one and
        // would only repeat the difference.
        ASSERT_EQ(subjects(*controller), dueInFile()) << "step " << step;
        ASSERT_EQ(subjects(*list), subjectsInFile()) << "step " << step;
    }
}
