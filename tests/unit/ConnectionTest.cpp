// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "StoreFixture.h"
#include "TestSupport.h"

#include "core/Exceptions.h"
#include "platform/ChangeWatch.h"
#include "store/EarlyRead.h"
#include "store/EventWrites.h"
#include "store/StoreOps.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <sqlite3.h>
#include <unistd.h>

using namespace kelvory;
using namespace kelvory::test;

namespace {

/// Makes a file read-only even for root (whom permission bits do not stop) and undoes it at the end.
class ReadOnlyFile
{
  public:
    // The mode bits go first and the immutable flag last, because a file that carries the flag
    // refuses a change of its mode. The destructor undoes the two steps in the opposite order.
    explicit ReadOnlyFile(QString path) : m_path(std::move(path))
    {
        QFile::setPermissions(m_path, QFile::ReadOwner);
        // Root passes the permission check, so mode bits alone would prove nothing there and the
        // immutable flag has to do the work. The flag counts as set only if chattr exits with 0; a
        // file system without that attribute, or a machine without the tool, leaves m_immutable
        // false.
        if (::geteuid() == 0)
            m_immutable = QProcess::execute("chattr", {"+i", m_path}) == 0;
    }
    ~ReadOnlyFile()
    {
        // The flag comes off before the mode is restored, and only if this object set it: while it
        // stands, the file can be neither changed nor deleted.
        if (m_immutable)
            QProcess::execute("chattr", {"-i", m_path});
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    }
    // True for an ordinary user, whom the mode bits stop, and for root only when chattr succeeded.
    // A test has to assert this before it expects refused writes, or under root the writes would
    // simply go through.
    bool effective() const { return ::geteuid() != 0 || m_immutable; }

  private:
    QString m_path;
    bool m_immutable = false;
};

/// Counts the statements a connection runs.
class StatementCount
{
  public:
    // Registers this object's own address as the callback's context, so the counter must stay
    // where it was built. SQLite keeps one trace callback per connection: a second counter on the
    // same handle would replace the first.
    explicit StatementCount(sqlite3* db) : m_db(db)
    {
        sqlite3_trace_v2(
            db, SQLITE_TRACE_STMT,
            [](unsigned, void* self, void*, void*) {
                ++static_cast<StatementCount*>(self)->m_count;
                return 0;
            },
            this);
    }
    ~StatementCount() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    // Reads the counter and sets it back to 0 in one step, so a result covers just the statements
    // run since the previous call. A first look gives 1, and three looks at a quiet file after it
    // give 0 rather than 1 again.
    int take() { return std::exchange(m_count, 0); }

  private:
    sqlite3* m_db;
    int m_count = 0;
};

} // namespace

using ConnectionTest = StoreFixture;

// Each case spoils the fixture's file in its own way and then tries to connect. Three things are
// held against the state before: the beginning of the error, the closed connection and the bytes
// of the file.
TEST_F(ConnectionTest, ABadFileIsAClearErrorAndIsNeverCreatedOrChanged)
{
    struct Case
    {
        const char* name;
        std::function<void(ConnectionTest*)> arrange;
        QString error; ///< beginning of "<class> | <message>"
    };
    const Case cases[] = {
        {"missing", [](ConnectionTest* t) { QFile::remove(t->path("qrd.mdb")); },
         "EOleException | Could not find file '"},
        {"not a database",
         [](ConnectionTest* t) {
             QFile f(t->path("qrd.mdb"));
             // A failed ASSERT inside this lambda returns from the lambda only. The test body goes
             // on with the connect, and the failure is still recorded.
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write("this is a note, not a database\n");
         },
         "EOleException | Unrecognized database format '"},
        {"no table", [](ConnectionTest* t) { t->otherExec("DROP TABLE QRD"); },
         "EOleException | The table 'QRD' does not exist in '"},
        {"a folder",
         [](ConnectionTest* t) {
             // The file has to go first, since mkdir fails while the name is taken.
             QFile::remove(t->path("qrd.mdb"));
             QDir().mkdir(t->path("qrd.mdb"));
         },
         "EOleException | '"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // googletest calls SetUp and TearDown once per test, not once per pass of this loop.
        // Without these two calls the damage of one case would carry over into the next.
        TearDown();
        SetUp();
        c.arrange(this);
        QFile before(path("qrd.mdb"));
        // Neither a missing file nor a folder can be opened for reading, so for both the content
        // is empty here and again after the connect. Empty equals empty would not show that a file
        // had been created, which is why the missing case gets an existence check of its own at
        // the end.
        const QByteArray content = before.open(QIODevice::ReadOnly) ? before.readAll() : QByteArray();
        before.close();
        Connection file;
        const QString error = raised([&] { file.setConnected(true); });
        EXPECT_TRUE(error.startsWith(c.error)) << error.toStdString();
        EXPECT_FALSE(file.connected());
        QFile after(path("qrd.mdb"));
        EXPECT_EQ(after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray(), content);
        if (QString(c.name) == "missing") {
            EXPECT_FALSE(QFile::exists(path("qrd.mdb")));
        }
    }
}

// The new table lacks NOTES and also REPEAT, but only NOTES is complained about: files without
// REPEAT are opened elsewhere in these tests. The connect succeeds because it is content with the
// table being there; the columns are checked when the cursor opens.
TEST_F(ConnectionTest, ATableWithoutOneOfTheColumnsCannotBeOpened)
{
    otherExec("DROP TABLE QRD");
    otherExec("CREATE TABLE QRD (SUBJECT TEXT, COMPLETIONDATE TEXT, TIME TEXT, EVENT TEXT, EVENTPATH TEXT, "
              "SOUNDPATH TEXT, PRIORITY TEXT, COMPLETE TEXT, DATE TEXT, RESOURCE TEXT)");
    Connection file;
    file.setConnected(true);
    Cursor cursor(file);
    EXPECT_EQ(raised([&] { cursor.Open(); }), "EDatabaseError | ADOTable1: Field 'NOTES' not found");
    EXPECT_FALSE(cursor.Active());
}

TEST_F(ConnectionTest, ClosingTheConnectionClosesBothCursorsAndDropsPendingRows)
{
    seed({{{"SUBJECT", "A"}}});
    openStore();
    list->Edit();
    // The text lives only in the cursor's pending edit until Post writes it. Closing the
    // connection must neither post it nor keep it, so the file still reads "A" afterwards.
    list->setFieldText("SUBJECT", "never written");
    connection->setConnected(false);
    EXPECT_FALSE(list->Active());
    EXPECT_FALSE(controller->Active());
    connection->setConnected(true);
    EXPECT_FALSE(list->Active()) << "cursors stay closed when the connection opens";
    EXPECT_EQ(subjectsInFile(), QStringList({"A"}));

    // Unlike setConnected(true), which leaves both cursors closed, this call opens them again as
    // well.
    ReconnectStore(*connection, *list, *controller);
    EXPECT_TRUE(list->Active());
    EXPECT_TRUE(controller->Active());
    EXPECT_EQ(subjects(*controller), QStringList({"A"}));
}

TEST_F(ConnectionTest, AFailedRefreshLeavesTheControllerClosedUntilTheNextOne)
{
    seed({{{"SUBJECT", "A"}}});
    openStore();
    // Renaming takes the table out of the refresh's sight while its row survives, so renaming it
    // back is enough for the later refresh to find one record again.
    otherExec("ALTER TABLE QRD RENAME TO QRD_SAVED");
    EXPECT_TRUE(raised([&] { RefreshCursors(*list, *controller); }).startsWith("EOleException"));
    EXPECT_FALSE(controller->Active());
    // A closed cursor raises an error when asked for its count instead of answering 0, which a
    // caller could mistake for an empty table.
    EXPECT_EQ(raised([&] { (void)controller->RecordCount(); }),
              "EDatabaseError | ADOTable1: Cannot perform this operation on a closed dataset");
    otherExec("ALTER TABLE QRD_SAVED RENAME TO QRD");
    RefreshCursors(*list, *controller);
    EXPECT_EQ(controller->RecordCount(), 1);
}

TEST_F(ConnectionTest, AReadOnlyFileIsReadAndEveryRefusedWriteIsAnError)
{
    seed({{{"SUBJECT", "A"}}});
    // The order matters: the row is seeded while the file can still be written, and the store is
    // opened on the file already protected. As a local object it gives the write permission back
    // before TearDown runs.
    ReadOnlyFile readOnly(path("qrd.mdb"));
    ASSERT_TRUE(readOnly.effective());
    openStore();
    EXPECT_EQ(subjects(*list), QStringList({"A"}));
    list->Edit();
    list->setFieldText("SUBJECT", "B");
    EXPECT_TRUE(raised([&] { list->Post(); }).startsWith("EOleException | attempt to write a readonly database"));
    // A refused Post leaves the cursor in Edit, so the change is not lost behind the user's back.
    // The Close that follows is what gives it up.
    EXPECT_EQ(list->state(), Cursor::State::Edit);
    list->Close();
    // Opening and deleting share one lambda. The expected text belongs to a write, so it also
    // shows that the open itself went through on the read-only file.
    EXPECT_TRUE(raised([&] { list->Open(), list->Delete(); }).startsWith("EOleException | attempt to write"));
    // The row must still be there in the open cursor, not just after the refresh below: a refused
    // delete may not remove it from memory first.
    EXPECT_EQ(subjects(*list), QStringList({"A"}));
    RefreshCursors(*list, *controller);
    EXPECT_EQ(subjects(*list), QStringList({"A"}));
}

TEST_F(ConnectionTest, AFileLockedByAnotherProgramIsNotCalledDamaged)
{
    // The lock outlives this call because otherExec works on one lasting connection; the INSERT
    // and the COMMIT further down belong to the same transaction. An exclusive lock keeps readers
    // out too, so even the connect fails.
    otherExec("BEGIN EXCLUSIVE");
    otherExec("INSERT INTO QRD (SUBJECT) VALUES ('theirs')");
    Connection file;
    // A short wait, so that the refused connect gives up soon.
    file.setBusyTimeout(200);
    const QString error = raised([&] { file.setConnected(true); });
    EXPECT_TRUE(error.startsWith("EOleException | Cannot open '")) << error.toStdString();
    EXPECT_TRUE(error.endsWith("database is locked")) << error.toStdString();
    otherExec("COMMIT");
    // The same Connection object is used again after its failure: a refused connect must leave
    // nothing behind that hinders the next one.
    file.setConnected(true);
    Cursor cursor(file);
    cursor.Open();
    EXPECT_EQ(subjects(cursor), QStringList({"theirs"}));
}

// The first look at the data version costs one statement, later looks cost none while the folder
// is quiet, and a write by another connection makes the next look ask the engine again. Both
// halves are needed: a watch that missed writes would pass the first, one that read each time
// would pass the second.
TEST_F(ConnectionTest, AQuietFileCostsNoQueryAndEveryOtherProgramsWriteIsSeenAtTheNextLook)
{
    struct Case
    {
        const char* name;
        const char* before; ///< the other program's set-up, before the program opens the file
        const char* write;
    };
    const Case cases[] = {
        {"insert", nullptr, "INSERT INTO QRD (SUBJECT) VALUES ('theirs')"},
        {"update", nullptr, "UPDATE QRD SET NOTES='changed'"},
        {"delete", nullptr, "DELETE FROM QRD"},
        {"write-ahead log", "PRAGMA journal_mode=WAL", "INSERT INTO QRD (SUBJECT) VALUES ('logged')"},
        {"transaction of several", nullptr,
         "BEGIN; INSERT INTO QRD (SUBJECT) VALUES ('one'); INSERT INTO QRD (SUBJECT) VALUES ('two'); COMMIT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seed({{{"SUBJECT", "A"}}});
        // The journal mode is stored in the file, so the store opened afterwards works with the
        // write-ahead log too. Commits then go to a second file beside the database, and the watch
        // has to notice those as well.
        if (c.before)
            otherExec(c.before);
        openStore();
        ASSERT_TRUE(connection->watched()) << "the test folder is on a local filesystem";
        // Attached after openStore, so the statements of opening are not counted.
        StatementCount statements(connection->handle());
        qint64 first = 0;
        ASSERT_TRUE(connection->currentDataVersion(&first));
        EXPECT_EQ(statements.take(), 1) << "the first look reads the file";
        // Three looks in immediate succession; the loop does not wait for seconds to pass. The
        // count is taken after all three, so 0 means that none of them reached the engine.
        for (int second = 0; second < 3; ++second) {
            qint64 again = 0;
            ASSERT_TRUE(connection->currentDataVersion(&again));
            EXPECT_EQ(again, first);
        }
        EXPECT_EQ(statements.take(), 0) << "nobody wrote: the engine is not asked";
        otherExec(c.write);
        qint64 after = 0;
        ASSERT_TRUE(connection->currentDataVersion(&after));
        // Only a difference is asked for, not a larger number. The transaction with two inserts
        // also costs a single statement here, as looks are counted and not written rows.
        EXPECT_NE(after, first);
        EXPECT_EQ(statements.take(), 1);
        EXPECT_TRUE(list->changedElsewhere());
        RefreshCursors(*list, *controller);
        EXPECT_FALSE(list->changedElsewhere());
        controller.reset();
        list.reset();
        connection.reset();
        // Leaving the write-ahead log needs the file without other connections, so the cursors and
        // the connection are let go first. The mode would otherwise stay in the file for the next
        // case.
        otherExec("PRAGMA journal_mode=DELETE");
        otherExec("DELETE FROM QRD");
    }
}

TEST_F(ConnectionTest, TheSlowLookReadsTheFileHoweverQuietItIs)
{
    openStore();
    // With an interval of zero the slow look is due at each call. Three calls therefore run three
    // statements although nobody wrote, where the watch alone would have needed one.
    connection->setSlowLook(std::chrono::milliseconds(0));
    StatementCount statements(connection->handle());
    qint64 version = 0;
    for (int second = 0; second < 3; ++second)
        ASSERT_TRUE(connection->currentDataVersion(&version));
    EXPECT_EQ(statements.take(), 3);
}

// The function judges a bare file system type number, so types that are not mounted on the test
// machine can be tried. A share can be written from another machine or from the host without the
// local kernel taking part, so those types must give false.
TEST_F(ConnectionTest, AFolderWhoseWritesTheKernelCannotSeeIsLookedAtEachTime)
{
    struct Case
    {
        const char* name;
        long type;
        bool reported;
    };
    const Case cases[] = {
        {"ext4", 0xEF53, true},          {"tmpfs", 0x01021994, true},   {"btrfs", 0x9123683E, true},
        {"overlay", 0x794C7630, true},   {"NFS", 0x6969, false},        {"CIFS", 0xFF534D42, false},
        {"SMB2", 0xFE534D42, false},     {"FUSE", 0x65735546, false},   {"9p", 0x01021997, false},
        {"virtiofs", 0x6A656A63, false}, {"vboxsf", 0x786F4256, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChangeWatch::reportsEveryWrite(c.type), c.reported) << c.name;
}

TEST_F(ConnectionTest, AWatchWhoseFolderGoesLooksAtTheFileEachTime)
{
    // The watch gets a copy in a subfolder, so that the folder can be renamed without moving the
    // fixture's own file.
    const QString folder = path("moved-away");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(path("qrd.mdb"), folder + "/qrd.mdb"));
    ChangeWatch watch(folder + "/qrd.mdb");
    ASSERT_TRUE(watch.active());
    EXPECT_TRUE(watch.lookDue()) << "nothing was looked at yet";
    watch.looked();
    EXPECT_FALSE(watch.lookDue());
    ASSERT_TRUE(QDir().rename(folder, path("moved-here")));
    EXPECT_TRUE(watch.lookDue());
    // Before the rename, looked() made lookDue() false. Now it stays true, since a lost watch can
    // no longer vouch for silence and the file has to be read each time.
    watch.looked();
    EXPECT_TRUE(watch.lookDue()) << "the folder's writes are no longer reported";
}

namespace {

/// Every row of a connection's read: rowid and texts, in the file's order.
std::vector<std::pair<qint64, RowTexts>> readThrough(Connection& connection)
{
    // Row ids are compared along with the texts. Rows read in parts could carry the right texts
    // under wrong ids, and later writes by id would then hit other rows.
    const Snapshot rows = connection.snapshot();
    std::vector<std::pair<qint64, RowTexts>> out;
    for (int i = 0; i < rows.size(); ++i)
        out.emplace_back(rows.rowid(i), rows.texts(i));
    return out;
}

QString eventFile()
{
    // The path is built from the current directory at the moment of the call, so this has to be
    // called after SetUp. The early read gets this absolute path while the connection gets the
    // relative name, and both must be recognised as the same file.
    return QDir::current().absoluteFilePath(QStringLiteral("qrd.mdb"));
}

} // namespace

TEST_F(ConnectionTest, TheConnectTakesTheEarlyReadOverWithTheRowsAConnectWouldRead)
{
    // Large tables are read in parts on threads of their own; rowid gaps and a missing REPEAT must not show.
    const char* const many = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) "
                             "INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, NOTES, REPEAT) "
                             "SELECT 'Meeting ' || i, '01.02.2027', '09:05', CASE WHEN i % 3 THEN 'n' || i END, "
                             "CASE WHEN i % 5 = 0 THEN 'daily' ELSE '' END FROM n";
    struct Case
    {
        const char* name;
        std::function<void(ConnectionTest*)> arrange;
    };
    const Case cases[] = {
        {"empty", [](ConnectionTest*) {}},
        {"a few rows",
         [](ConnectionTest* t) {
             t->seed({{{"SUBJECT", "A"}}, {{"SUBJECT", "B"}, {"NOTES", "n"}}});
         }},
        {"many rows, with gaps",
         [many](ConnectionTest* t) {
             // Row 3 gets NULL in NOTES because that CASE has no ELSE, and row 4 gets 'n4'. REPEAT
             // is 'daily' in row 5 and an empty text in row 6, so null, empty and filled cells all
             // take part in the comparison.
             t->otherExec(many);
             // Takes out each seventh row and one block of 6001 rows, which leaves 37714 of the
             // 50000. A split by row id then yields parts of unequal size.
             t->otherExec("DELETE FROM QRD WHERE rowid % 7 = 0 OR rowid BETWEEN 20000 AND 26000");
         }},
        {"many rows, no REPEAT",
         [many](ConnectionTest* t) {
             t->otherExec(many);
             // The column can go only after the insert, which names REPEAT.
             t->dropRepeatColumn();
         }},
        {"many rows, write-ahead log",
         [many](ConnectionTest* t) {
             t->otherExec(many);
             t->otherExec("PRAGMA journal_mode=WAL");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.arrange(this);
        Connection plain;
        plain.setConnected(true);
        // The yardstick: the same file read by a connection that was given no early read, and
        // closed again before the early read starts.
        const auto expected = readThrough(plain);
        plain.setConnected(false);

        EarlyRead early(eventFile());
        // There is no wait() before this, so the connect may meet an early read that is still
        // running and must take it over all the same.
        Connection file(QStringLiteral("qrd.mdb"), &early);
        file.setConnected(true);
        // Equal rows alone would not prove much, since a connect that ignored the early read would
        // find them as well.
        EXPECT_TRUE(early.taken());
        EXPECT_EQ(readThrough(file), expected);
        Cursor cursor(file);
        cursor.Open();
        EXPECT_EQ(cursor.RecordCount(), int(expected.size()));
    }
}

TEST_F(ConnectionTest, ACommitAfterTheEarlyReadIsSeenAtTheFirstOpen)
{
    seed({{{"SUBJECT", "A"}}});
    EarlyRead early(eventFile());
    // The early read must be finished before the insert. Otherwise it might pick up the new row
    // itself, and the test would pass without the open having noticed anything.
    early.wait();
    otherExec("INSERT INTO QRD (SUBJECT) VALUES ('written meanwhile')");
    Connection file(QStringLiteral("qrd.mdb"), &early);
    file.setConnected(true);
    // The early read is taken over although it is out of date by now; it is the cursor's open that
    // has to find the later commit.
    EXPECT_TRUE(early.taken());
    Cursor cursor(file);
    cursor.Open();
    EXPECT_EQ(subjects(cursor), QStringList({"A", "written meanwhile"}));
}

TEST_F(ConnectionTest, AFileTheEarlyReadCannotUseGivesTheConnectsOwnError)
{
    struct Case
    {
        const char* name;
        std::function<void(ConnectionTest*)> arrange;
        QString error; ///< beginning of "<class> | <message>", from the connect or else the cursor's open
    };
    const Case cases[] = {
        {"missing", [](ConnectionTest* t) { QFile::remove(t->path("qrd.mdb")); },
         "EOleException | Could not find file '"},
        {"no table", [](ConnectionTest* t) { t->otherExec("DROP TABLE QRD"); },
         "EOleException | The table 'QRD' does not exist in '"},
        {"no NOTES",
         [](ConnectionTest* t) {
             t->otherExec("DROP TABLE QRD");
             t->otherExec("CREATE TABLE QRD (SUBJECT TEXT, COMPLETIONDATE TEXT, TIME TEXT, EVENT TEXT, EVENTPATH "
                          "TEXT, SOUNDPATH TEXT, PRIORITY TEXT, COMPLETE TEXT, DATE TEXT, RESOURCE TEXT)");
         },
         "EDatabaseError | ADOTable1: Field 'NOTES' not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.arrange(this);
        EarlyRead early(eventFile());
        Connection file(QStringLiteral("qrd.mdb"), &early);
        Cursor cursor(file);
        const QString error = raised([&] {
            // Both steps sit in one lambda because the cases fail at different points: a missing
            // file or table at the connect, the missing column only at the cursor's open.
            file.setConnected(true);
            cursor.Open();
        });
        EXPECT_TRUE(error.startsWith(c.error)) << error.toStdString();
        EXPECT_FALSE(early.taken());
        EXPECT_FALSE(QString(c.name) == "missing" && QFile::exists(path("qrd.mdb")));
    }
}

TEST_F(ConnectionTest, EveryOwnWriteReachesTheNextOpenWithoutAReportAndARollbackLeavesNoTrace)
{
    struct Case
    {
        const char* name;
        std::function<void(ConnectionTest*)> write;
        QStringList after;
        bool readAgain;  ///< whether the next open reads the file rather than patching the shared read
        bool stampMoves; ///< whether the change stamp tells of a write
    };
    // Goes straight to the SQLite handle, past the functions that could report a write. The result
    // code is dropped; a statement that failed would show in the comparison with the expected
    // subjects.
    const auto sqlOnHandle = [](ConnectionTest* t, const char* text) {
        sqlite3_exec(t->connection->requireHandle(), text, nullptr, nullptr, nullptr);
    };
    // Changes and deletes that SQLite's update hook reports can be patched into the shared read,
    // so readAgain is false for them. A DELETE without WHERE clears the table in one go without
    // calling the hook, so the next open has to read the file. The insert is read again too.
    const Case cases[] = {
        {"a cursor's delete", [](ConnectionTest* t) { t->controller->Delete(); }, {"B", "C"}, false, true},
        {"a guarded update",
         [](ConnectionTest* t) {
             RowTexts asRead = t->list->snapshot().slotTexts(1);
             // asRead keeps the row as it was loaded while the copy gets the new subject, and the
             // update receives both. Only SUBJECT is marked as changed.
             RowTexts texts = asRead;
             texts[int(Column::SUBJECT)] = "B2";
             std::array<bool, kColumnCount> changed{};
             changed[int(Column::SUBJECT)] = true;
             EventWrites::update(*t->connection, t->list->visibleRowId(1), asRead, texts, changed);
         },
         {"A", "B2", "C"},
         false,
         true},
        {"plain SQL on the handle, reported by nobody",
         [sqlOnHandle](ConnectionTest* t) { sqlOnHandle(t, "UPDATE QRD SET SUBJECT = 'raw' WHERE SUBJECT = 'C'"); },
         {"A", "B", "raw"},
         false,
         true},
        {"a delete by plain SQL",
         [sqlOnHandle](ConnectionTest* t) { sqlOnHandle(t, "DELETE FROM QRD WHERE SUBJECT = 'B'"); },
         {"A", "C"},
         false,
         true},
        {"every row deleted at once, which no hook tells of",
         [sqlOnHandle](ConnectionTest* t) { sqlOnHandle(t, "DELETE FROM QRD"); },
         {},
         true,
         true},
        {"an insert",
         [](ConnectionTest* t) { EventWrites::insert(*t->connection, EventDraft::fromTexts({"D"})); },
         {"A", "B", "C", "D"},
         true,
         true},
        {"a write rolled back",
         [sqlOnHandle](ConnectionTest* t) {
             // Both statements reach the hook before the ROLLBACK undoes them. Changes noted on
             // the way must be thrown away again: neither the shared read nor the change stamp may
             // move.
             sqlOnHandle(t, "BEGIN");
             sqlOnHandle(t, "UPDATE QRD SET SUBJECT = 'gone' WHERE SUBJECT = 'A'");
             sqlOnHandle(t, "DELETE FROM QRD WHERE SUBJECT = 'B'");
             sqlOnHandle(t, "ROLLBACK");
         },
         {"A", "B", "C"},
         false,
         false},
        {"an own write, then another program's",
         [sqlOnHandle](ConnectionTest* t) {
             // The connection knows its own change but not the content of the other program's.
             // Patching would show "mine" and miss "theirs", so the whole file is read again.
             sqlOnHandle(t, "UPDATE QRD SET SUBJECT = 'mine' WHERE SUBJECT = 'A'");
             t->otherExec("UPDATE QRD SET SUBJECT = 'theirs' WHERE SUBJECT = 'C'");
         },
         {"mine", "B", "theirs"},
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        seed({{{"SUBJECT", "A"}}, {{"SUBJECT", "B"}}, {{"SUBJECT", "C"}}});
        openStore();
        // Makes each look read the file, so the result does not depend on whether the watch has
        // already reported the other program's write.
        connection->setSlowLook(std::chrono::milliseconds(0));
        // The serial stays the same while a read is merely patched and changes when the file is
        // read anew, which is how the test tells the two ways apart.
        const quint64 base = list->snapshot().baseSerial();
        const auto stamp = connection->changeStamp();
        c.write(this);
        list->Close();
        list->Open();
        EXPECT_EQ(subjects(*list), c.after);
        EXPECT_EQ(list->snapshot().baseSerial() != base, c.readAgain);
        EXPECT_EQ(connection->changeStamp() != stamp, c.stampMoves);
        // What the shared read says is what the file says.
        EXPECT_EQ(subjectsInFile(), c.after);
    }
}
