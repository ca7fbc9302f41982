#include "StoreFixture.h"

#include "core/Exceptions.h"
#include "core/Quitting.h"
#include "store/StoreOps.h"
#include "scheduler/Dispatcher.h"

#include <QSignalSpy>
#include <QTimer>

#include <functional>

using namespace kelvory;
using namespace kelvory::test;

namespace {

/// Records every action in order; hooks let a case act in the middle of a run.
class FakeActions : public DispatchActions
{
public:
    QStringList log;
    QStringList alerts;
    std::function<void(const QString&)> onDownload;
    std::function<void(const QString&)> onAlert;
    std::function<void()> onShow;

    void AddAlertMessage(const QString& s, const QString& k, const QString& t, const QString& d) override
    {
        const QString message = "Subject: " + s + " Event: " + k + " Time: " + t + "," + d;
        alerts << message;
        log << "alert " + s;
        if (onAlert)
            onAlert(s);
    }
    void ShowAlert() override
    {
        log << "show";
        if (onShow)
            onShow();
    }
    void RunProgram(const QString& c) override { log << "run " + c; }
    void OpenWebsite(const QString& p) override { log << "open " + p; }
    bool KillProgram(const QString& n) override
    {
        log << "kill " + n;
        return false;
    }
    void DownloadFile(const QString& a) override
    {
        log << "download " + a;
        if (onDownload)
            onDownload(a);
    }
    void PlayAlarmSound(const QString& f) override { log << "sound " + f; }
    bool Shutdown() override
    {
        log << "shutdown";
        return true;
    }
    bool Restart() override
    {
        log << "restart";
        return true;
    }
};

RowMap due(const QString& subject, const QString& event = "Only Alarm", const QString& time = "09:05",
           const QString& date = "22.12.2026")
{
    return {{"SUBJECT", subject}, {"EVENT", event}, {"TIME", time}, {"COMPLETIONDATE", date}, {"EVENTPATH", "arg"}};
}

QDateTime at(int h, int m, int s = 0, QDate day = QDate(2026, 12, 22))
{
    return QDateTime(day, QTime(h, m, s));
}

TimeFormats german()
{
    TimeFormats f;
    f.dateFormat = "%d.%m.%Y";
    f.timeFormat = "%T";
    return f;
}

class DispatcherTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        timer.setInterval(1000);
    }
    void start()
    {
        openStore();
        dispatcher = std::make_unique<Dispatcher>(*list, *controller, actions, timer, "/work/alarm.wav");
        dispatcher->setFormats(german());
        dispatcher->setClock([this] { return clockNow; });
    }
    /// The clock moved from one tick to the next; the minute text is that of the second tick.
    void tick(const QDateTime& previous, const QDateTime& now)
    {
        clockNow = now;
        dispatcher->minuteChanged(previous, now, now.date().toString("dd.MM.yyyy"), now.time().toString("HH:mm"));
    }
    void runNow(const QDateTime& now) { tick(now.addSecs(-60), now), dispatcher->run(); }

    FakeActions actions;
    QTimer timer;
    QDateTime clockNow;
    std::unique_ptr<Dispatcher> dispatcher;
};

} // namespace

TEST_F(DispatcherTest, NothingDueDoesNothing)
{
    seed({due("later", "Only Alarm", "09:06")});
    start();
    tick(at(9, 4, 59), at(9, 5));
    EXPECT_TRUE(timer.isActive());
    dispatcher->run();
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(actions.log, QStringList());
    EXPECT_EQ(subjectsInFile(), QStringList({"later"}));
    EXPECT_EQ(controller->Filter(), "(COMPLETIONDATE='22.12.2026') and (TIME='09:05')");
}

TEST_F(DispatcherTest, TextsWithQuotesStillMakeTheirFilter)
{
    seed({due("quoted", "Only Alarm", "9'05", "22'12'2026"), due("plain")});
    start();
    dispatcher->minuteChanged({}, {}, "22'12'2026", "9'05");
    dispatcher->run();
    EXPECT_EQ(controller->Filter(), "(COMPLETIONDATE='22''12''2026') and (TIME='9''05')");
    EXPECT_EQ(actions.log.filter("alert"), QStringList({"alert quoted"}));
    EXPECT_EQ(subjectsInFile(), QStringList({"plain"}));
}

TEST_F(DispatcherTest, TwoDueRowsFireInOrderEachAlertAfterItsDeletion)
{
    seed({due("A"), due("other day", "Only Alarm", "09:05", "23.12.2026"), due("B"),
          {{"SUBJECT", "C sound"}, {"EVENT", "Only Alarm"}, {"TIME", "09:05"}, {"COMPLETIONDATE", "22.12.2026"},
           {"SOUNDPATH", "/music/bell.ogg"}, {"COMPLETE", "TRUE"}}});
    start();
    QList<QStringList> fileAtEachShow;
    actions.onShow = [&] { fileAtEachShow << subjectsInFile(); };
    runNow(at(9, 5));
    // The alert comes after each row's deletion.
    EXPECT_EQ(fileAtEachShow, QList<QStringList>({{"other day", "B", "C sound"}, {"other day", "C sound"},
                                                  {"other day"}}));
    EXPECT_EQ(actions.log, QStringList({"alert A", "sound /work/alarm.wav", "show", "alert B", "sound /work/alarm.wav",
                                        "show", "alert C sound", "sound /music/bell.ogg", "show"}));
    EXPECT_EQ(actions.alerts.first(), "Subject: A Event: Only Alarm Time: 09:05,22.12.2026");
    EXPECT_EQ(subjectsInFile(), QStringList({"other day"}));
    EXPECT_EQ(subjects(*list), QStringList({"other day"})) << "the list cursor was refreshed";
}

TEST_F(DispatcherTest, KindsAreComparedByteForByte)
{
    struct Kind
    {
        const char* event;
        const char* action; ///< "" for none
    };
    const Kind kinds[] = {
        {"Run Program", "run arg"}, {"Open Website", "open arg"}, {"Shutdown", "shutdown"},
        {"Restart", "restart"},     {"Kill Program", "kill arg"}, {"Download", "download arg"},
        {"Only Alarm", ""},         {"run program", ""},          {"Run Program ", ""},
        {" Restart", ""},           {"", ""},                     {"SHUTDOWN", ""},
    };
    std::vector<RowMap> rows;
    for (const Kind& k : kinds)
        rows.push_back(due(QString::fromUtf8(k.event).isEmpty() ? "empty" : QString::fromUtf8(k.event), k.event));
    seed(rows);
    start();
    runNow(at(9, 5));
    QStringList expected;
    for (const Kind& k : kinds) {
        const QString subject = QString::fromUtf8(k.event).isEmpty() ? "empty" : QString::fromUtf8(k.event);
        expected << "alert " + subject;
        if (*k.action)
            expected << k.action;
        expected << "sound /work/alarm.wav" << "show";
    }
    EXPECT_EQ(actions.log, expected);
    EXPECT_EQ(subjectsInFile(), QStringList());
}

TEST_F(DispatcherTest, AMissingSoundInTheMiddleStopsNothing)
{
    RowMap second = due("second");
    second["SOUNDPATH"] = "/nowhere/missing.wav";
    seed({due("first"), second, due("third")});
    start();
    runNow(at(9, 5));
    EXPECT_EQ(actions.log.filter("sound"),
              QStringList({"sound /work/alarm.wav", "sound /nowhere/missing.wav", "sound /work/alarm.wav"}));
    EXPECT_EQ(actions.log.filter("show").size(), 3);
    EXPECT_EQ(subjectsInFile(), QStringList());
}

TEST_F(DispatcherTest, AFailingDownloadStopsTheRunAndKeepsItsRowAndTheRest)
{
    seed({due("first"), due("second", "Download"), due("third")});
    start();
    actions.onDownload = [](const QString&) { throw EInOutError("I/O error: No space left on device"); };
    tick(at(9, 4, 59), at(9, 5));
    EXPECT_THROW(dispatcher->run(), EInOutError);
    EXPECT_EQ(subjectsInFile(), QStringList({"second", "third"}));
    EXPECT_EQ(actions.alerts.size(), 2);
    EXPECT_FALSE(timer.isActive()) << "the run is not repeated";
    EXPECT_TRUE(dispatcher->queued().empty());
    EXPECT_FALSE(dispatcher->running());
}

TEST_F(DispatcherTest, AClosedCursorFailsBeforeDisarmingAndIsRetried)
{
    seed({due("A")});
    start();
    controller->Close();
    tick(at(9, 4, 59), at(9, 5));
    try {
        dispatcher->run();
        ADD_FAILURE() << "ran on a closed cursor";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.message(), "ADOTable1: Cannot perform this operation on a closed dataset");
    }
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(dispatcher->queued().size(), 1u);
    controller->Open();
    dispatcher->run();
    EXPECT_EQ(subjectsInFile(), QStringList());
}

TEST_F(DispatcherTest, SkippedMinutesWithinTheGraceFireLateInOrder)
{
    seed({due("at 09:06", "Only Alarm", "09:06"), due("at 09:04", "Only Alarm", "09:04"),
          due("at 09:07", "Only Alarm", "09:07"), due("at 09:03", "Only Alarm", "09:03")});
    start();
    QSignalSpy longGap(dispatcher.get(), &Dispatcher::longGap);
    tick(at(9, 3, 59), at(9, 7, 0)); // the thread was busy from 09:03:59 to 09:07:00
    dispatcher->run();
    EXPECT_EQ(actions.log.filter("alert"), QStringList({"alert at 09:04", "alert at 09:06", "alert at 09:07"}));
    EXPECT_EQ(subjectsInFile(), QStringList({"at 09:03"})) << "the minute before the gap had its own run";
    EXPECT_EQ(longGap.count(), 0);
}

TEST_F(DispatcherTest, ALongGapFiresNothingLateAndAsksForTheMissedCheck)
{
    seed({due("at 09:10", "Shutdown", "09:10"), due("at 09:30", "Only Alarm", "09:30")});
    start();
    QSignalSpy longGap(dispatcher.get(), &Dispatcher::longGap);
    tick(at(9, 0, 30), at(9, 30, 0));
    dispatcher->run();
    EXPECT_EQ(longGap.count(), 1);
    EXPECT_EQ(actions.log.filter("alert"), QStringList({"alert at 09:30"}));
    EXPECT_FALSE(actions.log.contains("shutdown"));
    EXPECT_EQ(subjectsInFile(), QStringList({"at 09:10"}));
}

TEST_F(DispatcherTest, AClockSetBackAndMidnightTouchOnlyTheirOwnMinute)
{
    seed({due("new year", "Only Alarm", "00:00", "01.01.2027"), due("old day", "Only Alarm", "00:00", "31.12.2026"),
          due("earlier", "Only Alarm", "09:03")});
    start();
    tick(at(23, 59, 59, QDate(2026, 12, 31)), at(0, 0, 0, QDate(2027, 1, 1)));
    dispatcher->run();
    EXPECT_EQ(subjectsInFile(), QStringList({"old day", "earlier"}));
    tick(at(9, 5), at(9, 3)); // set back two minutes: only the new minute
    EXPECT_EQ(dispatcher->queued().size(), 1u);
    dispatcher->run();
    EXPECT_EQ(subjectsInFile(), QStringList({"old day"}));
}

TEST_F(DispatcherTest, AnArmingDuringARunWaitsForItsEnd)
{
    seed({due("slow download", "Download"), due("same minute"), due("next minute", "Only Alarm", "09:06")});
    start();
    actions.onDownload = [&](const QString&) {
        // The clock ticks into the next minute while the download keeps the program live, and the timer fires.
        tick(at(9, 5, 59), at(9, 6));
        dispatcher->run();
        EXPECT_EQ(subjectsInFile(), QStringList({"slow download", "same minute", "next minute"}));
    };
    tick(at(9, 4, 59), at(9, 5));
    dispatcher->run();
    // The deferred minute runs once the first run's rows are done, with its own filter.
    EXPECT_EQ(actions.log.filter("alert"),
              QStringList({"alert slow download", "alert same minute", "alert next minute"}));
    EXPECT_EQ(subjectsInFile(), QStringList());
    EXPECT_TRUE(dispatcher->queued().empty());
}

TEST_F(DispatcherTest, EachRunReadsTheFileAfreshAndKeepsToItsMinute)
{
    seed({due("A"), due("B")});
    start();
    // Written by another program after the cursors opened: it falls due as well.
    seed({due("from a script")});
    actions.onAlert = [&](const QString& subject) {
        if (subject == "A") {
            otherExec("DELETE FROM QRD WHERE SUBJECT='B'");
            seed({due("added meanwhile"), due("other minute", "Only Alarm", "09:06")});
        }
    };
    runNow(at(9, 5));
    EXPECT_EQ(actions.log.filter("alert"), QStringList({"alert A", "alert from a script", "alert added meanwhile"}));
    EXPECT_EQ(subjectsInFile(), QStringList({"other minute"}));
}

TEST_F(DispatcherTest, MinutesLeftWaitingBeyondTheGraceAreNotFiredLate)
{
    seed({due("at 09:05", "Shutdown", "09:05"), due("at 09:25", "Only Alarm", "09:25"),
          due("at 09:31", "Only Alarm", "09:31")});
    start();
    QSignalSpy longGap(dispatcher.get(), &Dispatcher::longGap);
    controller->Close(); // a refresh failed half way; every run fails until the cursor is reopened
    QDateTime t = at(9, 4, 59);
    for (int m = 0; m < 27; ++m) {
        const QDateTime next = at(9, 5 + m);
        tick(t, next);
        t = next;
        EXPECT_THROW(dispatcher->run(), EDatabaseError);
    }
    controller->Open(); // another part reopens the store at 09:31
    tick(t, at(9, 31));
    dispatcher->run();
    EXPECT_FALSE(actions.log.contains("shutdown")) << "no late power-off";
    EXPECT_EQ(actions.log.filter("alert"), QStringList({"alert at 09:25", "alert at 09:31"}));
    EXPECT_EQ(longGap.count(), 1);
    EXPECT_EQ(subjectsInFile(), QStringList({"at 09:05"}));
}

TEST_F(DispatcherTest, AFailedFreshReadIsRetriedByTheNextRun)
{
    seed({due("A")});
    start();
    connection->setBusyTimeout(100);
    otherExec("BEGIN EXCLUSIVE");
    otherExec("UPDATE QRD SET NOTES='busy'");
    tick(at(9, 4, 59), at(9, 5));
    EXPECT_THROW(dispatcher->run(), EOleException);
    EXPECT_FALSE(controller->Active());
    EXPECT_TRUE(timer.isActive()) << "tried again a second later";
    otherExec("COMMIT");
    dispatcher->run();
    EXPECT_EQ(subjectsInFile(), QStringList());
}

TEST_F(DispatcherTest, ARowRemovedDuringItsDownloadLeavesTheNextRowToItsOwnTurn)
{
    seed({due("A", "Download"), due("B", "Run Program")});
    start();
    actions.onDownload = [&](const QString&) {
        otherExec("DELETE FROM QRD WHERE SUBJECT='A'");
        RefreshCursors(*list, *controller); // e.g. the user presses Refuse meanwhile
    };
    runNow(at(9, 5));
    EXPECT_EQ(actions.log, QStringList({"alert A", "download arg", "sound /work/alarm.wav", "show", "alert B",
                                        "run arg", "sound /work/alarm.wav", "show"}));
    EXPECT_EQ(subjectsInFile(), QStringList());
}

TEST_F(DispatcherTest, EndingTheProgramDuringADownloadKeepsItsRow)
{
    seed({due("A", "Download"), due("B")});
    start();
    actions.onDownload = [](const QString&) { setQuitting(); };
    tick(at(9, 4, 59), at(9, 5));
    EXPECT_THROW(dispatcher->run(), EAbort);
    setQuitting(false);
    EXPECT_EQ(subjectsInFile(), QStringList({"A", "B"}));
    EXPECT_FALSE(actions.log.contains("show"));
}
