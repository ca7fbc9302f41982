#include "StoreFixture.h"
#include "TestSupport.h"

#include "core/Exceptions.h"
#include "store/StoreOps.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <unistd.h>

using namespace kelvory;
using namespace kelvory::test;

namespace {

/// Makes a file read-only even for root (whom permission bits do not stop) and undoes it at the end.
class ReadOnlyFile
{
  public:
    explicit ReadOnlyFile(QString path) : m_path(std::move(path))
    {
        QFile::setPermissions(m_path, QFile::ReadOwner);
        if (::geteuid() == 0)
            m_immutable = QProcess::execute("chattr", {"+i", m_path}) == 0;
    }
    ~ReadOnlyFile()
    {
        if (m_immutable)
            QProcess::execute("chattr", {"-i", m_path});
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    }
    bool effective() const { return ::geteuid() != 0 || m_immutable; }

  private:
    QString m_path;
    bool m_immutable = false;
};

} // namespace

using ConnectionTest = StoreFixture;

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
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write("this is a note, not a database\n");
         },
         "EOleException | Unrecognized database format '"},
        {"no table", [](ConnectionTest* t) { t->otherExec("DROP TABLE QRD"); },
         "EOleException | The table 'QRD' does not exist in '"},
        {"a folder",
         [](ConnectionTest* t) {
             QFile::remove(t->path("qrd.mdb"));
             QDir().mkdir(t->path("qrd.mdb"));
         },
         "EOleException | '"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.arrange(this);
        QFile before(path("qrd.mdb"));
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
    list->setFieldText("SUBJECT", "never written");
    connection->setConnected(false);
    EXPECT_FALSE(list->Active());
    EXPECT_FALSE(controller->Active());
    connection->setConnected(true);
    EXPECT_FALSE(list->Active()) << "cursors stay closed when the connection opens";
    EXPECT_EQ(subjectsInFile(), QStringList({"A"}));

    ReconnectStore(*connection, *list, *controller);
    EXPECT_TRUE(list->Active());
    EXPECT_TRUE(controller->Active());
    EXPECT_EQ(subjects(*controller), QStringList({"A"}));
}

TEST_F(ConnectionTest, AFailedRefreshLeavesTheControllerClosedUntilTheNextOne)
{
    seed({{{"SUBJECT", "A"}}});
    openStore();
    otherExec("ALTER TABLE QRD RENAME TO QRD_SAVED");
    EXPECT_TRUE(raised([&] { RefreshCursors(*list, *controller); }).startsWith("EOleException"));
    EXPECT_FALSE(controller->Active());
    EXPECT_EQ(raised([&] { (void)controller->RecordCount(); }),
              "EDatabaseError | ADOTable1: Cannot perform this operation on a closed dataset");
    otherExec("ALTER TABLE QRD_SAVED RENAME TO QRD");
    RefreshCursors(*list, *controller);
    EXPECT_EQ(controller->RecordCount(), 1);
}

TEST_F(ConnectionTest, AReadOnlyFileIsReadAndEveryRefusedWriteIsAnError)
{
    seed({{{"SUBJECT", "A"}}});
    ReadOnlyFile readOnly(path("qrd.mdb"));
    ASSERT_TRUE(readOnly.effective());
    openStore();
    EXPECT_EQ(subjects(*list), QStringList({"A"}));
    list->Edit();
    list->setFieldText("SUBJECT", "B");
    EXPECT_TRUE(raised([&] { list->Post(); }).startsWith("EOleException | attempt to write a readonly database"));
    EXPECT_EQ(list->state(), Cursor::State::Edit);
    list->Close();
    EXPECT_TRUE(raised([&] { list->Open(), list->Delete(); }).startsWith("EOleException | attempt to write"));
    EXPECT_EQ(subjects(*list), QStringList({"A"}));
    RefreshCursors(*list, *controller);
    EXPECT_EQ(subjects(*list), QStringList({"A"}));
}

TEST_F(ConnectionTest, AFileLockedByAnotherProgramIsNotCalledDamaged)
{
    otherExec("BEGIN EXCLUSIVE");
    otherExec("INSERT INTO QRD (SUBJECT) VALUES ('theirs')");
    Connection file;
    file.setBusyTimeout(200);
    const QString error = raised([&] { file.setConnected(true); });
    EXPECT_TRUE(error.startsWith("EOleException | Cannot open '")) << error.toStdString();
    EXPECT_TRUE(error.endsWith("database is locked")) << error.toStdString();
    otherExec("COMMIT");
    file.setConnected(true);
    Cursor cursor(file);
    cursor.Open();
    EXPECT_EQ(subjects(cursor), QStringList({"theirs"}));
}

namespace {

/// Every row of a connection's read: rowid and texts, in the file's order.
std::vector<std::pair<qint64, RowTexts>> readThrough(Connection& connection)
{
    const Snapshot rows = connection.snapshot();
    std::vector<std::pair<qint64, RowTexts>> out;
    for (int i = 0; i < rows.size(); ++i)
        out.emplace_back(rows.rowid(i), rows.texts(i));
    return out;
}

QString eventFile()
{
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
             t->otherExec(many);
             t->otherExec("DELETE FROM QRD WHERE rowid % 7 = 0 OR rowid BETWEEN 20000 AND 26000");
         }},
        {"many rows, no REPEAT",
         [many](ConnectionTest* t) {
             t->otherExec(many);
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
        const auto expected = readThrough(plain);
        plain.setConnected(false);

        EarlyRead early(eventFile());
        Connection file;
        file.setConnected(true);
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
    early.wait();
    otherExec("INSERT INTO QRD (SUBJECT) VALUES ('written meanwhile')");
    Connection file;
    file.setConnected(true);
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
        Connection file;
        Cursor cursor(file);
        const QString error = raised([&] {
            file.setConnected(true);
            cursor.Open();
        });
        EXPECT_TRUE(error.startsWith(c.error)) << error.toStdString();
        EXPECT_FALSE(early.taken());
        EXPECT_FALSE(QString(c.name) == "missing" && QFile::exists(path("qrd.mdb")));
    }
}
