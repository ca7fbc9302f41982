// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "UiFixture.h"

#include "app/Project1.h"
#include "core/Exceptions.h"
#include "events/TimeTexts.h"
#include "host/ExceptionLog.h"
#include "host/Unit1.h"
#include "scheduler/Unit3.h"
#include "ui/AlertWindow.h"
#include "ui/EventListModel.h"
#include "ui/PageControl.h"
#include "ui/Unit2.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <sqlite3.h>

using namespace kelvory;
using namespace kelvory::test;

namespace {

// The clock stands at 22.12.2026 09:30:20, so the minute text is "09:30".
const QString kYesterday = QStringLiteral("21.12.2026");
// For a row of this day the time decides: 09:29 is missed, 09:30 and 09:31 are not. For the days
// on either side the date alone settles it.
const QString kToday = QStringLiteral("22.12.2026");
const QString kTomorrow = QStringLiteral("23.12.2026");

using Rows = QList<QStringList>; ///< subject, COMPLETIONDATE, TIME, COMPLETE and, where given, REPEAT

/// The program started on a table, its timers stopped, its clock at the fixed moment and ticked once.
struct Started
{
    // The rows go into the database before the program starts, so start-up already opens a filled
    // table. Each row needs at least four texts. The fifth is read with value(4), which gives an
    // empty REPEAT when it is left out.
    Started(UiFixture& fx, const Rows& rows, const TimeFormats& formats = german())
    {
        for (const QStringList& r : rows)
            fx.sql(QStringLiteral("INSERT INTO QRD (SUBJECT, EVENT, COMPLETIONDATE, TIME, COMPLETE, REPEAT) VALUES "
                                  "('%1', 'Only Alarm', '%2', '%3', '%4', '%5')")
                       .arg(r[0], r[1], r[2], r[3], r.value(4)));
        clock = startHandClocked(project);
        // A QVERIFY here would merely return from the constructor and let the test go on with a
        // null w, so a failed start ends the whole run instead.
        if (!clock)
            qFatal("the program did not start");
        w = &project.windows;
        // The missed-events check must not fire on its own. The tests run it by calling
        // Timer1Timer() themselves, after their rows and windows are ready.
        w->Form4->Timer1.stop();
        w->log->setEchoToStderr(false);
        clock->set(QDateTime(QDate(2026, 12, 22), QTime(9, 30, 20)));
        // The formats are set before the tick, so the first tick at 09:30:20 already works with
        // them. Rows must be written in the same formats to be readable.
        w->Form3->Clock.setFormats(formats);
        w->Form3->Clock.tick();
        w->Form3->Timer1.stop(); // no dispatch here
    }
    /// How many log entries carry this message.
    int logged(const QString& message) const
    {
        // The message must be given in full, as it follows the prefix. The cast yields the int
        // that QCOMPARE needs next to a literal such as 1.
        return int(w->log->lines().count(QStringLiteral("Açıklama : ") + message));
    }
    // One line of the log belongs to no entry and an entry takes two lines: 1 line gives 0
    // entries, 3 lines give 1, 7 lines give 3. Comparing this count as well shows that no
    // unexpected message was logged.
    int entries() const { return (w->log->lineCount() - 1) / 2; }
    // The dialog keeps its progress as text in Edit1. The tests see "Edit1" before it is first
    // shown, an empty text once shown, "2" after Show has marked rows and "1" after Delete all has
    // run its course.
    QString state() const { return w->dialog().Edit1->text(); }

    // Declared before clock, so it is destroyed after it. w points into this member and is valid
    // just as long as this object lives.
    Project1 project;
    Windows* w = nullptr;
    std::shared_ptr<ScopedClock> clock;
};

} // namespace

// Tests the check for events that passed while the program was not running, and the dialog that
// offers them. Each test builds its own fixture and started program, then drives timers by calling
// their handlers and reads the outcome from the database, the dialog, the alert and the log.
// Calling the handlers by hand makes the number and order of ticks exact, which the expected
// states and reconnection counts depend on.
class MissedEventsTest : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test runs this once before the other slots, so a locale read during any program start
    // here fits the dd.MM.yyyy dates in the rows.
    void initTestCase() { qputenv("LC_ALL", "de_DE.UTF-8"); }

    void theDialogAsItLooks()
    {
        UiFixture fx;
        // With an empty table nothing is missed, so the dialog can be examined before its first
        // showing.
        Started s(fx, {});
        TForm5& d = s.w->dialog();
        QCOMPARE(d.windowTitle(), QStringLiteral("Incomplete Work"));
        QVERIFY(d.windowFlags() & Qt::FramelessWindowHint);
        // The texts grow past the described geometry only where the fonts at hand need it (TextsWholeTest); what
        // lies below them moves down by as much.
        const int titleGrown = d.Label1->height() - 18;
        // Sums the extra height of both labels. A title 20 high and a text 26 high give 2 + 13 =
        // 15, so the dialog must be 84 high and its lower buttons must start at y = 61.
        const int grown = titleGrown + d.Label2->height() - 13;
        QCOMPARE(d.size(), QSize(518, 69 + grown));
        QCOMPARE(d.AdvPanel1->geometry(), d.rect());
        QCOMPARE(d.Label1->text(), QStringLiteral("Timeout or Unwanted"));
        QCOMPARE(d.Label1->font().pixelSize(), 15);
        QVERIFY(d.Label1->font().bold());
        QCOMPARE(d.Label1->pos(), QPoint(18, 3));
        QVERIFY(d.Label1->width() >= 177 && titleGrown >= 0);
        QCOMPARE(d.Label2->text(), QStringLiteral("There are some unnecessary events which are unwanted or timeout "
                                                  "event.What do you want to do?"));
        // The text moves down by the title's growth alone. Its own growth affects what lies below
        // it, while its width stays fixed.
        QCOMPARE(d.Label2->geometry().topLeft(), QPoint(12, 26 + titleGrown));
        QCOMPARE(d.Label2->width(), 484);
        QVERIFY(d.Label2->height() >= 13);
        QCOMPARE(d.RzToolButton4->text(), QStringLiteral("Show"));
        QCOMPARE(d.RzToolButton4->geometry(), QRect(22, 46 + grown, 43, 17));
        QCOMPARE(d.RzToolButton2->text(), QStringLiteral("Delete all"));
        QCOMPARE(d.RzToolButton2->geometry(), QRect(72, 46 + grown, 57, 17));
        QCOMPARE(d.RzToolButton1->geometry(), QRect(497, 4, 18, 18));
        QVERIFY(!d.RzToolButton1->icon().isNull());
        // Edit1 carries the dialog's state, not something for the user to read, so its place must
        // not overlap the visible area.
        QVERIFY2(!d.rect().intersects(d.Edit1->geometry()), "the state text lies outside the dialog");
        QCOMPARE(s.state(), QStringLiteral("Edit1"));
        QCOMPARE(d.Timer1.interval(), 500);
        QVERIFY(!d.Timer1.isActive());

        // Showing clears the state text and starts the 500 ms tick. Both are checked as unset just
        // above, so the change is due to this call.
        d.showMissed();
        QVERIFY(d.isVisible());
        QCOMPARE(s.state(), QString());
        QVERIFY(d.Timer1.isActive());
        // The dialog is centred on the full screen geometry, not on the area left free by panels.
        QCOMPARE(d.frameGeometry().center(), QGuiApplication::primaryScreen()->geometry().center());

        // Dragging by the title moves the dialog.
        const QPoint before = d.pos();
        QTest::mousePress(d.Label1, Qt::LeftButton, {}, {5, 5});
        // The move event is built by hand with the left button among the held buttons and none as
        // the trigger, as in a real drag. Going from (5, 5) to (45, 25) must shift the dialog by
        // (40, 20).
        QMouseEvent move(QEvent::MouseMove, QPointF(45, 25), d.Label1->mapToGlobal(QPointF(45, 25)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(d.Label1, &move);
        QTest::mouseRelease(d.Label1, Qt::LeftButton, {}, {45, 25});
        QCOMPARE(d.pos(), before + QPoint(40, 20));
    }

    // The columns follow the course of the test: the table, the check, the commands, the end
    // state. Those from "meanwhile" to "remove" act only where "dialog" is true, since the buttons
    // belong to the dialog.
    void checkMarkAndDelete_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<bool>("pending");      // a row being entered in the wizard meanwhile
        QTest::addColumn<bool>("dialog");       // the check shows the dialog
        QTest::addColumn<QString>("log");       // the one message the check logs
        QTest::addColumn<QString>("meanwhile"); // what another program does before the commands
        QTest::addColumn<bool>("show");         // "Show" is pressed
        QTest::addColumn<QStringList>("marks"); // COMPLETE in the file after "Show"
        QTest::addColumn<QString>("showLog");   // what "Show" logs
        QTest::addColumn<bool>("closeAfterShow");
        QTest::addColumn<bool>("remove");      // "Delete all" is pressed
        QTest::addColumn<QStringList>("left"); // subjects in the file at the end
        QTest::addColumn<bool>("open");        // the dialog is open at the end
        QTest::addColumn<QString>("state");    // the state text at the end
        // In these rows a Show that marks something adds one and a Delete all on a table that
        // still has rows adds one. Show followed by Delete all therefore gives 2, and a command
        // that finds nothing to work on gives 0.
        QTest::addColumn<int>("reconnections");

        // Values are streamed in the order of the columns and must have the column's type, so the
        // empty text and the empty list get typed names.
        const QString none;
        const QStringList nothing;
        QTest::newRow("empty table") << Rows{} << false << false << none << none << false << nothing << none << false
                                     << false << nothing << false << "Edit1" << 0;
        QTest::newRow("all later") << Rows{{"A", kTomorrow, "10:00", ""}, {"B", kToday, "09:31", ""}} << false << false
                                   << none << none << false << nothing << none << false << false
                                   << QStringList{"A", "B"} << false << "Edit1" << 0;
        // 08:00 is earlier than 09:30, so a check that compared times without first comparing days
        // would wrongly report this row.
        QTest::newRow("tomorrow at an earlier time is not missed")
            << Rows{{"A", kTomorrow, "08:00", ""}} << false << false << none << none << false << nothing << none
            << false << false << QStringList{"A"} << false << "Edit1" << 0;
        // The comparison is by whole minutes and strict: 09:30 is not before the clock's 09:30:20.
        // An event of the running minute is still the dispatcher's to fire.
        QTest::newRow("today at the current minute is not missed")
            << Rows{{"A", kToday, "09:30", ""}} << false << false << none << none << false << nothing << none << false
            << false << QStringList{"A"} << false << "Edit1" << 0;
        // Show marks Y and leaves T alone. Delete all then removes by that mark, so T is what
        // remains.
        QTest::newRow("yesterday: marked, deleted, closed")
            << Rows{{"Y", kYesterday, "10:00", ""}, {"T", kTomorrow, "08:00", ""}} << false << true << none << none
            << true << QStringList{"TRUE", ""} << none << false << true << QStringList{"T"} << false << "1" << 2;
        QTest::newRow("earlier today: marked, deleted")
            << Rows{{"E", kToday, "09:29", ""}} << false << true << none << none << true << QStringList{"TRUE"} << none
            << false << true << nothing << false << "1" << 2;
        // Delete all goes by the COMPLETE mark, not by the date: R lies in the future but is
        // already TRUE and goes, while M is missed but was not marked because Show is not pressed.
        QTest::newRow("a refused row goes, an unmarked missed one stays")
            << Rows{{"R", kTomorrow, "10:00", "TRUE"}, {"M", kYesterday, "10:00", ""}} << false << true << none << none
            << false << nothing << none << false << true << QStringList{"M"} << false << "1" << 1;
        // The text "FALSE" counts as unmarked, just like an empty one. The command still finishes:
        // state "1", one reconnection, dialog closed.
        QTest::newRow("delete with nothing marked closes")
            << Rows{{"M", kYesterday, "10:00", "FALSE"}} << false << true << none << none << false << nothing << none
            << false << true << QStringList{"M"} << false << "1" << 1;
        // The table is emptied after the check has opened the dialog. Delete all then finds no
        // row, so the state stays empty, nothing reconnects and the dialog stays open through both
        // ticks.
        QTest::newRow("delete on an emptied table stays open")
            << Rows{{"M", kYesterday, "10:00", ""}} << false << true << none << "DELETE FROM QRD" << false << nothing
            << none << false << true << nothing << true << "" << 0;
        // The row moves to tomorrow between the check and the click. Show must judge the rows as
        // they are now, so it marks nothing and the state stays empty.
        QTest::newRow("show with nothing missed any more")
            << Rows{{"M", kYesterday, "10:00", ""}} << false << true << none
            << "UPDATE QRD SET COMPLETIONDATE='23.12.2026'" << true << QStringList{""} << none << false << false
            << QStringList{"M"} << true << "" << 0;
        // Four ticks follow the one Show, two of them after closing, and the count must still be
        // 1. Closing also leaves the state "2" in place.
        QTest::newRow("show then close: one reconnection")
            << Rows{{"M", kYesterday, "10:00", ""}} << false << true << none << none << true << QStringList{"TRUE"}
            << none << true << false << QStringList{"M"} << false << "2" << 1;
        // A row that cannot be read must not end the check: M comes after it and still brings up
        // the dialog.
        QTest::newRow("an empty date is logged once, the check goes on")
            << Rows{{"bad", "", "10:00", ""}, {"M", kYesterday, "10:00", ""}} << false << true
            << "'' is not a valid date" << none << false << nothing << none << false << false << QStringList{"bad", "M"}
            << true << "" << 0;
        // A past day is missed whatever its time says; an unreadable row of today is told and passed over.
        QTest::newRow("a past row with a bad time is marked, the rows after it too")
            << Rows{{"A", kYesterday, "10:00", ""}, {"B", kYesterday, "xx", ""}, {"C", kYesterday, "10:00", ""}}
            << false << true << none << none << true << QStringList{"TRUE", "TRUE", "TRUE"} << none << false << false
            << QStringList{"A", "B", "C"} << true << "2" << 1;
        QTest::newRow("an add in the wizard is untouched by Show and Delete all")
            << Rows{{"M", kYesterday, "10:00", ""}} << true << true << none << none << true << QStringList{"TRUE"}
            << none << false << true << nothing << false << "1" << 2;
    }

    void checkMarkAndDelete()
    {
        QFETCH(Rows, rows);
        QFETCH(bool, pending);
        QFETCH(bool, dialog);
        QFETCH(QString, log);
        QFETCH(QString, meanwhile);
        QFETCH(bool, show);
        QFETCH(QStringList, marks);
        QFETCH(QString, showLog);
        QFETCH(bool, closeAfterShow);
        QFETCH(bool, remove);
        QFETCH(QStringList, left);
        QFETCH(bool, open);
        QFETCH(QString, state);
        QFETCH(int, reconnections);

        UiFixture fx;
        Started s(fx, rows);
        TForm5& d = s.w->dialog();
        Cursor& list = s.w->Form1->ADOTable1;
        // The wizard is opened and typed into before the check, so both the check and the dialog's
        // commands run while an unsaved add is in progress.
        if (pending) {
            QTest::mouseClick(s.w->Form4->RzToolButton3, Qt::LeftButton);
            QTest::keyClicks(s.w->wizard().DBEdit1, "typed");
        }

        // The timer is started first so that the next check proves the handler stops it; Started
        // had already switched it off.
        s.w->Form4->Timer1.start();
        s.w->Form4->Timer1Timer();
        QVERIFY2(!s.w->Form4->Timer1.isActive(), "the check switches itself off, also after a bad record");
        QCOMPARE(d.isVisible(), dialog);
        QCOMPARE(s.entries(), log.isEmpty() ? 0 : 1);
        if (!log.isEmpty())
            QCOMPARE(s.logged(log), 1);

        if (dialog) {
            if (!meanwhile.isEmpty())
                fx.sql(meanwhile);
            if (show) {
                QTest::mouseClick(d.RzToolButton4, Qt::LeftButton);
                // Read before any tick, so the marks must be in the database as soon as the click
                // returns.
                QCOMPARE(column(fx, "COMPLETE"), marks);
                if (!showLog.isEmpty())
                    QCOMPARE(s.logged(showLog), 1);
                // The second tick would show up as an extra reconnection in the final count if a
                // tick repeated the work of the one before it.
                d.Timer1Timer();
                d.Timer1Timer();
                // The list must show the marks too: a TRUE row is struck out. Row i of the model
                // is taken as entry i of marks, so both must be in table order.
                for (int i = 0; i < marks.size(); ++i) {
                    const bool struck = s.w->Form4->model()
                                            ->data(s.w->Form4->model()->index(i, EventListModel::Subject), Qt::FontRole)
                                            .value<QFont>()
                                            .strikeOut();
                    QCOMPARE(struck, marks[i] == "TRUE");
                }
            }
            if (closeAfterShow) {
                QTest::mouseClick(d.RzToolButton1, Qt::LeftButton);
                QVERIFY(!d.isVisible());
                QVERIFY2(d.Timer1.isActive(), "closing leaves the tick on");
                d.Timer1Timer();
                d.Timer1Timer();
            }
            if (remove) {
                QTest::mouseClick(d.RzToolButton2, Qt::LeftButton);
                // The click does not close the dialog itself; that happens in the tick that
                // follows.
                QVERIFY2(d.isVisible(), "the next tick closes it");
                d.Timer1Timer();
                // State "1" means the command is finished and the timer is off after one tick. On
                // the emptied table the state stays empty, so a second tick is run to show that
                // the dialog still stays open.
                if (d.Edit1->text() == "1")
                    QVERIFY2(!d.Timer1.isActive(), "no further ticks");
                else
                    d.Timer1Timer();
            }
        }
        if (pending) {
            QVERIFY(s.w->wizard().isVisible());
            QCOMPARE(s.w->wizard().DBEdit1->text(), QStringLiteral("typed"));
            QCOMPARE(s.w->wizard().draft().text(Column::SUBJECT), QStringLiteral("typed"));
        }
        QCOMPARE(column(fx, "SUBJECT"), left);
        QCOMPARE(d.isVisible(), open);
        QCOMPARE(s.state(), state);
        QCOMPARE(d.reconnections(), reconnections);
        if (remove && !open)
            QVERIFY(!d.Timer1.isActive());
        // After reconnections and deletions the list model must have as many rows as the cursor it
        // displays.
        QCOMPARE(s.w->Form4->model()->rowCount(), list.visibleCount());
    }

    void unreadableRowsAreToldAndPassedOver_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8");
        QTest::newRow("en_US") << QByteArray("en_US.UTF-8");
    }

    /// Rows another program wrote in other formats stand before, between and after the passed ones: each is
    /// told once, and every readable passed row is offered, marked and deleted.
    void unreadableRowsAreToldAndPassedOver()
    {
        QFETCH(QByteArray, locale);
        TimeFormats formats;
        // The locale name is the failure message, so a failed run shows which of the two formats
        // could not be derived.
        QVERIFY2(TimeFormats::fromLocale(locale, &formats), locale.constData());
        // Builds dates relative to the clock's day in the tested locale, so day(-1) is 21 December
        // 2026 however that locale writes it. The deliberately unreadable rows are fixed texts
        // instead.
        const auto day = [&](int offset) { return TimeTexts::dateText(QDate(2026, 12, 22).addDays(offset), formats); };
        const auto at = [&](int h, int m) { return TimeTexts::minuteText(QTime(h, m), formats); };
        UiFixture fx;
        // "bad time" is dated today because the time matters only there; on a past day the row
        // would count as missed without its time being read.
        Started s(fx,
                  {{"iso", "2026-12-20", at(10, 0), ""},
                   {"A", day(-1), at(10, 0), ""},
                   {"bad time", day(0), "25:99", ""},
                   {"B", day(0), at(9, 0), ""},
                   {"later", day(1), at(10, 0), ""},
                   {"no date", "", at(9, 0), ""}},
                  formats);
        TForm5& d = s.w->dialog();
        s.w->Form4->Timer1Timer();
        QVERIFY(d.isVisible());
        QCOMPARE(s.logged("'2026-12-20' is not a valid date"), 1);
        QCOMPARE(s.logged("'25:99' is not a valid time"), 1);
        QCOMPARE(s.logged("'' is not a valid date"), 1);
        // Together with the three counts above, this shows that nothing else was logged.
        QCOMPARE(s.entries(), 3);

        QTest::mouseClick(d.RzToolButton4, Qt::LeftButton);
        // Just A and B are marked. The three unreadable rows and the later one keep an empty
        // COMPLETE, which is why Delete all spares them below.
        QCOMPARE(column(fx, "COMPLETE"), QStringList({"", "TRUE", "", "TRUE", "", ""}));
        QCOMPARE(s.entries(), 3); // each is told once, by the check
        QTest::mouseClick(d.RzToolButton2, Qt::LeftButton);
        d.Timer1Timer();
        QCOMPARE(column(fx, "SUBJECT"), QStringList({"iso", "bad time", "later", "no date"}));
    }

    // Covers rows with a REPEAT rule. The check moves these to their next date and tells the
    // passed occurrences in one alert message per series, while once-rows go to the dialog with
    // their date unchanged.
    void repeatingRowsMoveOnAndAreTold_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<bool>("pending");      // a row being entered in the wizard meanwhile
        QTest::addColumn<QStringList>("dates"); // COMPLETIONDATE in the file after the check
        QTest::addColumn<QStringList>("told");  // the alert's messages
        QTest::addColumn<bool>("dialog");       // once-rows still go to the dialog
        QTest::addColumn<QString>("log");

        // Ending of the message for occurrences missed before the start. A jump of the clock while
        // the program runs is told with a different ending.
        const QString tail = QStringLiteral(" missed while Kelvory was not running");
        const QString none;
        // 8, 15 and 22 December at 09:05 all lie before 09:30 on the 22nd, so three occurrences
        // are told and the row moves on to the 29th.
        QTest::newRow("a weekly row two weeks on")
            << Rows{{"backup", "08.12.2026", "09:05", "", "weekly"}} << false << QStringList{"29.12.2026"}
            << QStringList{"Subject: backup Event: Only Alarm Time: 09:05,08.12.2026; 09:05,15.12.2026; "
                           "09:05,22.12.2026" +
                           tail}
            << false << none;
        // The 21st at 10:00 has passed but the 22nd at 10:00 has not, so one occurrence is told
        // and the row stops at today.
        QTest::newRow("a daily row whose time today is still to come")
            << Rows{{"tea", kYesterday, "10:00", "", "daily"}} << false << QStringList{kToday}
            << QStringList{"Subject: tea Event: Only Alarm Time: 10:00,21.12.2026" + tail} << false << none;
        QTest::newRow("due this minute: stays to fire in it") << Rows{{"now", kToday, "09:30", "", "daily"}} << false
                                                              << QStringList{kToday} << QStringList{} << false << none;
        QTest::newRow("a later series is left alone") << Rows{{"later", kTomorrow, "08:00", "", "weekdays"}} << false
                                                      << QStringList{kTomorrow} << QStringList{} << false << none;
        // 18 December 2026 is a Friday. The weekend is left out, Monday the 21st and Tuesday the
        // 22nd at 09:00 have passed, and the row moves to Wednesday the 23rd.
        QTest::newRow("weekdays over a weekend")
            << Rows{{"stand-up", "18.12.2026", "09:00", "", "weekdays"}} << false << QStringList{"23.12.2026"}
            << QStringList{"Subject: stand-up Event: Only Alarm Time: 09:00,18.12.2026; 09:00,21.12.2026; "
                           "09:00,22.12.2026" +
                           tail}
            << false << none;
        // The rule holds the wanted day, 31, because November could only offer the 30th. Stepping
        // from the stored date alone would give 30 December instead of the 31st.
        QTest::newRow("a monthly row on a short month keeps its day")
            << Rows{{"rent", "30.11.2026", "09:00", "", "monthly:31"}} << false << QStringList{"31.12.2026"}
            << QStringList{"Subject: rent Event: Only Alarm Time: 09:00,30.11.2026" + tail} << false << none;
        QTest::newRow("a once row and a series: only the once row is offered")
            << Rows{{"once", kYesterday, "10:00", ""}, {"series", kYesterday, "10:00", "", "daily"}} << false
            << QStringList{kYesterday, kToday}
            << QStringList{"Subject: series Event: Only Alarm Time: 10:00,21.12.2026" + tail} << true << none;
        // An unknown REPEAT text must not make the row vanish from both paths: it is offered in
        // the dialog and its date stays.
        QTest::newRow("a text that is no rule is a once row")
            << Rows{{"odd", kYesterday, "10:00", "", "hourly"}} << false << QStringList{kYesterday} << QStringList{}
            << true << none;
        // The broken series keeps its empty date and is not put in the dialog. The series after it
        // is still moved and told.
        QTest::newRow("an unreadable series is logged once and not offered")
            << Rows{{"bad", "", "10:00", "", "daily"}, {"tea", kYesterday, "10:00", "", "daily"}} << false
            << QStringList{"", kToday} << QStringList{"Subject: tea Event: Only Alarm Time: 10:00,21.12.2026" + tail}
            << false << "'' is not a valid date";
        QTest::newRow("an add in the wizard stays as typed")
            << Rows{{"tea", kYesterday, "10:00", "", "daily"}} << true << QStringList{kToday}
            << QStringList{"Subject: tea Event: Only Alarm Time: 10:00,21.12.2026" + tail} << false << none;
    }

    void repeatingRowsMoveOnAndAreTold()
    {
        QFETCH(Rows, rows);
        QFETCH(bool, pending);
        QFETCH(QStringList, dates);
        QFETCH(QStringList, told);
        QFETCH(bool, dialog);
        QFETCH(QString, log);

        UiFixture fx;
        Started s(fx, rows);
        Cursor& list = s.w->Form1->ADOTable1;
        AlertWindow& alert = *s.w->alert;
        alert.setFadeInterval(0);
        if (pending) {
            QTest::mouseClick(s.w->Form4->RzToolButton3, Qt::LeftButton);
            QTest::keyClicks(s.w->wizard().DBEdit1, "typed");
        }
        s.w->Form4->Timer1Timer();
        QCOMPARE(column(fx, "COMPLETIONDATE"), dates);
        // Compares the whole list, so an extra message or a different order fails as well.
        QCOMPARE(alert.messages(), told);
        QCOMPARE(alert.isOnScreen(), !told.isEmpty());
        QCOMPARE(s.w->dialog().isVisible(), dialog);
        QCOMPARE(s.entries(), log.isEmpty() ? 0 : 1);
        if (!log.isEmpty())
            QCOMPARE(s.logged(log), 1);
        if (pending) {
            QVERIFY(s.w->wizard().isVisible());
            QCOMPARE(s.w->wizard().DBEdit1->text(), QStringLiteral("typed"));
            QCOMPARE(s.w->wizard().draft().text(Column::SUBJECT), QStringLiteral("typed"));
        } else {
            // The list shows where the series stand now.
            QStringList shown;
            for (int i = 0; i < list.visibleCount(); ++i)
                shown << list.visibleText(i, int(Column::COMPLETIONDATE));
            QCOMPARE(shown, dates);
        }

        // Nothing moves twice: a second check finds the series in the future.
        s.w->Form4->Timer1Timer();
        // A repeated move or a repeated telling would change this list.
        QCOMPARE(alert.messages(), told);
    }

    void aSeriesMovedIntoTheCurrentMinuteFiresInIt()
    {
        UiFixture fx;
        Started s(fx, {{"tea", kYesterday, "09:30", "", "daily"}});
        AlertWindow& alert = *s.w->alert;
        alert.setFadeInterval(0);
        // The row is still dated yesterday at this point, so the dispatcher has nothing to fire.
        s.w->Form3->Timer1Timer(); // the start minute's run, before the check: nothing of today is due yet
        QVERIFY(alert.messages().isEmpty());
        s.w->Form4->Timer1Timer();
        // The series moves into the running minute, not past it: today at 09:30 is not missed yet,
        // so skipping to tomorrow would lose that occurrence.
        QCOMPARE(column(fx, "COMPLETIONDATE"), QStringList({kToday}));
        QCOMPARE(alert.messages(),
                 QStringList({"Subject: tea Event: Only Alarm Time: 09:30,21.12.2026 missed while Kelvory was not "
                              "running"}));
        // The next tick of the same minute finds the row written into it, which fires and moves on to tomorrow.
        s.clock->set(QDateTime(QDate(2026, 12, 22), QTime(9, 30, 21)));
        s.w->Form3->Clock.tick();
        QCOMPARE(alert.messages().size(), 2);
        // This message has no "missed" ending because the occurrence fired in its own minute.
        // Firing then moves the daily row to the 23rd.
        QCOMPARE(alert.messages().last(), QStringLiteral("Subject: tea Event: Only Alarm Time: 09:30,22.12.2026"));
        QCOMPARE(column(fx, "COMPLETIONDATE"), QStringList({kTomorrow}));
    }

    void showAndDeleteAllLeaveASeriesAlone()
    {
        UiFixture fx;
        // The series could not be moved on (it is the clock's jump the dialog is shown for): the dialog is open
        // with a once row and a series both in the past.
        Started s(fx, {{"once", kYesterday, "10:00", ""}, {"series", kYesterday, "10:00", "", "weekly"}});
        TForm5& d = s.w->dialog();
        // Opened directly instead of through the check, which would have moved the series to a
        // future date and left nothing to test.
        d.showMissed();
        QTest::mouseClick(d.RzToolButton4, Qt::LeftButton);
        QCOMPARE(column(fx, "COMPLETE"), QStringList({"TRUE", ""}));
        QTest::mouseClick(d.RzToolButton2, Qt::LeftButton);
        d.Timer1Timer();
        QCOMPARE(column(fx, "SUBJECT"), QStringList({"series"}));
        QVERIFY(!d.isVisible());
    }

    void aLongClockGapShowsTheDialogAgain()
    {
        UiFixture fx;
        Started s(fx, {{"M", kYesterday, "10:00", ""}});
        TForm5& d = s.w->dialog();
        s.w->Form4->Timer1Timer();
        QVERIFY(d.isVisible());
        QTest::mouseClick(d.RzToolButton4, Qt::LeftButton);
        // The state is "2" as soon as Show is clicked, without a tick. It must be empty again when
        // the dialog is shown a second time.
        QCOMPARE(s.state(), QStringLiteral("2"));
        QTest::mouseClick(d.RzToolButton1, Qt::LeftButton);
        QVERIFY(!d.isVisible());

        // A night of suspend: the dispatcher re-arms the check, which finds the event of the skipped hours.
        s.w->Form1->ADOTable1.Close();
        s.w->Form1->ADOTable1.Open();
        // 14:00 lies inside the gap between 09:30:20 and 17:00:03. The row is written behind the
        // program's back, so the list has to pick it up first.
        fx.sql("INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME) VALUES ('skipped', '22.12.2026', '14:00')");
        s.clock->set(QDateTime(QDate(2026, 12, 22), QTime(17, 0, 3)));
        s.w->Form3->Clock.tick();
        QVERIFY(s.w->Form4->Timer1.isActive());
        s.w->Form1->Timer1.start(); // the clock's change check refreshes the list
        // Runs the event loop for up to 2.5 seconds until the new row is in the list. The check
        // comes after this, so it finds the row.
        QTRY_COMPARE_WITH_TIMEOUT(s.w->Form4->model()->rowCount(), 2, 2500);
        s.w->Form1->Timer1.stop();
        s.w->Form4->Timer1Timer();
        QVERIFY(d.isVisible());
        QCOMPARE(s.state(), QString());
        QVERIFY(!s.w->Form4->Timer1.isActive());
        QTest::mouseClick(d.RzToolButton4, Qt::LeftButton);
        // The first TRUE dates from the earlier Show; the second is the row of the skipped hours.
        QCOMPARE(column(fx, "COMPLETE"), QStringList({"TRUE", "TRUE"}));
    }

    void aSeriesPassedInAClockJumpIsToldAsMissedInTheJump()
    {
        UiFixture fx;
        Started s(fx, {{"tea", kToday, "10:00", "", "daily"}});
        AlertWindow& alert = *s.w->alert;
        alert.setFadeInterval(0);
        s.w->Form4->Timer1Timer(); // the start-up check: the series is still to come
        QVERIFY(alert.messages().isEmpty());

        // The clock is set forward past the occurrence while the program runs.
        s.clock->set(QDateTime(QDate(2026, 12, 22), QTime(17, 0, 3)));
        // The tick notices the jump from 09:30:20 to 17:00:03 and starts the check's timer again,
        // which the start-up check had switched off.
        s.w->Form3->Clock.tick();
        QVERIFY(s.w->Form4->Timer1.isActive());
        s.w->Form4->Timer1Timer();
        QCOMPARE(column(fx, "COMPLETIONDATE"), QStringList({kTomorrow}));
        QCOMPARE(alert.messages(),
                 QStringList({"Subject: tea Event: Only Alarm Time: 10:00,22.12.2026 missed while the clock jumped"}));
    }

    void anEditOfARowDeletedMeanwhileIsToldAndKeptOnScreen()
    {
        UiFixture fx;
        Started s(fx, {{"M", kYesterday, "10:00", "TRUE"}, {"T", kTomorrow, "10:00", ""}});
        TForm4& main = *s.w->Form4;
        TForm2& wizard = s.w->wizard();
        // M carries TRUE, so Delete all will remove it while the wizard is still editing it.
        main.DBTodoList1->selectRow(0); // the refused row M
        QTest::mouseClick(main.RzToolButton4, Qt::LeftButton);
        QVERIFY(wizard.isVisible());
        QTest::keyClicks(wizard.DBEdit1, " edited");
        main.Timer1Timer();
        TForm5& d = s.w->dialog();
        QTest::mouseClick(d.RzToolButton2, Qt::LeftButton);
        d.Timer1Timer();
        QCOMPARE(column(fx, "SUBJECT"), QStringList({"T"}));
        QCOMPARE(wizard.DBEdit1->text(), QStringLiteral("M edited")); // the wizard stays on its row
        // Going to this page makes the wizard try to save. Its row is gone, so it must stay open,
        // say so and write nothing to T, the row that is left.
        wizard.RzPageControl1->setCurrentIndex(3);
        QVERIFY(wizard.isVisible());
        QVERIFY(wizard.SaveMessage->isVisible());
        QVERIFY(wizard.SaveMessage->text().startsWith("This event fell due or was deleted"));
        QCOMPARE(column(fx, "SUBJECT"), QStringList({"T"})); // nothing else is written instead
        // The typed text must survive the failed save, so the user does not lose it.
        QCOMPARE(wizard.DBEdit1->text(), QStringLiteral("M edited"));
    }
};

// Supplies main() with the application object that the widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MissedEventsTest)
#include "MissedEventsTest.moc"
