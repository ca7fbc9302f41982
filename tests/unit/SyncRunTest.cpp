// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// The sync run against a CalDAV server in the test's own thread, on real event files: what a server may and
// may not make this computer do.
#include "sync/SyncRun.h"
#include "CtlTool.h"
#include "FakeDav.h"
#include "StoreFixture.h"
#include "core/Clock.h"
#include "events/TimeTexts.h"
#include "store/Connection.h"
#include "store/EventRecord.h"
#include "store/WorkFolderInit.h"
#include "sync/CalDav.h"
#include "sync/SyncState.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <memory>

using namespace kelvory;
using namespace kelvory::sync;
using kelvory::test::DavRequest;
using kelvory::test::FakeDav;
using ::testing::HasSubstr;

namespace {

// Drives whole sync runs between temporary working folders and a fake CalDAV server, then checks
// the rows, the server's resources and its request log. Rows enter a store through plain SQL, a
// run exchanges them with the server, and the checks read the store again through the program's
// own connection. An event reaches a second computer only if the first has synced before it, so
// the order of runs matters. Between runs the tests edit the server's resources or set a hook that
// answers in its place.
const QDateTime kNow(QDate(2026, 12, 22), QTime(9, 0));

/// A working folder standing for one computer.
struct Folder
{
    // The parameter is moved from first, so ids is built from the member and not from id.
    // GoogleTest allows no ASSERT in a constructor, hence the EXPECT.
    explicit Folder(QString id) : machine(std::move(id)), ids{machine, QStringLiteral("raw-") + machine}
    {
        QStringList report;
        EXPECT_EQ(initWorkingFolder(dir.path(), &report), 0);
    }
    QString file() const { return dir.filePath(QStringLiteral("qrd.mdb")); }

    /// Adds a row due minutes after kNow, through SQL as another program would.
    void add(const QString& subject, int minutes, const QString& kind = {}, const QString& path = {})
    {
        const QDateTime at = kNow.addSecs(60 * minutes);
        exec("INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT, EVENTPATH, COMPLETE) VALUES (?, ?, ?, ?, ?, "
             "'FALSE')",
             {subject, TimeTexts::dateText(at.date(), TimeFormats{}), TimeTexts::minuteText(at.time(), TimeFormats{}),
              kind, path});
    }
    // Runs one statement on a database handle of its own. A failed ASSERT leaves only this helper:
    // the calling test goes on, marked as failed.
    void exec(const char* sqlText, const QStringList& values = {})
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(file()).constData(), &db), SQLITE_OK);
        sqlite3_stmt* s = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, sqlText, -1, &s, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        for (int i = 0; i < values.size(); ++i) {
            const QByteArray v = values[i].toUtf8();
            // v dies at the end of each turn, before the statement is stepped, so SQLITE_TRANSIENT
            // is needed to make SQLite take its own copy.
            sqlite3_bind_text(s, i + 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        }
        while (sqlite3_step(s) == SQLITE_ROW) {
        }
        sqlite3_finalize(s);
        sqlite3_close(db);
    }
    /// "SUBJECT|EVENT|EVENTPATH" of every row, in row order.
    QStringList rows()
    {
        QStringList out;
        Connection c(file());
        c.setConnected(true);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(c.requireHandle(), "SELECT SUBJECT, EVENT, EVENTPATH FROM QRD ORDER BY rowid", -1, &s,
                           nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            QStringList cells;
            // A NULL cell gives a null pointer, which fromUtf8 turns into an empty text, so NULL
            // and empty look alike here.
            for (int i = 0; i < 3; ++i)
                cells << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
            out << cells.join(u'|');
        }
        sqlite3_finalize(s);
        return out;
    }
    /// Whether this computer lets the row of that subject perform its action.
    bool allowed(const QString& subject)
    {
        // Fills in only the two columns that describe the action and passes both of this
        // computer's ids. Subjects must be unique within a test, since just the first matching row
        // is judged.
        Connection c(file());
        c.setConnected(true);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(c.requireHandle(), "SELECT rowid, EVENT, EVENTPATH FROM QRD WHERE SUBJECT = ?", -1, &s,
                           nullptr);
        const QByteArray v = subject.toUtf8();
        sqlite3_bind_text(s, 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(s), SQLITE_ROW) << subject.toStdString();
        const qint64 rowid = sqlite3_column_int64(s, 0);
        RowTexts texts{};
        texts[int(Column::EVENT)] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
        texts[int(Column::EVENTPATH)] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 2)));
        sqlite3_finalize(s);
        return State::actionAllowed(c, rowid, texts, ids);
    }
    /// The user saves the row of that subject in the wizard.
    void saveHere(const QString& subject)
    {
        // Calls State::takeAction and leaves the row's texts alone. A test can thus show that the
        // act of saving, with the same action as before, is what gives permission.
        Connection c(file());
        c.setConnected(true);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(c.requireHandle(), "SELECT rowid FROM QRD WHERE SUBJECT = ?", -1, &s, nullptr);
        const QByteArray v = subject.toUtf8();
        sqlite3_bind_text(s, 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
        const qint64 rowid = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        State::takeAction(c, rowid);
    }

    QTemporaryDir dir;
    // Must stay declared before ids: members are initialised in the order of declaration, and ids
    // is built from this one.
    QString machine;
    QStringList ids; ///< its own id and the raw machine id an earlier version stamped with
};

// GoogleTest makes a new fixture object for each test, so no hook, log entry or row carries over
// from one test to the next.
class SyncRun : public ::testing::Test
{
  protected:
    // An empty url means the fixture's own server. A failed run is told through ok and error in
    // the result, so callers check ok and print error.
    RunResult sync(Folder& f, const QString& url = {}, bool acceptDeletions = false,
                   std::function<void()> afterWrite = {})
    {
        RunInput in;
        in.config.url = url.isEmpty() ? dav.url() : url;
        in.config.user = QStringLiteral("alice");
        in.password = QStringLiteral("s3cret");
        in.filePath = f.file();
        in.machine = f.machine;
        in.ownIds = f.ids;
        in.formats = TimeFormats{};
        in.requestTimeoutMs = 1500;
        in.acceptDeletions = acceptDeletions;
        in.afterServerWrite = std::move(afterWrite);
        return runOnce(in);
    }
    /// Every request for a path outside the calendar.
    QStringList outsideRequests(const FakeDav& server) const
    {
        // Paths are decoded before they are judged: /cal/%2e%2e/victim.ics begins with /cal/ as
        // sent, but decodes to /cal/../victim.ics and is caught by its dots. The text returned
        // keeps the path as it was sent.
        QStringList out;
        for (const DavRequest& r : server.log)
            if (!QUrl::fromPercentEncoding(r.path).startsWith(QLatin1String("/cal/")) ||
                QUrl::fromPercentEncoding(r.path).contains(QLatin1String("..")))
                out << QString::fromUtf8(r.method + ' ' + r.path);
        return out;
    }

    /// Every run and kelvory-ctl read the time here.
    ScopedClock clock{kNow};
    FakeDav dav;
    Folder a{QStringLiteral("machine-A")};
    Folder b{QStringLiteral("machine-B")};
};

// One arg call fills all five places in a single pass, so a %1 inside a value would stay as it is.
// Nothing is escaped for iCalendar: pass texts without commas, semicolons, backslashes or line
// breaks. DTSTART has no Z and so is local time, 10:00, one hour after kNow.
QByteArray event(const QString& uid, const QString& summary, const QString& kind, const QString& path,
                 const QString& machine)
{
    return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//y//EN\r\nBEGIN:VEVENT\r\nUID:%1\r\n"
                          "DTSTAMP:20261222T080000Z\r\nDTSTART:20261222T100000\r\nSUMMARY:%2\r\n"
                          "X-KELVORY-KIND:%3\r\nX-KELVORY-PATH:%4\r\nX-KELVORY-MACHINE:%5\r\nEND:VEVENT\r\n"
                          "END:VCALENDAR\r\n")
        .arg(uid, summary, kind, path, machine)
        .toUtf8();
}

// Follows one action through four steps: given at A, received at B, changed in the calendar, saved
// again at A. Permission is asked after each, because it belongs to a computer and not to the
// event.
TEST_F(SyncRun, ActionsRunOnlyAsThisComputerGaveThem)
{
    a.add(QStringLiteral("Backup"), 30, QStringLiteral("Run Program"), QStringLiteral("backup-now --all"));
    a.add(QStringLiteral("Tea"), 40);
    ASSERT_TRUE(sync(a).ok);
    ASSERT_TRUE(sync(b).ok);
    EXPECT_THAT(b.rows(), ::testing::UnorderedElementsAre("Backup|Run Program|backup-now --all", "Tea|Only Alarm|"));
    EXPECT_TRUE(a.allowed(QStringLiteral("Backup"))) << "made here: runs here";
    EXPECT_FALSE(b.allowed(QStringLiteral("Backup"))) << "came from the calendar: alerts only";
    EXPECT_TRUE(b.allowed(QStringLiteral("Tea")));

    // The path changed in the calendar: no longer the action A gave it.
    for (auto i = dav.resources.begin(); i != dav.resources.end(); ++i)
        if (i->body.contains("Backup"))
            dav.put(i.key(), QString::fromUtf8(i->body)
                                 .replace(QStringLiteral("backup-now --all"), QStringLiteral("touch pwned"))
                                 .toUtf8());
    ASSERT_TRUE(sync(a).ok);
    EXPECT_THAT(a.rows(), ::testing::Contains("Backup|Run Program|touch pwned"));
    // The replacement touched only the path, so the event still carries machine-A's stamp. A
    // refuses it all the same: a matching stamp does not bring permission back.
    EXPECT_FALSE(a.allowed(QStringLiteral("Backup")));

    // Saved here by the user, it is this computer's again; on B it still only alerts.
    a.saveHere(QStringLiteral("Backup"));
    EXPECT_TRUE(a.allowed(QStringLiteral("Backup")));
    ASSERT_TRUE(sync(b).ok);
    EXPECT_FALSE(b.allowed(QStringLiteral("Backup")));
}

TEST_F(SyncRun, AStampCopiedFromThisComputerGivesNoAction)
{
    ASSERT_TRUE(sync(a).ok);
    // Each machine's own id, the raw /etc/machine-id of earlier versions among them, is public in the calendar.
    for (const auto& [uid, machine] : {std::pair{"forged-1", "machine-A"}, std::pair{"forged-2", "raw-machine-A"}})
        dav.put(QStringLiteral("/cal/%1.ics").arg(QLatin1String(uid)),
                event(QLatin1String(uid), QLatin1String(uid), QStringLiteral("Run Program"),
                      QStringLiteral("touch pwned"), QLatin1String(machine)));
    // This stamp is another computer's, yet the page may open, because for this kind the address
    // decides. The file: address below is refused although its stamp is A's own.
    dav.put(QStringLiteral("/cal/web.ics"),
            event(QStringLiteral("web"), QStringLiteral("web"), QStringLiteral("Open Website"),
                  QStringLiteral("https://example.org/"), QStringLiteral("machine-B")));
    dav.put(QStringLiteral("/cal/file.ics"),
            event(QStringLiteral("file"), QStringLiteral("file"), QStringLiteral("Open Website"),
                  QStringLiteral("file:///usr/bin/xterm"), QStringLiteral("machine-A")));
    ASSERT_TRUE(sync(a).ok);
    EXPECT_FALSE(a.allowed(QStringLiteral("forged-1")));
    EXPECT_FALSE(a.allowed(QStringLiteral("forged-2")));
    EXPECT_FALSE(a.allowed(QStringLiteral("file"))) << "a file or program opened is an action too";
    EXPECT_TRUE(a.allowed(QStringLiteral("web"))) << "a web page opens in the browser anywhere";
}

TEST_F(SyncRun, RecordsOfEarlierVersionsKeepTheirActionsAndLoseTheRawMachineId)
{
    a.add(QStringLiteral("Backup"), 30, QStringLiteral("Run Program"), QStringLiteral("backup-now"));
    ASSERT_TRUE(sync(a).ok);
    // As an earlier version left it: the raw machine id in the record and on the server, no table of actions.
    a.exec("DROP TABLE KELVORY_ACTIONS");
    a.exec("UPDATE KELVORY_SYNC SET MACHINE = 'raw-machine-A'");
    dav.resources.first().body.replace("machine-A", "raw-machine-A");
    // With the table gone, the sync record is what still ties the action to this computer; its
    // stamp is the second entry of a.ids.
    EXPECT_TRUE(a.allowed(QStringLiteral("Backup"))) << "before the next sync";

    ASSERT_TRUE(sync(a).ok);
    EXPECT_TRUE(a.allowed(QStringLiteral("Backup"))) << "after it";
    EXPECT_FALSE(dav.resources.first().body.contains("raw-machine-A")) << "sent again with this program's own id";
    // On its own this proves little, since raw-machine-A contains machine-A too; it needs the
    // check above to mean the plain id.
    EXPECT_TRUE(dav.resources.first().body.contains("machine-A"));
}

struct BrokenCase
{
    const char* name;
    QByteArray answer; ///< what the listing gets
};

class BrokenListing : public SyncRun, public ::testing::WithParamInterface<BrokenCase>
{
};

// Two rows are synced first, so that there is something to lose. The readable answers name at most
// /cal/x.ics, so a run that took one for a whole listing would see both rows as deleted from the
// calendar.
TEST_P(BrokenListing, FailsTheRunAndDeletesNothingHere)
{
    a.add(QStringLiteral("One"), 30);
    a.add(QStringLiteral("Two"), 40);
    ASSERT_TRUE(sync(a).ok);
    ASSERT_EQ(dav.resources.size(), 2);
    dav.answer = [answer = GetParam().answer](const DavRequest& r) -> std::optional<QByteArray> {
        if (r.method == "REPORT")
            return answer;
        return std::nullopt;
    };
    const RunResult result = sync(a);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    // Qt gives this text when the program itself aborts a request. The user needs the reason for
    // the abort instead, such as a limit that was passed.
    EXPECT_THAT(result.error.toStdString(), ::testing::Not(HasSubstr("Operation canceled")));
    EXPECT_EQ(a.rows().size(), 2) << result.error.toStdString();
    EXPECT_EQ(result.deletedHere, 0);
}

// An opened multistatus with one complete member, left without its end so that the cases using it
// can each add their own.
const QByteArray kOne = R"(<?xml version="1.0"?><d:multistatus xmlns:d="DAV:"><d:response><d:href>/cal/x.ics</d:href>
<d:propstat><d:prop><d:getetag>"1"</d:getetag></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>)";

// CutShort announces 100000 bytes and sends far fewer; BadXml breaks off inside the closing tag.
// NotMultistatus has a complete body and is wrong only in its status, 200 in place of 207.
// TooLarge goes 4096 bytes past kMaxListingBytes and sends no Content-Length, so its size shows
// only while the body is read. The lambda names each test after its case, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, BrokenListing,
    ::testing::Values(BrokenCase{"CutShort", "HTTP/1.1 207 X\r\nContent-Length: 100000\r\n\r\n" + kOne},
                      BrokenCase{"BadXml", FakeDav::reply(207, kOne + "<d:sync-token>t</d:sync-token></d:multista")},
                      BrokenCase{"NotMultistatus",
                                 FakeDav::reply(200, kOne + "<d:sync-token>t</d:sync-token></d:multistatus>")},
                      BrokenCase{"NoSyncToken", FakeDav::reply(207, kOne + "</d:multistatus>")},
                      BrokenCase{"MemberWithoutEtag",
                                 FakeDav::reply(207, R"(<?xml version="1.0"?><d:multistatus xmlns:d="DAV:"><d:response>
<d:href>/cal/x.ics</d:href><d:propstat><d:prop/><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>
<d:sync-token>t</d:sync-token></d:multistatus>)")},
                      BrokenCase{"ResponseWithoutHref",
                                 FakeDav::reply(207, R"(<?xml version="1.0"?><d:multistatus xmlns:d="DAV:"><d:response>
<d:propstat><d:prop><d:getetag>"1"</d:getetag></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat>
</d:response><d:sync-token>t</d:sync-token></d:multistatus>)")},
                      BrokenCase{"ServerError", FakeDav::reply(500)}, BrokenCase{"Stalled", QByteArray()},
                      BrokenCase{"TooLarge", "HTTP/1.1 207 X\r\nConnection: close\r\n\r\n" +
                                                 QByteArray(kMaxListingBytes + 4096, ' ')}),
    [](const auto& i) { return std::string(i.param.name); });

// Two limits apply to a request: requestTimeoutMs to a silence, requestLimitMs to the whole
// answer. A byte every 200 ms keeps restarting the first, so about twelve arrive before the second
// ends the request.
TEST_F(SyncRun, ATricklingServerIsGivenUpAfterTheOverallLimit)
{
    a.add(QStringLiteral("One"), 30);
    ASSERT_TRUE(sync(a).ok);
    dav.trickles = [](const DavRequest& r) { return r.method == "REPORT"; };
    // Filled by hand, because sync() does not set requestLimitMs.
    RunInput in;
    in.config.url = dav.url();
    in.password = QStringLiteral("s3cret");
    in.filePath = a.file();
    in.machine = a.machine;
    in.formats = TimeFormats{};
    in.requestTimeoutMs = 1000; // a byte comes every 200 ms: the stall time never passes
    in.requestLimitMs = 2500;
    QElapsedTimer took;
    took.start();
    const RunResult result = runOnce(in);
    EXPECT_FALSE(result.ok);
    EXPECT_THAT(result.error.toStdString(), HasSubstr("no whole answer within 2.5 s"));
    EXPECT_THAT(result.error.toStdString(), HasSubstr(QString::number(dav.port()).toStdString()));
    EXPECT_LT(took.elapsed(), 10000);
    EXPECT_EQ(a.rows().size(), 1);
}

TEST_F(SyncRun, NothingOutsideTheCalendarIsAskedFor)
{
    a.add(QStringLiteral("One"), 30);
    ASSERT_TRUE(sync(a).ok);
    dav.answer = [&, port = dav.port()](const DavRequest& r) -> std::optional<QByteArray> {
        // Only the sync-collection listing is altered; a REPORT that fetches events still gets the
        // server's own answer.
        if (r.method != "REPORT" || !r.body.contains("sync-collection"))
            return std::nullopt;
        QByteArray body = dav.listing();
        QByteArray extra;
        // In turn: dots in a path, a folder beside the calendar, a relative path, encoded dots, an
        // encoded slash, and a full address that names localhost.
        for (const QByteArray& href :
             {QByteArray("/cal/../other/victim.ics"), QByteArray("/other/victim.ics"), QByteArray("../victim.ics"),
              QByteArray("/cal/%2e%2e/victim.ics"), QByteArray("/cal/sub%2fvictim.ics"),
              "http://localhost:" + QByteArray::number(port) + "/cal/victim.ics"})
            extra += "<d:response><d:href>" + href + R"(</d:href><d:propstat><d:prop><d:getetag>"v"</d:getetag>
</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>)";
        body.replace("<d:sync-token>", extra + "<d:sync-token>");
        return FakeDav::reply(207, body);
    };
    const RunResult result = sync(a);
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_THAT(outsideRequests(dav), ::testing::IsEmpty());
    // One notice for each added member. The count is needed for the encoded slash and the
    // localhost address, whose paths outsideRequests would not pick out.
    EXPECT_EQ(result.notices.size(), 6) << result.notices.join('\n').toStdString();
    EXPECT_EQ(a.rows().size(), 1);
}

TEST_F(SyncRun, ThePasswordGoesOnlyToTheConfiguredServer)
{
    FakeDav other;
    struct Case
    {
        const char* name;
        // When empty, sync() uses dav's calendar address. The discovery cases start at / instead,
        // so the run has to ask where the calendars are.
        QString url;
        std::function<std::optional<QByteArray>(const DavRequest&)> answer;
    };
    const QByteArray elsewhere = other.url().toUtf8();
    const Case cases[] = {
        {"redirect of the listing",
         {},
         [&](const DavRequest& r) -> std::optional<QByteArray> {
             if (r.method == "REPORT")
                 return FakeDav::reply(307, {}, {"Location: " + elsewhere});
             return std::nullopt;
         }},
        {"redirect of the first request",
         {},
         [&](const DavRequest&) -> std::optional<QByteArray> {
             return FakeDav::reply(301, {}, {"Location: " + elsewhere});
         }},
        {"a calendar home elsewhere", dav.url(QStringLiteral("/")),
         [&](const DavRequest& r) -> std::optional<QByteArray> {
             if (r.method != "PROPFIND")
                 return std::nullopt;
             return FakeDav::reply(207, R"(<?xml version="1.0"?><d:multistatus xmlns:d="DAV:"
 xmlns:c="urn:ietf:params:xml:ns:caldav"><d:response><d:href>/</d:href><d:propstat><d:prop><c:calendar-home-set>
<d:href>)" + elsewhere + R"(</d:href></c:calendar-home-set></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat>
</d:response></d:multistatus>)");
         }},
        {"a principal elsewhere", dav.url(QStringLiteral("/")),
         [&](const DavRequest& r) -> std::optional<QByteArray> {
             if (r.method != "PROPFIND")
                 return std::nullopt;
             return FakeDav::reply(207, R"(<?xml version="1.0"?><d:multistatus xmlns:d="DAV:"><d:response>
<d:href>/</d:href><d:propstat><d:prop><d:current-user-principal><d:href>)" +
                                            elsewhere +
                                            R"(</d:href></d:current-user-principal></d:prop>
<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response></d:multistatus>)");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f(QStringLiteral("machine-C"));
        dav.answer = c.answer;
        const RunResult result = sync(f, c.url);
        EXPECT_FALSE(result.ok);
        EXPECT_THAT(result.error.toStdString(), HasSubstr(QString::number(other.port()).toStdString()));
        EXPECT_THAT(result.error.toStdString(), HasSubstr("another server"));
    }
    EXPECT_THAT(other.log, ::testing::IsEmpty()) << "not one request, so no Authorization, reached the other server";

    // A redirect within the server is followed, with the login.
    Folder f(QStringLiteral("machine-C"));
    dav.answer = [&](const DavRequest& r) -> std::optional<QByteArray> {
        // Status 308 keeps the method and body, so the PROPFIND is repeated unchanged at /cal/.
        // The Location has no host and therefore stays on this server.
        if (r.method == "PROPFIND" && r.path == "/old/")
            return FakeDav::reply(308, {}, {"Location: /cal/"});
        return std::nullopt;
    };
    const RunResult moved = sync(f, dav.url(QStringLiteral("/old/")));
    EXPECT_TRUE(moved.ok) << moved.error.toStdString();
}

TEST_F(SyncRun, ACalendarThatDropsMostEventsAtOnceWaitsForTheUser)
{
    for (int i = 0; i < 6; ++i)
        a.add(QStringLiteral("Event %1").arg(i), 30 + i);
    ASSERT_TRUE(sync(a).ok);
    ASSERT_EQ(dav.resources.size(), 6);
    while (dav.resources.size() > 1)
        dav.resources.erase(dav.resources.begin());

    RunResult held = sync(a);
    // Holding deletions back is no failure: ok stays true, and the five are counted in held, not
    // in deletedHere.
    EXPECT_TRUE(held.ok) << held.error.toStdString();
    EXPECT_EQ(held.held, 5);
    EXPECT_EQ(held.deletedHere, 0);
    EXPECT_EQ(a.rows().size(), 6);
    ASSERT_EQ(held.notices.size(), 1);
    EXPECT_THAT(held.notices.front().toStdString(), HasSubstr("--accept-deletions"));
    held = sync(a);
    EXPECT_EQ(held.held, 5);
    EXPECT_THAT(held.notices, ::testing::IsEmpty()) << "told once";

    const RunResult accepted = sync(a, {}, true);
    EXPECT_TRUE(accepted.ok);
    EXPECT_EQ(accepted.deletedHere, 5);
    EXPECT_EQ(a.rows().size(), 1);

    // A few at a time are followed as before.
    a.add(QStringLiteral("Later"), 90);
    ASSERT_TRUE(sync(a).ok);
    dav.resources.erase(dav.resources.begin());
    // With Later there were two events, so one of two is gone here. That is half, yet it is
    // followed without asking.
    EXPECT_EQ(sync(a).deletedHere, 1);
}

// Three rows mean three writes, and the run is broken off after the first, second and third in
// turn. At cut 3 every event is on the server although the run has not ended.
TEST_F(SyncRun, ARunCutOffAfterAnyWriteIsFinishedByTheNextWithoutDoubles)
{
    for (int cut = 1; cut <= 3; ++cut) {
        SCOPED_TRACE(cut);
        FakeDav server;
        Folder here(QStringLiteral("machine-A"));
        Folder there(QStringLiteral("machine-B"));
        here.add(QStringLiteral("One"), 30);
        here.add(QStringLiteral("Two"), 40);
        here.add(QStringLiteral("Three"), 50);
        int left = cut;
        // The fixture's sync() talks to dav, but each turn needs an empty server of its own, so
        // the input is filled again here.
        const auto run = [&](Folder& f, std::function<void()> afterWrite) {
            RunInput i;
            i.config.url = server.url();
            i.config.user = QStringLiteral("alice");
            i.password = QStringLiteral("s3cret");
            i.filePath = f.file();
            i.machine = f.machine;
            i.formats = TimeFormats{};
            i.afterServerWrite = std::move(afterWrite);
            return runOnce(i);
        };
        // Called after each write to the server. At cut 2 the first call leaves 1 and returns, the
        // second reaches 0 and throws; runOnce turns the exception into a failed result.
        const RunResult first = run(here, [&] {
            if (--left == 0)
                throw std::runtime_error("cut off");
        });
        EXPECT_FALSE(first.ok);
        EXPECT_TRUE(run(here, {}).ok);
        EXPECT_EQ(server.resources.size(), 3);
        EXPECT_TRUE(run(there, {}).ok);
        EXPECT_EQ(there.rows().size(), 3);
        EXPECT_EQ(here.rows().size(), 3);
    }
}

TEST_F(SyncRun, PropstatChildrenInEitherOrderAndBatchedFetches)
{
    for (int i = 0; i < 5; ++i)
        a.add(QStringLiteral("Event %1").arg(i), 30 + i);
    ASSERT_TRUE(sync(a).ok);
    for (const bool statusFirst : {false, true}) {
        for (const bool multiget : {true, false}) {
            SCOPED_TRACE(testing::Message() << "status first " << statusFirst << ", multiget " << multiget);
            dav.statusFirst = statusFirst;
            dav.multiget = multiget;
            // The upload and earlier turns are logged too; without this their requests could be
            // counted below.
            dav.log.clear();
            Folder f(QStringLiteral("machine-C"));
            const RunResult result = sync(f);
            ASSERT_TRUE(result.ok) << result.error.toStdString();
            EXPECT_EQ(f.rows().size(), 5);
            int gets = 0;
            for (const DavRequest& r : dav.log)
                gets += r.method == "GET";
            // With multiget the bodies come in REPORT answers and no GET is needed; without it
            // each of the five events costs one.
            EXPECT_EQ(gets, multiget ? 0 : 5);
        }
    }
}

/// kelvory-ctl in that folder.
int ctlIn(const Folder& f, const QStringList& args, QString* err = nullptr)
{
    const QString previous = QDir::currentPath();
    QDir::setCurrent(f.dir.path());
    ctl::Context context;
    context.formats = TimeFormats{};
    ctl::Output output;
    const int exit = ctl::run(args, context, &output);
    QDir::setCurrent(previous);
    if (err)
        *err = output.err;
    return exit;
}

// Both computers hold the same two events through a file before either has synced. Had the import
// given them new identities, the calendar would end with four resources.
TEST_F(SyncRun, AnEventKeepsOneIdentityThroughExportImportAndSync)
{
    a.add(QStringLiteral("Dentist"), 30);
    a.add(QStringLiteral("Car service"), 40);
    const QString first = a.dir.filePath(QStringLiteral("first.ics"));
    ASSERT_EQ(ctlIn(a, {QStringLiteral("export"), QStringLiteral("-o"), first}), 0);
    ASSERT_EQ(ctlIn(b, {QStringLiteral("import"), first}), 0);
    ASSERT_TRUE(sync(a).ok);
    ASSERT_TRUE(sync(b).ok);
    ASSERT_TRUE(sync(a).ok);
    EXPECT_EQ(dav.resources.size(), 2);
    EXPECT_EQ(a.rows().size(), 2);
    EXPECT_EQ(b.rows().size(), 2);

    // A row deleted and a new one that takes its row id: two events, not one changed into the other.
    a.exec("DELETE FROM QRD WHERE SUBJECT = 'Dentist'");
    // Dentist was added first and so had row id 1, which Tyres now takes. Its date and time are
    // copied from the row that remains.
    a.exec("INSERT INTO QRD (rowid, SUBJECT, COMPLETIONDATE, TIME, COMPLETE) SELECT 1, 'Tyres', COMPLETIONDATE, "
           "TIME, 'FALSE' FROM QRD WHERE SUBJECT = 'Car service'");
    const QString second = a.dir.filePath(QStringLiteral("second.ics"));
    ASSERT_EQ(ctlIn(a, {QStringLiteral("export"), QStringLiteral("-o"), second}), 0);
    Folder c(QStringLiteral("machine-C"));
    ASSERT_EQ(ctlIn(c, {QStringLiteral("import"), first}), 0);
    QString err;
    // The first file brought Dentist and Car service. This one holds Car service again, which must
    // not be doubled, and Tyres, which must not overwrite Dentist: three rows.
    ASSERT_EQ(ctlIn(c, {QStringLiteral("import"), second}, &err), 0);
    QStringList subjects;
    for (const QString& row : c.rows())
        subjects << row.section(u'|', 0, 0);
    EXPECT_THAT(subjects, ::testing::UnorderedElementsAre("Dentist", "Car service", "Tyres")) << err.toStdString();
}

} // namespace
