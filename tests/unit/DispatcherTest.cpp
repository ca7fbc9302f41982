// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "StoreFixture.h"

#include "TestSupport.h"
#include "core/Clock.h"
#include "core/Exceptions.h"
#include "core/Guard.h"
#include "core/Quitting.h"
#include "events/DueTexts.h"
#include "events/LegacyTexts.h"
#include "events/MissedEvents.h"
#include "events/TimeTexts.h"
#include "scheduler/Dispatcher.h"
#include "scheduler/DueSounds.h"
#include "store/EventRecord.h"
#include "store/StoreOps.h"
#include "store/StoreRefresh.h"

#include <QMap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

#include <sqlite3.h>

using namespace kelvory;
using namespace kelvory::test;

namespace {

/// Records every action in order; hooks let a case act in the middle of a run, failures make an action fail.
class FakeActions : public DispatchActions
{
  public:
    // One line per call, each with its own prefix ("alert ", "note ", "sound ", "run ", ...).
    // Cases pick entries with filter(), which matches anywhere in the line, so a subject
    // containing such a word would be counted too.
    QStringList log;
    // Row messages and notes together, in the order they came; a failed action followed by another
    // row therefore gives three entries.
    QStringList alerts;
    /// Called with each action's log line, as the action runs.
    std::function<void(const QString&)> onAction;
    // Called with the row's subject after the log entry is made and before the row's action and
    // sound, so a case can change the file between the alert and the rest.
    std::function<void(const QString&)> onAlert;
    // Runs at the end of a row's turn. As "show" is logged first, a hook that counts log entries
    // already counts the current one.
    std::function<void()> onShow;
    /// The reason "run", "shutdown" or "restart" fails with.
    QMap<QString, QString> failures;
    /// Sound files that cannot be played, with the reason.
    QMap<QString, QString> silentSounds;
    /// The subject each sound was played for.
    QStringList soundSubjects;

    QList<AlertEvent> events;

    void AddAlertMessage(const AlertEvent& e) override
    {
        // The records are filled before the hook runs, because hooks look at the log to tell which
        // alert they are in.
        alerts << e.message();
        events << e;
        log << "alert " + e.subject;
        if (onAlert)
            onAlert(e.subject);
    }
    void AddAlertNote(const QString& text) override
    {
        alerts << text;
        log << "note " + text;
    }
    void ShowAlert() override
    {
        log << "show";
        if (onShow)
            onShow();
    }
    QString RunProgram(const QString& c) override { return act("run " + c, "run"); }
    // An interface without a result: what act() returns is dropped, so an entry in failures has no
    // effect here. The same holds for KillProgram and DownloadFile.
    void OpenWebsite(const QString& p, const QString&) override { act("open " + p); }
    bool KillProgram(const QString& n) override
    {
        act("kill " + n);
        return false;
    }
    void DownloadFile(const QString& a) override { act("download " + a); }
    QString PlayAlarmSound(const QString& f, const QString& subject) override
    {
        // Logged without act(), so onAction is not called for sounds; hooks that close cursors or
        // take locks fire for actions only.
        log << "sound " + f;
        soundSubjects << subject;
        // A file that is not listed gives a null string, which stands for "played"; otherwise the
        // listed reason is the result.
        return silentSounds.value(f);
    }
    QString Shutdown() override { return act("shutdown", "shutdown"); }
    QString Restart() override { return act("restart", "restart"); }

  private:
    // The common path of the actions: log, then hook, then result. The failure is looked up after
    // the hook, so a hook may still set it. Without a kind the lookup uses an empty key, and the
    // action succeeds as long as no case sets that key.
    QString act(const QString& line, const QString& kind = {})
    {
        log << line;
        if (onAction)
            onAction(line);
        return failures.value(kind);
    }
};

RowMap due(const QString& subject, const QString& event = "Only Alarm", const QString& time = "09:05",
           const QString& date = "22.12.2026")
{
    // The defaults match the default day of at() and the 09:05 most cases run. EVENTPATH is "arg",
    // which is why an action logs as "run arg" or "download arg".
    return {{"SUBJECT", subject}, {"EVENT", event}, {"TIME", time}, {"COMPLETIONDATE", date}, {"EVENTPATH", "arg"}};
}

RowMap repeatingAlarm(const QString& subject)
{
    // A series without an action, so it can share a group with plain alarms; repeating() further
    // down makes a series that runs a program and so takes its turn alone.
    RowMap row = due(subject);
    row["REPEAT"] = "daily";
    return row;
}

QDateTime at(int h, int m, int s = 0, QDate day = QDate(2026, 12, 22))
{
    return QDateTime(day, QTime(h, m, s));
}

TimeFormats german()
{
    // The formats behind "22.12.2026"; they must agree with the texts tick() passes and the dates
    // seeded by due(), or a moved series would be written in another form than the cases expect.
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
        // The cases call run() themselves in place of waiting for a timeout; the timer is there to
        // show whether the dispatcher has armed or stopped it.
        timer.setInterval(1000);
        // The handler is application-wide and captures this fixture, so TearDown has to take it
        // away again before the fixture is gone. Entries have the form "EActionError: message".
        setErrorHandler([this](const ErrorReport& r) { errors << r.className + ": " + r.message; });
    }
    void TearDown() override
    {
        // Cleared before the store is taken down, so that nothing reported from then on lands in
        // the list of a fixture that is ending.
        setErrorHandler({});
        StoreFixture::TearDown();
    }
    void start()
    {
        // May be called several times in one case, to begin a fresh round or to act as a restart
        // of the program. The order is fixed: dispatcher, then the refresh it was built on, then
        // the store, and back up again in reverse.
        dispatcher.reset(); // it works on the cursors that a new opening replaces
        refresh.reset();
        openStore();
        refresh = std::make_unique<StoreRefresh>(*connection, *list, *controller);
        dispatcher = std::make_unique<Dispatcher>(*refresh, actions, timer, "/work/alarm.wav", programClock());
        // A case with another locale must call setFormats() after start(), since each start() puts
        // the German formats back.
        dispatcher->setFormats(german());
    }
    /// The clock moved from one tick to the next; the minute text is that of the second tick.
    void tick(const QDateTime& previous, const QDateTime& now)
    {
        // The clock moves before the dispatcher is told, so that time read during minuteChanged()
        // is already the new time.
        clock.set(now);
        dispatcher->minuteChanged(previous, now, now.date().toString("dd.MM.yyyy"), now.time().toString("HH:mm"));
    }
    // The previous tick is put exactly one minute back, so only the minute of now is queued:
    // 09:05:01 follows 09:04:01. Calling it for different days in turn therefore never looks like
    // a gap in the clock.
    void runNow(const QDateTime& now) { tick(now.addSecs(-60), now), dispatcher->run(); }

    FakeActions actions;
    /// What reached the application-wide handler.
    QStringList errors;
    // Declared before the dispatcher that is given it, so it is destroyed after it; members go in
    // reverse order of declaration.
    QTimer timer;
    /// Unset until a tick sets it.
    ScopedClock clock{QDateTime()};
    // Stands before the dispatcher for the same reason: the dispatcher is built on *refresh and
    // must be destroyed first.
    std::unique_ptr<StoreRefresh> refresh;
    std::unique_ptr<Dispatcher> dispatcher;
};

} // namespace

TEST_F(DispatcherTest, NothingDueDoesNothing)
{
    // One minute past the run, to show that the filter takes the exact minute and not the time up
    // to it.
    seed({due("later", "Only Alarm", "09:06")});
    start();
    tick(at(9, 4, 59), at(9, 5));
    // minuteChanged() only queues the minute and arms the timer; the work is done by run(), which
    // stops the timer once nothing is left waiting.
    EXPECT_TRUE(timer.isActive());
    dispatcher->run();
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(actions.log, QStringList());
    EXPECT_EQ(subjectsInFile(), QStringList({"later"}));
    // The filter is set even when no row matches, and it is the text built from the date and
    // minute handed in.
    EXPECT_EQ(controller->Filter(), "(COMPLETIONDATE='22.12.2026') and (TIME='09:05')");
}

TEST_F(DispatcherTest, TextsWithQuotesStillMakeTheirFilter)
{
    seed({due("quoted", "Only Alarm", "9'05", "22'12'2026"), due("plain")});
    start();
    // Null moments are passed, so the minute to run comes from the two texts alone. Each quote
    // inside them is doubled for the filter: 9'05 becomes '9''05'.
    dispatcher->minuteChanged({}, {}, "22'12'2026", "9'05");
    dispatcher->run();
    EXPECT_EQ(controller->Filter(), "(COMPLETIONDATE='22''12''2026') and (TIME='9''05')");
    EXPECT_EQ(actions.log.filter("alert"), QStringList({"alert quoted"}));
    EXPECT_EQ(subjectsInFile(), QStringList({"plain"}));
}

TEST_F(DispatcherTest, TwoDueRowsFireInOrderEachAlertAfterItsDeletion)
{
    // "other day" has the right time but another date and stands between due rows, so the run has
    // to step over it without losing its place. "C sound" brings its own SOUNDPATH; the other rows
    // fall back to the default file.
    seed({due("A"),
          due("other day", "Only Alarm", "09:05", "23.12.2026"),
          due("B"),
          {{"SUBJECT", "C sound"},
           {"EVENT", "Only Alarm"},
           {"TIME", "09:05"},
           {"COMPLETIONDATE", "22.12.2026"},
           {"SOUNDPATH", "/music/bell.ogg"},
           {"COMPLETE", "TRUE"}}});
    start();
    // The file is read through subjectsInFile() at the moment of each show, which proves the
    // deletion was written by then and not just made in a cursor.
    QList<QStringList> fileAtEachShow;
    actions.onShow = [&] { fileAtEachShow << subjectsInFile(); };
    runNow(at(9, 5));
    // The alert comes after each row's deletion: A's alone, then B's and C's made durable together.
    EXPECT_EQ(fileAtEachShow, QList<QStringList>({{"other day", "B", "C sound"}, {"other day"}, {"other day"}}));
    EXPECT_EQ(actions.log, QStringList({"alert A", "sound /work/alarm.wav", "show", "alert B", "sound /work/alarm.wav",
                                        "show", "alert C sound", "sound /music/bell.ogg", "show"}));
    // Only the first message is compared in full; it fixes the layout of the text, with time and
    // date joined by a comma and no space.
    EXPECT_EQ(actions.alerts.first(), "Subject: A Event: Only Alarm Time: 09:05,22.12.2026");
    EXPECT_EQ(subjectsInFile(), QStringList({"other day"}));
    EXPECT_EQ(subjects(*list), QStringList({"other day"})) << "the list cursor was refreshed";
}

namespace {

/// The file's commits so far as another connection counts them.
qint64 commitsSeen(sqlite3* db)
{
    sqlite3_stmt* statement = nullptr;
    // On a given connection data_version changes when some other connection has committed, not for
    // its own commits. Read on the second connection, it therefore moves with the dispatcher's
    // writes.
    sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &statement, nullptr);
    sqlite3_step(statement);
    const qint64 version = sqlite3_column_int64(statement, 0);
    // Ended before the value is used further: a statement left open would keep its read
    // transaction and could stand in the way of the next commit it is meant to observe.
    sqlite3_finalize(statement);
    return version;
}

} // namespace

// A minute's rows without an action are deleted in groups, one durable commit each, before their alerts: the
// first alone, each next group twice as large; a row with an action runs alone, before its deletion.
TEST_F(DispatcherTest, DueRowsAreDeletedInGroupsEachBeforeItsAlertsInTheOrderOfTheFile)
{
    struct Case
    {
        const char* name;
        QStringList kinds; ///< the due rows in file order: "alarm", "daily" (a repeating alarm) or "run"
        QList<int> groups; ///< rows alerted after each commit, in order
    };
    // Eight plain rows go as 1, 2, 4 and the one left over. In the third case the group of two is
    // cut to one by the action, and the three rows after it still share a commit, so an action
    // does not set the group size back to one.
    const QList<Case> cases = {
        {"alarms only", {"alarm", "alarm", "alarm", "alarm", "alarm", "alarm", "alarm", "alarm"}, {1, 2, 4, 1}},
        {"series move on in groups as well", {"daily", "alarm", "daily", "daily", "alarm"}, {1, 2, 2}},
        {"an action ends a group and runs alone", {"alarm", "alarm", "run", "alarm", "alarm", "alarm"}, {1, 1, 1, 3}},
        {"an action first", {"run", "alarm", "run", "run", "alarm"}, {1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table outlives a round, so it is emptied through the other connection, and start()
        // then opens the store anew on the new rows.
        otherExec("DELETE FROM QRD");
        actions.log.clear();
        std::vector<RowMap> rows;
        QStringList names;
        for (int i = 0; i < c.kinds.size(); ++i) {
            // The number keeps subjects distinct and shows file order; the kind in the name lets
            // names.filter(" run") pick out the rows with an action.
            const QString name = QString("%1 %2").arg(i).arg(c.kinds[i]);
            names << name;
            rows.push_back(c.kinds[i] == "daily" ? repeatingAlarm(name)
                                                 : due(name, c.kinds[i] == "run" ? "Run Program" : "Only Alarm"));
        }
        seed(rows);
        start();
        // A row counts as still due while it is in the file under its old date. A daily row stays
        // in the file but moves to 23.12.2026, so being present is not enough as a test.
        const auto stillDue = [&](const QString& subject) {
            const QStringList subjects = subjectsInFile();
            const QStringList dates = columnInFile("COMPLETIONDATE");
            // Both columns are read in the same row order, so the position of the subject also
            // finds its date. A deleted row gives -1 and is not due.
            const qsizetype at = subjects.indexOf(subject);
            return at >= 0 && dates[at] == "22.12.2026";
        };
        // The action and show hooks are not told which row they belong to; the alert hook, which
        // comes first in each turn, leaves the subject here for them.
        QString alerted;
        QStringList dueAtAction;
        QList<qint64> commitAtShow;
        QStringList dueAtShow;
        actions.onAlert = [&](const QString& subject) { alerted = subject; };
        actions.onAction = [&](const QString&) {
            if (stillDue(alerted))
                dueAtAction << alerted;
        };
        actions.onShow = [&] {
            // Reading at each show gives rows deleted by the same commit the same number, which is
            // what the groups are rebuilt from below.
            commitAtShow << commitsSeen(other());
            if (stillDue(alerted))
                dueAtShow << alerted;
        };
        runNow(at(9, 5));
        EXPECT_EQ(actions.log.filter("alert "), [&] {
            QStringList out;
            for (const QString& n : names)
                out << "alert " + n;
            return out;
        }()) << "every row once, in the order of the file";
        EXPECT_EQ(dueAtShow, QStringList()) << "each alert after its row's deletion is committed";
        // Rows without an action never reach onAction, so this list holds the action rows alone,
        // and each of them must still have been due when its action ran.
        EXPECT_EQ(dueAtAction, names.filter(" run")) << "each action before its row's deletion";
        // Neighbouring shows with the same commit number form one group: readings of 5, 6, 6, 7,
        // 7, 7, 7, 8 give 1, 2, 4, 1.
        QList<int> groups;
        for (int i = 0; i < commitAtShow.size(); ++i) {
            if (i > 0 && commitAtShow[i] == commitAtShow[i - 1])
                ++groups.back();
            else
                groups << 1;
        }
        EXPECT_EQ(groups, c.groups);
        // The first show already comes after the first commit, so four groups leave a difference
        // of three. A further commit after the last show would make it larger.
        EXPECT_EQ(commitsSeen(other()) - commitAtShow.value(0), c.groups.size() - 1) << "one commit a group";
        // Only the daily rows remain, each moved on by one day; with no daily row in the case the
        // expected list is empty.
        EXPECT_EQ(columnInFile("COMPLETIONDATE"), QStringList(c.kinds.count("daily"), "23.12.2026"));
    }
}

// A group whose commit cannot be had (another program holds the write lock) still alerts each of its rows
// once; their deletions are owed and made, without a second alert, once the lock is gone.
TEST_F(DispatcherTest, AGroupThatCannotBeWrittenAlertsEachRowOnceAndDeletesThemLater)
{
    // D is not due in this minute. It is there for the second connection to change, so the lock is
    // held by a real write that touches none of the due rows.
    seed({due("A"), due("B"), due("C"), due("D", "Only Alarm", "09:07")});
    start();
    // A short wait lets the dispatcher give up on the held lock quickly instead of sitting out the
    // timeout the connection was opened with.
    connection->setBusyTimeout(50);
    actions.onShow = [&] {
        // True at the first show only, which is after A's commit. The lock is thus taken between
        // the first group, which got through, and the group of B and C, which cannot.
        if (actions.log.filter("alert").size() == 1) {
            // IMMEDIATE takes the write lock but leaves the file readable to others, so the rows
            // can still be read and alerted while their deletion fails.
            otherExec("BEGIN IMMEDIATE");
            otherExec("UPDATE QRD SET NOTES='held' WHERE SUBJECT='D'");
        }
    };
    runNow(at(9, 5));
    EXPECT_EQ(actions.log.filter("alert"), QStringList({"alert A", "alert B", "alert C"}));
    EXPECT_EQ(actions.log.filter("show").size(), 3);
    const QStringList notes = actions.log.filter(QRegularExpression("^note "));
    ASSERT_EQ(notes.size(), 2) << notes.join('\n').toStdString();
    EXPECT_TRUE(notes[0].contains("\"B\" stays in the table")) << notes[0].toStdString();
    EXPECT_TRUE(notes[1].contains("\"C\" stays in the table")) << notes[1].toStdString();
    EXPECT_EQ(dispatcher->undeletedCount(), 2);
    // Releases the lock and, as the transaction changed a row, also changes the file; that change
    // is what makes the recheck look at the minute again.
    otherExec("COMMIT");
    dispatcher->recheck("22.12.2026", "09:05");
    EXPECT_EQ(subjectsInFile(), QStringList({"D"}));
    EXPECT_EQ(actions.log.filter("alert").size(), 3);
    EXPECT_EQ(dispatcher->undeletedCount(), 0);
}

TEST_F(DispatcherTest, KindsAreComparedByteForByte)
{
    struct Kind
    {
        const char* event;
        const char* action; ///< "" for none
    };
    // The last five differ from a known kind by case, by a space before or after, or by being
    // empty. Each of them must alert and sound like a plain alarm, with no action and no error.
    const Kind kinds[] = {
        {"Run Program", "run arg"},
        {"Open Website", "open arg"},
        {"Shutdown", "shutdown"},
        {"Restart", "restart"},
        {"Kill Program", "kill arg"},
        {"Download", "download arg"},
        {"Only Alarm", ""},
        {"run program", ""},
        {"Run Program ", ""},
        {" Restart", ""},
        {"", ""},
        {"SHUTDOWN", ""},
    };
    std::vector<RowMap> rows;
    // A row with an empty kind gets the subject "empty", so that its alert can be told apart in
    // the log.
    for (const Kind& k : kinds)
        rows.push_back(due(QString::fromUtf8(k.event).isEmpty() ? "empty" : QString::fromUtf8(k.event), k.event));
    seed(rows);
    start();
    runNow(at(9, 5));
    QStringList expected;
    for (const Kind& k : kinds) {
        const QString subject = QString::fromUtf8(k.event).isEmpty() ? "empty" : QString::fromUtf8(k.event);
        expected << "alert " + subject;
        // The action has its fixed place between the alert and the sound; comparing the whole log
        // also proves that no other action ran.
        if (*k.action)
            expected << k.action;
        expected << "sound /work/alarm.wav"
                 << "show";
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
    actions.silentSounds["/nowhere/missing.wav"] = "no such file";
    runNow(at(9, 5));
    // Three rows give four sounds: the second row asks for its own file first and then for the
    // default.
    EXPECT_EQ(actions.log.filter("sound"), QStringList({"sound /work/alarm.wav", "sound /nowhere/missing.wav",
                                                        "sound /work/alarm.wav", "sound /work/alarm.wav"}));
    EXPECT_EQ(actions.log.filter("show").size(), 3);
    EXPECT_EQ(subjectsInFile(), QStringList());
}

TEST_F(DispatcherTest, ASoundThatCannotBePlayedGivesWayToTheDefaultAndTheAlertSaysWhich)
{
    struct Case
    {
        const char* name;
        const char* soundPath;         ///< the row's SOUNDPATH
        QMap<QString, QString> silent; ///< files that cannot be played, with the reason
        QStringList played;            ///< the files asked for, in order
        QString note;                  ///< the alert's note after the row's message; empty for none
    };
    // Both values are filled in by one call of arg(). Two calls in a row would treat the "%1"
    // inside "/music/100%1.wav" as a place to fill, which is what the percent sign case watches
    // for in the dispatcher's own text.
    const QString fallbackNote = QStringLiteral("Sound not played: %1 (%2); alarm.wav instead.");
    // The default is tried at most once a row. Where it is the row's own sound, by an empty
    // SOUNDPATH or by name, there is nothing to fall back to: one file is asked for, and the note
    // gives its full path.
    const Case cases[] = {
        {"its own sound plays", "/music/bell.ogg", {}, {"/music/bell.ogg"}, {}},
        {"no sound of its own", "", {}, {"/work/alarm.wav"}, {}},
        {"a missing file",
         "/nowhere/missing.wav",
         {{"/nowhere/missing.wav", "no such file"}},
         {"/nowhere/missing.wav", "/work/alarm.wav"},
         fallbackNote.arg("/nowhere/missing.wav", "no such file")},
        {"a folder",
         "/music",
         {{"/music", "a folder"}},
         {"/music", "/work/alarm.wav"},
         fallbackNote.arg("/music", "a folder")},
        {"a device",
         "/dev/zero",
         {{"/dev/zero", "a device"}},
         {"/dev/zero", "/work/alarm.wav"},
         fallbackNote.arg("/dev/zero", "a device")},
        {"a text file",
         "/music/list.txt",
         {{"/music/list.txt", "no WAV, MP3, OGG or FLAC sound"}},
         {"/music/list.txt", "/work/alarm.wav"},
         fallbackNote.arg("/music/list.txt", "no WAV, MP3, OGG or FLAC sound")},
        {"a path with a percent sign",
         "/music/100%1.wav",
         {{"/music/100%1.wav", "no such file"}},
         {"/music/100%1.wav", "/work/alarm.wav"},
         fallbackNote.arg("/music/100%1.wav", "no such file")},
        {"the default cannot be played either",
         "/dev/null",
         {{"/dev/null", "a device"}, {"/work/alarm.wav", "no such file"}},
         {"/dev/null", "/work/alarm.wav"},
         "Sound not played: /dev/null (a device), nor alarm.wav (no such file)."},
        {"the default is the sound and cannot be played",
         "",
         {{"/work/alarm.wav", "no such file"}},
         {"/work/alarm.wav"},
         "Sound not played: /work/alarm.wav (no such file)."},
        {"the row names the default itself",
         "/work/alarm.wav",
         {{"/work/alarm.wav", "no such file"}},
         {"/work/alarm.wav"},
         "Sound not played: /work/alarm.wav (no such file)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        otherExec("DELETE FROM QRD");
        // Empties the log, the hooks and the failing files of the round before. It has to come
        // before silentSounds is set, which would otherwise be lost.
        actions = {};
        errors.clear();
        RowMap row = due("ringing");
        row["SOUNDPATH"] = c.soundPath;
        seed({row});
        start();
        actions.silentSounds = c.silent;
        runNow(at(9, 5));
        QStringList expected{"alert ringing"};
        for (const QString& file : c.played)
            expected << "sound " + file;
        // The note follows the attempts to play and comes before the show, so the user sees it in
        // the same alert as the row.
        if (!c.note.isEmpty())
            expected << "note " + c.note;
        expected << "show";
        EXPECT_EQ(actions.log, expected);
        // The same sentence goes to the error handler, with the subject in front; a sound that
        // plays leaves both silent.
        EXPECT_EQ(errors, c.note.isEmpty() ? QStringList() : QStringList({"EMCIDeviceError: \"ringing\": " + c.note}));
        EXPECT_EQ(subjectsInFile(), QStringList()) << "the row goes as any other";
    }
}

TEST_F(DispatcherTest, ADownloadNeverHoldsUpTheRestOfItsMinute)
{
    seed({due("first"), due("second", "Download"), due("third")});
    start();
    QStringList fileWhenStarted;
    actions.onAction = [&](const QString& line) {
        // Reads the file at the moment the download starts: the first row is already gone, while
        // the download's own row is still there because its deletion follows its action.
        if (line.startsWith("download"))
            fileWhenStarted = subjectsInFile();
    };
    runNow(at(9, 5));
    // The download is started at its place and the run goes on at once: its row goes, the third fires.
    EXPECT_EQ(fileWhenStarted, QStringList({"second", "third"}));
    EXPECT_EQ(actions.log,
              QStringList({"alert first", "sound /work/alarm.wav", "show", "alert second", "download arg",
                           "sound /work/alarm.wav", "show", "alert third", "sound /work/alarm.wav", "show"}));
    EXPECT_EQ(subjectsInFile(), QStringList());
    // The run has ended although nothing reported a finished download, so the dispatcher does not
    // wait for one.
    EXPECT_FALSE(dispatcher->running());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DispatcherTest, AFailedActionIsLoggedOnceAndTheUserToldWhileTheRunGoesOn)
{
    struct Case
    {
        const char* event;
        const char* kind;
        const char* reason;
    };
    const Case cases[] = {
        {"Run Program", "run", "no program to start in '/nowhere/prog'"},
        {"Shutdown", "shutdown", "the system refused to power off (Error: 5)"},
        {"Restart", "restart", "the system refused to restart (Error: 5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        otherExec("DELETE FROM QRD");
        actions = {};
        errors.clear();
        seed({due("failing", c.event), due("after")});
        start();
        // Set after actions was emptied and before the run. The key must be the kind that act() is
        // called with, not the event's name.
        actions.failures[c.kind] = c.reason;
        runNow(at(9, 5));
        // The handler and the alert get the same sentence, the subject in quotes and then the
        // reason; the handler's entry has the error class in front.
        const QString message = QStringLiteral("\"failing\": ") + c.reason;
        EXPECT_EQ(errors, QStringList({"EActionError: " + message}));
        EXPECT_EQ(actions.log.filter("note"), QStringList({"note " + message}));
        EXPECT_EQ(actions.alerts.size(), 3) << "the row's message, the note, the next row's message";
        // Two shows for three messages: the note belongs to the failed row's alert and opens none
        // of its own.
        EXPECT_EQ(actions.log.filter("show").size(), 2);
        EXPECT_EQ(subjectsInFile(), QStringList()) << "the failed row is deleted as any other";
    }
}

TEST_F(DispatcherTest, AClosedCursorIsReopenedByTheRun)
{
    seed({due("A")});
    start();
    // Both cursors are closed before the minute arrives, so run() has to reopen them itself before
    // it can filter for due rows.
    controller->Close();
    list->Close();
    tick(at(9, 4, 59), at(9, 5));
    dispatcher->run();
    EXPECT_EQ(subjectsInFile(), QStringList());
    EXPECT_TRUE(list->Active()) << "the list comes back with it";
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_FALSE(timer.isActive());
}

TEST_F(DispatcherTest, AControllerClosedDuringARunGivesOneAlertAndOneAction)
{
    seed({due("A", "Run Program"), due("B")});
    start();
    // Closes the cursor the run is working on, after the alert and before the row's deletion. The
    // run must reopen it and still delete A without alerting or starting it a second time.
    actions.onAction = [&](const QString&) { controller->Close(); };
    runNow(at(9, 5));
    EXPECT_EQ(actions.log, QStringList({"alert A", "run arg", "sound /work/alarm.wav", "show", "alert B",
                                        "sound /work/alarm.wav", "show"}));
    EXPECT_EQ(subjectsInFile(), QStringList());
    // Later runs of the same minute find nothing to fire again.
    runNow(at(9, 5));
    EXPECT_EQ(actions.log.filter("alert").size(), 2);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DispatcherTest, ADeletionThatFailsStillAlertsAndTheRowNeverFiresAgain)
{
    seed({due("A", "Run Program"), due("B"), due("C", "Only Alarm", "09:07")});
    start();
    connection->setBusyTimeout(50);
    actions.onAlert = [&](const QString& subject) {
        // Only at A's alert: B alerts as well, and a second BEGIN inside the open transaction
        // would fail.
        if (subject == "A") {
            // Another program holds the write lock: the file can be read, not written.
            otherExec("BEGIN IMMEDIATE");
            // Without a change the later COMMIT would leave the file as it was, and the recheck
            // would see no reason to look again. C is not due, so the change does not disturb the
            // rows under test.
            otherExec("UPDATE QRD SET NOTES='held' WHERE SUBJECT='C'");
        }
    };
    runNow(at(9, 5));
    EXPECT_EQ(actions.log.filter("show").size(), 2) << "each alert shows";
    EXPECT_EQ(actions.log.filter("run").size(), 1);
    // B fails for the same reason, but only the first failure reaches the handler; the alert notes
    // below still name both rows.
    ASSERT_EQ(errors.size(), 1) << "logged once";
    EXPECT_TRUE(errors[0].contains("\"A\" stays in the table and is not fired again")) << errors[0].toStdString();
    EXPECT_EQ(dispatcher->undeletedCount(), 2);
    // The alert tells of each row that stays, not only of the first.
    const QStringList notes = actions.log.filter(QRegularExpression("^note "));
    ASSERT_EQ(notes.size(), 2) << notes.join('\n').toStdString();
    EXPECT_TRUE(notes[0].contains("\"A\" stays in the table")) << notes[0].toStdString();
    EXPECT_TRUE(notes[1].contains("\"B\" stays in the table")) << notes[1].toStdString();
    // Neither fires again while the lock lasts, nor is told again.
    runNow(at(9, 5));
    EXPECT_EQ(actions.log.filter("alert"), QStringList({"alert A", "alert B"}));
    EXPECT_EQ(actions.log.filter(QRegularExpression("^note ")).size(), 2);
    EXPECT_EQ(errors.size(), 1);
    otherExec("COMMIT");
    // The writer's commit shows on the next tick of the minute: the owed deletions are made, nothing fires.
    dispatcher->recheck("22.12.2026", "09:05");
    EXPECT_EQ(subjectsInFile(), QStringList({"C"}));
    EXPECT_EQ(actions.log.filter("alert"), QStringList({"alert A", "alert B"}));
    EXPECT_EQ(actions.log.filter("run").size(), 1);
    EXPECT_EQ(dispatcher->undeletedCount(), 0);
}

TEST_F(DispatcherTest, AlarmsResumeByThemselvesWhenALockEndsTheirRefresh)
{
    seed({due("A"), due("B"), due("next minute", "Only Alarm", "09:06")});
    start();
    connection->setBusyTimeout(50);
    actions.onShow = [&] {
        // Taken at A's show, after its deletion. EXCLUSIVE keeps other connections from reading as
        // well, so the refresh fails before B is reached.
        if (actions.log.filter("show").size() == 1) {
            otherExec("BEGIN EXCLUSIVE");
            otherExec("UPDATE QRD SET NOTES='held'");
        }
    };
    runNow(at(9, 5));
    EXPECT_EQ(actions.log.filter("alert"), QStringList({"alert A"}));
    EXPECT_FALSE(list->Active()) << "the refresh failed half way";
    EXPECT_TRUE(dispatcher->storeOut());
    EXPECT_TRUE(timer.isActive()) << "tried again each second";
    // Five retries and then a new minute, all against the lock: none may alert or add an entry to
    // the error list.
    for (int second = 0; second < 5; ++second)
        dispatcher->run();
    // 09:06 arrives while 09:05 is unfinished. It has to queue behind it, which the order of the
    // alerts after the COMMIT confirms.
    tick(at(9, 5, 59), at(9, 6));
    dispatcher->run();
    EXPECT_EQ(errors.size(), 1) << "the outage is logged once: " << errors.join(" | ").toStdString();
    EXPECT_EQ(actions.log.filter("alert"), QStringList({"alert A"}));
    otherExec("COMMIT");
    dispatcher->run();
    // The rest of 09:05 and then 09:06, each once; the list is back.
    EXPECT_EQ(actions.log.filter("alert"), QStringList({"alert A", "alert B", "alert next minute"}));
    EXPECT_EQ(subjectsInFile(), QStringList());
    EXPECT_TRUE(list->Active());
    EXPECT_FALSE(dispatcher->storeOut());
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(DispatcherTest, ARowWrittenIntoItsOwnMinuteFiresInItOnce)
{
    seed({due("A")});
    start();
    runNow(at(9, 5));
    // The minute has had its run and the file has not changed since, so recheck() has nothing to
    // do.
    dispatcher->recheck("22.12.2026", "09:05");
    EXPECT_EQ(actions.log.filter("alert"), QStringList({"alert A"})) << "nobody wrote: nothing runs";
    // Twenty seconds into the minute a script writes a row for it, and the wizard one more.
    seed({due("from a script"), due("other minute", "Only Alarm", "09:07")});
    dispatcher->recheck("22.12.2026", "09:05");
    list->Insert();
    // This row goes in through the program's own list cursor, unlike the script's row; both ways
    // of writing must be noticed by the recheck.
    for (const auto& [column, value] : due("from the wizard"))
        list->setFieldText(column, value);
    list->Post();
    dispatcher->recheck("22.12.2026", "09:05");
    // More ticks in the same minute with no new writes: each row has fired once and must not fire
    // again.
    for (int second = 0; second < 3; ++second)
        dispatcher->recheck("22.12.2026", "09:05");
    EXPECT_EQ(actions.log.filter("alert"), QStringList({"alert A", "alert from a script", "alert from the wizard"}));
    EXPECT_EQ(subjectsInFile(), QStringList({"other minute"}));
    // The next minute's ticks look at the next minute only after its own run.
    seed({due("late for 09:05")});
    dispatcher->recheck("22.12.2026", "09:06");
    EXPECT_EQ(actions.log.filter("alert").size(), 3);
}

TEST_F(DispatcherTest, ALockedFileMakesTheMinuteCheckWaitNotBlock)
{
    seed({due("A")});
    start();
    runNow(at(9, 5));
    // The row for the current minute is inserted but not committed, and the file cannot be read.
    // The recheck must take this as nothing to do yet, report no error, and leave the minute open
    // for the next one.
    otherExec("BEGIN EXCLUSIVE");
    otherExec("INSERT INTO QRD (SUBJECT, EVENT, TIME, COMPLETIONDATE) "
              "VALUES ('held', 'Only Alarm', '09:05', '22.12.2026')");
    dispatcher->recheck("22.12.2026", "09:05");
    EXPECT_TRUE(errors.isEmpty());
    otherExec("COMMIT");
    dispatcher->recheck("22.12.2026", "09:05");
    EXPECT_EQ(actions.log.filter("alert"), QStringList({"alert A", "alert held"}));
}

TEST_F(DispatcherTest, SkippedMinutesWithinTheGraceFireLateInOrder)
{
    // Seeded out of time order on purpose: the late rows must fire by their minute, not by their
    // place in the file.
    seed({due("at 09:06", "Only Alarm", "09:06"), due("at 09:04", "Only Alarm", "09:04"),
          due("at 09:07", "Only Alarm", "09:07"), due("at 09:03", "Only Alarm", "09:03")});
    start();
    QSignalSpy longGap(dispatcher.get(), &Dispatcher::longGap);
    // The minutes after the previous tick up to the new one are queued: 09:04, 09:05, 09:06 and
    // 09:07. 09:03 belongs to the previous tick and is left out.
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
    // Almost half an hour is beyond the grace, so only 09:30 is queued. The signal hands the
    // skipped time over, and the shutdown of 09:10 stays in the table without being carried out.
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
    // Passing midnight changes the date text together with the time, so the 00:00 row of the old
    // day must not be taken for that of the new one.
    tick(at(23, 59, 59, QDate(2026, 12, 31)), at(0, 0, 0, QDate(2027, 1, 1)));
    dispatcher->run();
    EXPECT_EQ(subjectsInFile(), QStringList({"old day", "earlier"}));
    tick(at(9, 5), at(9, 3)); // set back two minutes: only the new minute
    // A clock moved backwards leaves no skipped minutes to catch up; the queue holds the new
    // minute alone.
    EXPECT_EQ(dispatcher->queued().size(), 1u);
    dispatcher->run();
    EXPECT_EQ(subjectsInFile(), QStringList({"old day"}));
}

TEST_F(DispatcherTest, AnArmingDuringARunWaitsForItsEnd)
{
    seed({due("slow power request", "Shutdown"), due("same minute"), due("next minute", "Only Alarm", "09:06")});
    start();
    actions.onAction = [&](const QString&) {
        // The clock ticks into the next minute while the action keeps the program live, and the timer fires.
        tick(at(9, 5, 59), at(9, 6));
        // run() is called from inside a run. It must return without firing, as the check of the
        // file shows: all three rows are still there.
        dispatcher->run();
        EXPECT_EQ(subjectsInFile(), QStringList({"slow power request", "same minute", "next minute"}));
    };
    // Only one row has an action, so the hook and its nested tick happen exactly once.
    tick(at(9, 4, 59), at(9, 5));
    dispatcher->run();
    // The deferred minute runs once the first run's rows are done, with its own filter.
    EXPECT_EQ(actions.log.filter("alert"),
              QStringList({"alert slow power request", "alert same minute", "alert next minute"}));
    EXPECT_EQ(subjectsInFile(), QStringList());
    EXPECT_TRUE(dispatcher->queued().empty());
}

TEST_F(DispatcherTest, EachRunReadsTheFileAfreshAndKeepsToItsMinute)
{
    seed({due("A"), due("B")});
    start();
    // Written by another program after the cursors opened: it falls due as well.
    seed({due("from a script")});
    // The changes are made while A is in its turn. B is gone before its own turn and must not
    // fire, the row added to this minute must, and the one for 09:06 must wait.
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
    // Every run in the loop below fails on the lock, so the wait for it is cut to almost nothing.
    connection->setBusyTimeout(1);
    otherExec("BEGIN EXCLUSIVE"); // another program holds the file from 09:05 to 09:31
    otherExec("UPDATE QRD SET NOTES='held'");
    QDateTime t = at(9, 4, 59);
    // Ticks for 09:05 to 09:30, each with a failed run, so 26 minutes pile up in the queue
    // although no single tick shows a gap.
    for (int m = 0; m < 26; ++m) {
        const QDateTime next = at(9, 5 + m);
        tick(t, next);
        t = next;
        dispatcher->run();
    }
    EXPECT_EQ(errors.size(), 1) << "one outage, one entry";
    otherExec("COMMIT");
    tick(t, at(9, 31));
    dispatcher->run();
    EXPECT_FALSE(actions.log.contains("shutdown")) << "no late power-off";
    // When the lock is gone at 09:31, the 09:25 row is six minutes late and still fires, while the
    // one from 09:05 is 26 minutes late and does not. The grace thus applies to time spent waiting
    // as well as to skipped ticks.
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
    dispatcher->run();
    // The failed read leaves the cursor closed and the minute queued; the armed timer stands for
    // the next attempt, which the case makes by calling run() again.
    EXPECT_FALSE(controller->Active());
    EXPECT_TRUE(timer.isActive()) << "tried again a second later";
    EXPECT_EQ(errors.size(), 1);
    otherExec("COMMIT");
    dispatcher->run();
    EXPECT_EQ(subjectsInFile(), QStringList());
    EXPECT_EQ(actions.log.filter("alert"), QStringList({"alert A"}));
}

TEST_F(DispatcherTest, ARowRemovedDuringItsActionLeavesTheNextRowToItsOwnTurn)
{
    seed({due("A", "Download"), due("B", "Run Program")});
    start();
    actions.onAction = [&](const QString& line) {
        // B's program start calls this hook too; the removal belongs to the download only.
        if (!line.startsWith("download"))
            return;
        // A disappears and the cursors are refreshed in the middle of its turn, so the current
        // place now holds B. The dispatcher must not delete B as if it were A, nor skip its alert
        // and its action.
        otherExec("DELETE FROM QRD WHERE SUBJECT='A'");
        RefreshCursors(*list, *controller); // e.g. the user presses Refuse meanwhile
    };
    runNow(at(9, 5));
    EXPECT_EQ(actions.log, QStringList({"alert A", "download arg", "sound /work/alarm.wav", "show", "alert B",
                                        "run arg", "sound /work/alarm.wav", "show"}));
    EXPECT_EQ(subjectsInFile(), QStringList());
}

TEST_F(DispatcherTest, EndingTheProgramDuringAnActionKeepsItsRow)
{
    seed({due("A", "Shutdown"), due("B")});
    start();
    actions.onAction = [](const QString&) { setQuitting(); };
    tick(at(9, 4, 59), at(9, 5));
    // Once quitting is set, the run is left by EAbort right after the action. The deletion comes
    // later in the turn, so A keeps its row, and B is not reached.
    EXPECT_THROW(dispatcher->run(), EAbort);
    // The flag is global to the process; left set, it would end the runs of the cases that follow.
    setQuitting(false);
    EXPECT_EQ(subjectsInFile(), QStringList({"A", "B"}));
    EXPECT_FALSE(actions.log.contains("show"));
}

namespace {

RowMap repeating(const QString& subject, const QString& rule, const QString& time = "09:05",
                 const QString& date = "22.12.2026")
{
    // Uses an action kind on purpose: the row then runs alone, and "run arg" in the log shows
    // whether it really fired.
    RowMap row = due(subject, "Run Program", time, date);
    row["REPEAT"] = rule;
    return row;
}

} // namespace

TEST_F(DispatcherTest, ARepeatingRowFiresAndStandsAtItsNextOccurrence)
{
    seed({repeating("stand-up", "daily"), due("once")});
    start();
    QList<QStringList> datesAtEachShow;
    actions.onShow = [&] { datesAtEachShow << columnInFile("COMPLETIONDATE"); };
    runNow(at(9, 5));
    // It fires like any row, in the same order: alert, action, sound; then it moves instead of going.
    EXPECT_EQ(actions.log, QStringList({"alert stand-up", "run arg", "sound /work/alarm.wav", "show", "alert once",
                                        "sound /work/alarm.wav", "show"}));
    // At the first show the series already stands at the next day, while "once" is untouched
    // because it belongs to a later commit.
    EXPECT_EQ(datesAtEachShow.first(), QStringList({"23.12.2026", "22.12.2026"}));
    EXPECT_EQ(subjectsInFile(), QStringList({"stand-up"}));
    EXPECT_EQ(columnInFile("COMPLETIONDATE"), QStringList({"23.12.2026"}));
    EXPECT_EQ(columnInFile("TIME"), QStringList({"09:05"}));
    EXPECT_EQ(columnInFile("REPEAT"), QStringList({"daily"}));
    // The list shows the new date.
    ASSERT_EQ(subjects(*list), QStringList({"stand-up"}));
    EXPECT_EQ(list->visibleText(0, int(Column::COMPLETIONDATE)), "23.12.2026");
}

TEST_F(DispatcherTest, ARepeatingRowFiresOnceAcrossARestartInItsMinute)
{
    seed({repeating("stand-up", "daily")});
    start();
    runNow(at(9, 5, 1));
    // The program starts again within the same minute: the row stands at tomorrow and does not fire again.
    dispatcher.reset();
    controller.reset();
    list.reset();
    connection.reset();
    start();
    // Still the same minute, 39 seconds later. Nothing in memory is left from the first run, so
    // only the date written to the file can stop a second alert.
    runNow(at(9, 5, 40));
    EXPECT_EQ(actions.log.filter("alert"), QStringList({"alert stand-up"}));
    EXPECT_EQ(columnInFile("COMPLETIONDATE"), QStringList({"23.12.2026"}));
    // Tomorrow it fires again.
    runNow(at(9, 5, 0, QDate(2026, 12, 23)));
    EXPECT_EQ(actions.log.filter("alert"), QStringList({"alert stand-up", "alert stand-up"}));
    EXPECT_EQ(columnInFile("COMPLETIONDATE"), QStringList({"24.12.2026"}));
}

TEST_F(DispatcherTest, AMonthlyRowKeepsItsDayThroughAShortMonth)
{
    seed({repeating("rent", "monthly", "09:05", "31.01.2027")});
    start();
    runNow(at(9, 5, 0, QDate(2027, 1, 31)));
    EXPECT_EQ(columnInFile("COMPLETIONDATE"), QStringList({"28.02.2027"}));
    // February has no 31st, so the date falls to the 28th and the rule takes the wanted day along
    // as ":31". Once the date is 31.03.2027 it shows the day by itself, and the suffix goes.
    EXPECT_EQ(columnInFile("REPEAT"), QStringList({"monthly:31"}));
    runNow(at(9, 5, 0, QDate(2027, 2, 28)));
    EXPECT_EQ(columnInFile("COMPLETIONDATE"), QStringList({"31.03.2027"}));
    EXPECT_EQ(columnInFile("REPEAT"), QStringList({"monthly"}));
}

TEST_F(DispatcherTest, ARepeatingRowAnotherProgramChangedDuringItsRunIsLeftAsWritten)
{
    seed({repeating("stand-up", "daily")});
    start();
    // The row changes under the dispatcher after it was read and before it is moved on. The other
    // program's version wins: the new subject and the old date both stay.
    actions.onAlert = [&](const QString&) { otherExec("UPDATE QRD SET SUBJECT = 'renamed'"); };
    raised([&] { runNow(at(9, 5)); });
    EXPECT_EQ(subjectsInFile(), QStringList({"renamed"}));
    EXPECT_EQ(columnInFile("COMPLETIONDATE"), QStringList({"22.12.2026"}));
}

TEST_F(DispatcherTest, AFileWithoutRepeatFiresAndDeletesAsBefore)
{
    // Done before start(), so the cursors open on a table that has no REPEAT at all; the run must
    // neither need the column nor add it.
    dropRepeatColumn();
    seed({due("A"), due("B"), due("later", "Only Alarm", "09:06")});
    start();
    runNow(at(9, 5));
    EXPECT_EQ(actions.log.filter("alert"), QStringList({"alert A", "alert B"}));
    EXPECT_EQ(subjectsInFile(), QStringList({"later"}));
    EXPECT_FALSE(fileHasRepeat());
}

TEST_F(DispatcherTest, SpringGapMinutesFireAtTheFirstMinuteAfterTheGap)
{
    // Set before the local times are built, since what 02:30 or 03:00 means on this day depends on
    // the zone in force.
    ZoneScope zone("Europe/Berlin");
    const QDate spring(2026, 3, 29);
    seed({repeating("nightly", "daily", "02:30", "29.03.2026"),
          due("once in the gap", "Only Alarm", "02:15", "29.03.2026"),
          due("after the gap", "Only Alarm", "03:00", "29.03.2026"),
          due("before the gap", "Only Alarm", "01:59", "29.03.2026")});
    start();
    // The clock reads 01:59:59 CET and then 03:00:00 CEST: one second passed.
    const QDateTime before(spring, QTime(1, 59, 59));
    const QDateTime after(spring, QTime(3, 0));
    // Checks the setting itself: without the zone's clock change the two readings would be an hour
    // and a second apart and the case would prove nothing.
    ASSERT_EQ(before.secsTo(after), 1);
    tick(before, after);
    dispatcher->run();
    // The gap's minutes fire in the order of their own times, 02:15 before 02:30, and both before
    // 03:00. The row of 01:59 belongs to the previous tick's minute and stays.
    EXPECT_EQ(actions.log.filter("alert"),
              QStringList({"alert once in the gap", "alert nightly", "alert after the gap"}));
    EXPECT_EQ(subjectsInFile(), QStringList({"nightly", "before the gap"}));
    EXPECT_EQ(columnInFile("COMPLETIONDATE"), QStringList({"30.03.2026", "29.03.2026"}));
}

// Where the time text names the zone ("09:05 AM CET", "kl. 09.05 +0100"), a daily series moved across a clock
// change takes the new season's name, so it fires on the change day and after it: in both changes, two zones.
TEST_F(DispatcherTest, ADailySeriesInAZoneShowingLocaleFiresAcrossTheClockChanges)
{
    struct Change
    {
        const char* zone;
        QDate day; ///< the day the clocks change
    };
    // The zone's name is part of the time text in these locales, so the same 09:05 is written
    // differently before and after a clock change, and a text carried over unchanged would not
    // match.
    for (const char* locale : {"en_IN.UTF-8", "nb_NO.UTF-8"}) {
        TimeFormats f;
        ASSERT_TRUE(TimeFormats::fromLocale(locale, &f)) << locale << " is generated by table_locales.sh (LOCPATH)";
        for (const Change& c :
             {Change{"Europe/Berlin", QDate(2026, 3, 29)}, Change{"Europe/Berlin", QDate(2026, 10, 25)},
              Change{"America/New_York", QDate(2026, 3, 8)}, Change{"America/New_York", QDate(2026, 11, 1)}}) {
            SCOPED_TRACE(testing::Message() << locale << " " << c.zone << " " << c.day.toString().toStdString());
            ZoneScope zone(c.zone);
            otherExec("DELETE FROM QRD");
            actions.log.clear();
            // The series begins on the day before the change, so that it crosses the change with
            // its first move.
            const QDate before = c.day.addDays(-1);
            seed({repeating("daily", "daily", TimeTexts::minuteText(before, QTime(9, 5), f),
                            TimeTexts::dateText(before, f))});
            start();
            // After start(), which sets the German formats.
            dispatcher->setFormats(f);
            for (const QDate& day : {before, c.day, c.day.addDays(1)}) {
                const QDateTime now(day, QTime(9, 5));
                clock.set(now);
                // tick() always writes "HH:mm", so the minute is announced here with the locale's
                // own texts for that day.
                dispatcher->minuteChanged(now.addSecs(-60), now, TimeTexts::dateText(day, f),
                                          TimeTexts::minuteText(day, QTime(9, 5), f));
                dispatcher->run();
            }
            EXPECT_EQ(actions.log.filter("alert"), QStringList({"alert daily", "alert daily", "alert daily"}));
            // After firing on three days the row stands two days after the change, and its time
            // must carry the name valid on that day.
            EXPECT_EQ(columnInFile("TIME"), QStringList({TimeTexts::minuteText(c.day.addDays(2), QTime(9, 5), f)}));
        }
    }
}

// Started again in the second pass of the repeated autumn hour, the start-up check counts a minute of that hour
// as passed where its first pass lay before now: the program was stopped then.
TEST(RepeatedHour, AMinuteWhoseFirstPassWentByIsMissed)
{
    struct Case
    {
        const char* zone;
        QDate day;
        int passOffset; ///< now's offset from UTC, in hours: the first pass (summer time) or the second
        QTime now, minute;
        bool missed;
    };
    const QDate dublin(2021, 10, 31), berlin(2026, 10, 25);
    // In Dublin on this day 01:00 to 02:00 comes twice. At 01:20 in the second pass (offset 0),
    // 01:40 went by 40 minutes ago in the first pass, so it is missed; in the first pass (offset
    // 1) it is still ahead. 02:10 comes once and is ahead either way.
    for (const Case& c : {Case{"Europe/Dublin", dublin, 0, QTime(1, 20), QTime(1, 40), true},
                          Case{"Europe/Dublin", dublin, 0, QTime(1, 20), QTime(1, 10), true},
                          Case{"Europe/Dublin", dublin, 1, QTime(1, 20), QTime(1, 40), false},
                          Case{"Europe/Dublin", dublin, 0, QTime(1, 20), QTime(2, 10), false},
                          Case{"Europe/Berlin", berlin, 1, QTime(2, 20), QTime(2, 50), true},
                          Case{"Europe/Berlin", berlin, 2, QTime(2, 20), QTime(2, 50), false},
                          Case{"Europe/Berlin", QDate(2026, 10, 24), 2, QTime(2, 20), QTime(2, 50), false}}) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.minute.toString().toStdString() << " offset "
                                        << c.passOffset);
        ZoneScope zone(c.zone);
        // The wall time alone would not tell the passes apart, so the moment is built from its
        // offset and then turned into local time.
        const QDateTime now = QDateTime(c.day, c.now, Qt::OffsetFromUTC, c.passOffset * 3600).toLocalTime();
        // Makes sure the conversion gave the intended reading; with other zone data the rest of
        // the round would be meaningless.
        ASSERT_EQ(now.time(), c.now);
        EXPECT_EQ(MissedEvents::passedInFirstPass(c.day, c.minute, now), c.missed);
    }
}

TEST_F(DispatcherTest, TheRepeatedAutumnHourFiresARepeatingRowOnce)
{
    ZoneScope zone("Europe/Berlin");
    const QDate autumn(2026, 10, 25);
    seed({repeating("nightly", "daily", "02:30", "25.10.2026")});
    start();
    const qint64 midnight = QDateTime(autumn, QTime(0, 0)).toSecsSinceEpoch();
    // Counts elapsed seconds from midnight, not wall time. As 02:00 to 03:00 comes twice, 2 h 30
    // min gives 02:30 in the first pass and 3 h 30 min gives 02:30 again in the second.
    auto local = [&](qint64 secs) { return QDateTime::fromSecsSinceEpoch(midnight + secs); };
    // 02:30 CEST, then an hour later 02:30 CET.
    tick(local(2 * 3600 + 29 * 60 + 59), local(2 * 3600 + 30 * 60));
    dispatcher->run();
    // The clock goes back from 02:59 CEST to 02:00 CET: nothing is queued twice.
    tick(local(2 * 3600 + 59 * 60 + 59), local(3 * 3600));
    dispatcher->run();
    ASSERT_EQ(local(3 * 3600 + 30 * 60).time(), QTime(2, 30));
    tick(local(3 * 3600 + 29 * 60 + 59), local(3 * 3600 + 30 * 60));
    dispatcher->run();
    // After the first pass the row stands at 26.10.2026, so the second 02:30 finds no row with
    // today's date.
    EXPECT_EQ(actions.log.filter("alert"), QStringList({"alert nightly"}));
    EXPECT_EQ(columnInFile("COMPLETIONDATE"), QStringList({"26.10.2026"}));
}

// Rows written by earlier versions in a locale whose texts the C library writes otherwise (native digits here)
// still fire in their minute; so does a series moved on since, with a new date beside its old time.
TEST_F(DispatcherTest, RowsInTheEarlierTextsOfTheirLocaleStillFire)
{
    TimeFormats fa;
    ASSERT_TRUE(TimeFormats::fromLocale("fa_IR.UTF-8", &fa)) << "fa_IR is generated by table_locales.sh (LOCPATH)";
    const QDate day(2026, 12, 22);
    const QString date = TimeTexts::dateText(day, fa);
    const QString minute = TimeTexts::minuteText(QTime(9, 5), fa);
    const QString oldDate = LegacyTexts::dateText(day, fa);
    const QString oldMinute = LegacyTexts::minuteText(QTime(9, 5), fa);
    // If both ways of writing gave the same text, every row would match as a new one and the case
    // would test nothing.
    ASSERT_NE(date, oldDate);
    ASSERT_NE(minute, oldMinute);
    // "moved" mixes the two: the time as written earlier beside a date in the present form, as a
    // series has after it moved on.
    seed({due("new", "Only Alarm", minute, date), due("old", "Only Alarm", oldMinute, oldDate),
          due("moved", "Only Alarm", oldMinute, date),
          due("later", "Only Alarm", LegacyTexts::minuteText(QTime(9, 6), fa), oldDate)});
    start();
    dispatcher->setFormats(fa);
    clock.set(at(9, 5));
    dispatcher->minuteChanged(at(9, 4), at(9, 5), date, minute);
    dispatcher->run();
    // The rows with an earlier text come before the one in the present form, although "new" is
    // first in the file. "later" has the old texts of 09:06 and stays.
    EXPECT_EQ(actions.log.filter("alert"), QStringList({"alert old", "alert moved", "alert new"}));
    EXPECT_EQ(subjectsInFile(), QStringList({"later"}));
}

// Files of the described program under a 12-hour clock hold the long time's first five characters: "10:28"
// for 10:28 AM and PM alike. They fire at the first such minute of their day, as they did there.
TEST_F(DispatcherTest, FiveCharacterTimesOfTheDescribedProgramFireAtTheirFirstMinute)
{
    TimeFormats en;
    ASSERT_TRUE(TimeFormats::fromLocale("en_US.UTF-8", &en));
    const QDate day(2026, 12, 22);
    const QString date = TimeTexts::dateText(day, en);
    // Pins the ambiguity the case rests on: 10:28 in the evening shortens to the same five
    // characters as 10:28 in the morning.
    ASSERT_EQ(LegacyTexts::fiveCharacterMinute(QTime(22, 28), en), QStringLiteral("10:28"));
    EXPECT_TRUE(DueTexts::check(date, QStringLiteral("10:28"), en, day).canFallDue());
    // Three ways to write a time: the short text, the full morning text and the full evening text.
    // At 10:28 AM the first two match, and the evening row must be left alone.
    seed({due("five characters", "Only Alarm", "10:28", date),
          due("the clock's own", "Only Alarm", TimeTexts::minuteText(QTime(10, 28), en), date),
          due("evening", "Only Alarm", TimeTexts::minuteText(QTime(22, 28), en), date)});
    start();
    dispatcher->setFormats(en);
    clock.set(QDateTime(day, QTime(10, 28)));
    dispatcher->minuteChanged(QDateTime(day, QTime(10, 27)), clock.now(), date,
                              TimeTexts::minuteText(QTime(10, 28), en));
    dispatcher->run();
    EXPECT_EQ(actions.log.filter("alert"), QStringList({"alert five characters", "alert the clock's own"}));
    EXPECT_EQ(subjectsInFile(), QStringList({"evening"}));
}

TEST_F(DispatcherTest, TheDueRowsSoundsAreFoundInTheSharedReadAndInTheFileAlike)
{
    auto sounding = [](const QString& subject, const QString& sound, const QString& time = "09:05",
                       const QString& date = "22.12.2026") {
        RowMap row = due(subject, "Only Alarm", time, date);
        row["SOUNDPATH"] = sound;
        return row;
    };
    // Covers each rule of the expected list: a file used twice is listed once, a row without a
    // sound gives the default, and a row of another day gives nothing.
    seed({sounding("a", "/s/a.wav"), sounding("own sound missing", ""), sounding("a again", "/s/a.wav"),
          sounding("next minute", "/s/next.wav", "09:06"), sounding("other day", "/s/day.wav", "09:05", "23.12.2026"),
          sounding("b", "/s/b.wav")});
    // Only the store is opened; dueSoundFiles() works from the connection and the list of minutes
    // and needs no dispatcher.
    openStore();
    const std::deque<DueMinute> minutes{{"22.12.2026", "09:05", at(9, 5)}, {"22.12.2026", "09:06", at(9, 6)}};
    // Ordered by minute and then by place in the file, each file where it is first used;
    // "/s/next.wav" is last because it belongs to 09:06.
    const std::vector<QString> expected{"/s/a.wav", "/default.wav", "/s/b.wav", "/s/next.wav"};
    ASSERT_TRUE(connection->currentSnapshot()) << "nobody wrote since the cursors opened";
    EXPECT_EQ(dueSoundFiles(*connection, minutes, "/default.wav"), expected) << "from the shared read";
    // Another program's row: the shared read no longer stands, the file is read.
    seed({sounding("theirs", "/s/theirs.wav")});
    ASSERT_FALSE(connection->currentSnapshot());
    std::vector<QString> withTheirs = expected;
    // The new row is last in the file but due at 09:05, so its sound comes after the three of that
    // minute and before the one of 09:06.
    withTheirs.insert(withTheirs.begin() + 3, "/s/theirs.wav");
    EXPECT_EQ(dueSoundFiles(*connection, minutes, "/default.wav"), withTheirs) << "from the file";
    // The refresh takes a new shared read, which then includes the other program's row; the result
    // must equal that of reading the file.
    RefreshCursors(*list, *controller);
    ASSERT_TRUE(connection->currentSnapshot());
    EXPECT_EQ(dueSoundFiles(*connection, minutes, "/default.wav"), withTheirs) << "from the new shared read";
}

namespace {

RowMap warned(const QString& subject, const QString& advance, const QString& time = "10:00",
              const QString& date = "22.12.2026", const QString& repeat = "")
{
    RowMap row = due(subject, "Run Program", time, date);
    // The advance is a count of minutes held as text: "15" before 10:00 puts the warning at 09:45.
    // The kind is Run Program so that an action started by a warning would show in the log.
    row["ADVANCE"] = advance;
    if (!repeat.isEmpty())
        row["REPEAT"] = repeat;
    return row;
}

} // namespace

TEST_F(DispatcherTest, AWarningAlertsAndSoundsAtItsMinuteAndTheEventFiresAtItsOwn)
{
    seed({warned("Dentist", "15")});
    start();
    // One minute too early. As this is the first run after the start, it also shows that a warning
    // still ahead is not given at once.
    runNow(at(9, 44));
    EXPECT_TRUE(actions.log.isEmpty());
    runNow(at(9, 45, 1));
    // The alert and the sound, never the action; the row stays for its own minute.
    EXPECT_EQ(actions.log, QStringList({"note in 15 minutes: Dentist at 10:00", "sound /work/alarm.wav", "show"}));
    EXPECT_EQ(subjectsInFile(), QStringList({"Dentist"}));
    runNow(at(9, 46));
    // The event's own minute: the action runs now, no second warning is added, and the row goes
    // like any other.
    runNow(at(10, 0));
    EXPECT_EQ(actions.log.filter("run "), QStringList({"run arg"}));
    EXPECT_EQ(actions.log.filter("note "), QStringList({"note in 15 minutes: Dentist at 10:00"}));
    EXPECT_TRUE(subjectsInFile().isEmpty());
}

TEST_F(DispatcherTest, AWarningIsGivenOnceAcrossARestartAndARecheck)
{
    seed({warned("Dentist", "15")});
    start();
    runNow(at(9, 45, 1));
    // Another program writes the file within the minute: the minute runs again, the warning does not.
    otherExec("INSERT INTO QRD (SUBJECT) VALUES ('other')");
    dispatcher->recheck("22.12.2026", "09:45");
    // The program starts again before the event: the warning was given already.
    dispatcher.reset();
    controller.reset();
    list.reset();
    connection.reset();
    start();
    runNow(at(9, 45, 40));
    runNow(at(9, 50));
    EXPECT_EQ(actions.log.filter("note "), QStringList({"note in 15 minutes: Dentist at 10:00"}));
    // The warnings given are recorded in a file of their own, which is how the new start knows of
    // them.
    EXPECT_TRUE(QFile::exists(path("qrd.mdb.warned")));
}

TEST_F(DispatcherTest, AWarningWhoseMinutePassedUnseenIsGivenWhileItsEventIsAhead)
{
    struct Case
    {
        const char* name;
        QDateTime start;   ///< the program's first minute
        QStringList notes; ///< what it tells at once
    };
    const Case cases[] = {
        {"started after the warning's minute", at(9, 52), {"note in 8 minutes: Dentist at 10:00"}},
        {"started in the warning's minute", at(9, 45), {"note in 15 minutes: Dentist at 10:00"}},
        {"started before it", at(9, 40), {}},
        {"started in the event's minute: it fires, no warning", at(10, 0), {}},
        {"started after the event: it is missed, no warning", at(10, 5), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        otherExec("DELETE FROM QRD");
        // Otherwise the warning recorded in one round would keep the next round silent, as the
        // same event is seeded each time.
        QFile::remove(path("qrd.mdb.warned"));
        actions.log.clear();
        seed({warned("Dentist", "15")});
        start();
        runNow(c.start);
        EXPECT_EQ(actions.log.filter("note "), c.notes);
        // The program starts only where the first minute is the event's own; at 10:05 the event
        // has passed and is not made up for by this run.
        EXPECT_EQ(actions.log.filter("run ").size(), c.start == at(10, 0) ? 1 : 0);
    }
}

TEST_F(DispatcherTest, AClockJumpPastAWarningGivesItLateAndOnce)
{
    seed({warned("Dentist", "15")});
    start();
    runNow(at(9, 40));
    // Within the grace the skipped minutes run late; beyond it nothing fires late, but the warning still comes.
    tick(at(9, 40), at(9, 47));
    dispatcher->run();
    EXPECT_EQ(actions.log.filter("note "), QStringList({"note in 13 minutes: Dentist at 10:00"}));
    tick(at(9, 47), at(9, 48));
    dispatcher->run();
    EXPECT_EQ(actions.log.filter("note ").size(), 1);
}

TEST_F(DispatcherTest, EachOccurrenceOfASeriesHasItsWarning)
{
    // A day's warning before a daily event falls in the minute the series moves on.
    seed({warned("Stand-up", "1440", "10:00", "22.12.2026", "FREQ=DAILY;COUNT=3"),
          warned("Review", "90", "11:00", "22.12.2026", "weekly")});
    start();
    runNow(at(9, 30));
    // Stand-up fires and moves to 23.12.2026 at 10:00, which is a day ahead of now. The warning
    // for the new date is due at once and must be found in the same run.
    runNow(at(10, 0));
    EXPECT_EQ(actions.log.filter("note "),
              QStringList({// started within the day before the event: the warning comes at once
                           "note in 30 minutes: Stand-up at 10:00", "note in 1 hour 30 minutes: Review at 11:00",
                           "note in 1 day: Stand-up at 10:00, 23.12.2026"}));
    // The move also uses up one occurrence: COUNT=3 becomes COUNT=2. Review has not fired yet, so
    // its rule is as it was seeded.
    EXPECT_EQ(columnInFile("REPEAT"), QStringList({"FREQ=DAILY;COUNT=2", "weekly"}));
    runNow(at(10, 0, 0, QDate(2026, 12, 23)));
    runNow(at(10, 0, 0, QDate(2026, 12, 24)));
    // The third occurrence was the last: it has no next warning, and the row is gone.
    EXPECT_EQ(actions.log.filter("note in 1 day"), QStringList({"note in 1 day: Stand-up at 10:00, 23.12.2026",
                                                                "note in 1 day: Stand-up at 10:00, 24.12.2026"}));
    // One run for each of the three occurrences. Review never starts because no minute 11:00 is
    // run in this case.
    EXPECT_EQ(actions.log.filter("run ").size(), 3);
    EXPECT_EQ(subjectsInFile(), QStringList({"Review"}));
}

TEST_F(DispatcherTest, ARuleSeriesFiresOnItsOwnDaysAndSkipsItsExceptions)
{
    // Every other Monday and Wednesday; 30.12. is an exception.
    seed({repeating("Course", "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20270113T235959\nEXDATE:20261230T090500",
                    "09:05", "28.12.2026")});
    start();
    QStringList dates;
    // Goes a week past the end of the series, so a further occurrence would show up in the list of
    // dates.
    for (QDate day(2026, 12, 28); day <= QDate(2027, 1, 20); day = day.addDays(1)) {
        const int before = actions.log.filter("alert").size();
        runNow(at(9, 5, 0, day));
        // The log is kept over all days, so a day counts as fired when the number of alerts has
        // grown during its run.
        if (actions.log.filter("alert").size() > before)
            dates << day.toString("dd.MM.");
    }
    EXPECT_EQ(dates, QStringList({"28.12.", "11.01.", "13.01."}));
    EXPECT_TRUE(subjectsInFile().isEmpty());
}

TEST(AdvanceWarningText, SaysTheTimeLeftInNaturalUnits)
{
    // At most two units are given, and minutes are left out beside days: 1500 is 1440 + 60, one
    // day and one hour, while 10079 is 6 days, 23 hours and 59 minutes and drops the last part.
    const std::pair<int, const char*> cases[] = {
        {1, "1 minute"}, {5, "5 minutes"},       {60, "1 hour"},       {90, "1 hour 30 minutes"},  {120, "2 hours"},
        {1440, "1 day"}, {1500, "1 day 1 hour"}, {2 * 1440, "2 days"}, {10079, "6 days 23 hours"},
    };
    for (const auto& [minutes, text] : cases)
        EXPECT_EQ(AdvanceWarnings::durationText(minutes), text) << minutes;
    // The last argument decides whether the date follows the time; the text is otherwise built the
    // same way.
    EXPECT_EQ(AdvanceWarnings::warningText("Dentist", 15, "10:00", "22.12.2026", false),
              "in 15 minutes: Dentist at 10:00");
    EXPECT_EQ(AdvanceWarnings::warningText("Dentist", 1440, "10:00", "23.12.2026", true),
              "in 1 day: Dentist at 10:00, 23.12.2026");
}

namespace {

// A suite of its own, run after RepeatedHour: that test reads the local time of Europe/Dublin, whose reading
// depends on the zone the process read just before it.
class DispatcherZoneTest : public DispatcherTest
{
};

} // namespace

TEST_F(DispatcherZoneTest, AWarningAcrossTheSpringChangeSaysTheTimeTheClocksCount)
{
    ZoneScope zone{"Europe/Berlin"};
    // 01:50 CET to 03:10 CEST is twenty minutes as the clocks count, though the wall clock moves 80.
    seed({warned("Early train", "60", "03:10", "28.03.2027")});
    start();
    runNow(at(1, 50, 0, QDate(2027, 3, 28)));
    EXPECT_EQ(actions.log.filter("note "), QStringList({"note in 20 minutes: Early train at 03:10"}));
}
