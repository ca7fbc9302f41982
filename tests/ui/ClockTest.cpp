// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "UiFixture.h"

#include "CtlTool.h"
#include "app/Project1.h"
#include "events/TimeTexts.h"
#include "host/Unit1.h"
#include "scheduler/Unit3.h"
#include "store/StoreRefresh.h"
#include "ui/AlertWindow.h"
#include "ui/DatePicker.h"
#include "ui/EventListModel.h"
#include "ui/Unit2.h"
#include "ui/Unit4.h"

#include <QCalendarWidget>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace kelvory;
using namespace kelvory::test;

// Sets the program's clock by hand and checks what follows from it: the clock texts, the timers of
// Form3 and Form4, the list's note, the calendar, the command line tool and the alerts. A tick
// rewrites the texts, a changed minute text arms Form3's Timer1, and that timer's run is the
// dispatch that fires due rows. Tests mostly call tick() themselves, so each step happens at a
// known moment, while Timer1 still counts real time. The last three tests leave the clock alone.
// Where a project is started, the fixture is declared before it and so outlives it.
class ClockTest : public QObject
{
    Q_OBJECT

  private slots:
    void ticksArmTheDispatcherOncePerNewMinute()
    {
        UiFixture fx;
        Project1 project;
        const auto clock = startHandClocked(project);
        QVERIFY(clock);
        TForm3* controller = project.windows.Form3;

        // No tick has happened yet, so the fields still show their placeholders. This is also why
        // the first tick counts as a change of minute.
        QCOMPARE(controller->Clock.Edit1.text(), QStringLiteral("Edit1"));
        QCOMPARE(controller->Clock.Edit2.text(), QStringLiteral("Edit2"));
        QCOMPARE(controller->Clock.Edit3.text(), QStringLiteral("Edit3"));
        QCOMPARE(project.windows.Form4->Label2->text(), QStringLiteral("Loading..."));

        QSignalSpy minuteChanges(&controller->Clock.Edit3, &TextField::changed);
        // Two seconds before a full minute: the single steps below reach 09:04:59 and then
        // 09:05:00, one without and one with a new minute text.
        clock->set(QDateTime(QDate(2026, 12, 22), QTime(9, 4, 58)));
        controller->Clock.tick();
        QCOMPARE(minuteChanges.count(), 1); // "Edit3" -> "09:04"
        QVERIFY(controller->Timer1.isActive());
        QCOMPARE(controller->Clock.Edit1.text(), QStringLiteral("09:04:58"));
        QCOMPARE(controller->Clock.Edit2.text(), QStringLiteral("22.12.2026"));
        QCOMPARE(controller->Clock.Edit3.text(), QStringLiteral("09:04"));
        QCOMPARE(project.windows.Form4->Label2->text(), QStringLiteral("09:04:58,  22.12.2026"));

        controller->Timer1.stop(); // as the dispatch run does first
        clock->advance(1);
        controller->Clock.tick();
        QCOMPARE(minuteChanges.count(), 1);
        // The minute text is still 09:04, so no change was signalled and the stopped timer stays
        // stopped.
        QVERIFY(!controller->Timer1.isActive());

        clock->advance(1); // 09:05:00
        controller->Clock.tick();
        QCOMPARE(minuteChanges.count(), 2);
        QVERIFY(controller->Timer1.isActive());

        // A second change while armed does not restart the interval: the run still comes a second after the first.
        QElapsedTimer sinceArmed;
        sinceArmed.start();
        // From 09:05:00 to 09:06:05, which is a new minute text while Timer1 is still active.
        clock->advance(65);
        controller->Clock.tick();
        QCOMPARE(minuteChanges.count(), 3);
        // Waiting here runs the event loop, which lets the timer's real interval pass. Moving the
        // test clock does not make it fire.
        QTRY_VERIFY_WITH_TIMEOUT(!controller->Timer1.isActive(), 3000);
        QVERIFY(sinceArmed.elapsed() < 1500);
    }

    void aLongGapAsksTheMainWindowForTheMissedCheckAgain()
    {
        UiFixture fx;
        Project1 project;
        const auto clock = startHandClocked(project);
        QVERIFY(clock);
        TForm3* controller = project.windows.Form3;
        project.windows.Form4->Timer1.stop(); // as after the check at start-up
        clock->set(QDateTime(QDate(2026, 12, 22), QTime(9, 4, 58)));
        // The first tick gives the moment from which the next one measures its gap.
        controller->Clock.tick();
        // To 09:09:58. The late tick must leave Form4's timer stopped, while the eight hours below
        // must start it.
        clock->advance(5 * 60); // a short suspend: fired late, no check
        controller->Clock.tick();
        QVERIFY(!project.windows.Form4->Timer1.isActive());
        clock->advance(8 * 3600); // a night of suspend
        controller->Clock.tick();
        QVERIFY(project.windows.Form4->Timer1.isActive());
    }

    void midnightChangesDateAndMinuteInOneTickDateFirst()
    {
        ClockTexts texts(programClock());
        auto clock = std::make_shared<ScopedClock>();
        // Fixed formats keep the expected texts independent of the locale the test runs in.
        texts.setFormats(german());
        clock->set(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
        // This tick comes before the connections, so the list below records only what midnight
        // changes.
        texts.tick();

        QStringList order;
        // Three different signals write into one list, so the list shows the order in which they
        // are emitted, whatever the order of connecting.
        connect(&texts.Edit2, &TextField::changed, this, [&](const QString& t) { order << "date " + t; });
        connect(&texts, &ClockTexts::clockLine, this, [&](const QString& t) { order << "line " + t; });
        connect(&texts.Edit3, &TextField::changed, this, [&](const QString& t) { order << "minute " + t; });
        clock->set(QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0)));
        texts.tick();
        // The minute comes last, so whoever reacts to it already finds the new date in Edit2. The
        // other way round, 00:00 would be paired with the old day.
        QCOMPARE(order, QStringList({"date 01.01.2027", "line 00:00:00,  01.01.2027", "minute 00:00"}));

        // A clock set back is a different minute text too; the dispatcher's rows decide what fires.
        order.clear();
        clock->set(QDateTime(QDate(2026, 12, 31), QTime(23, 58, 10)));
        texts.tick();
        QVERIFY(order.contains("minute 23:58"));
    }

    // The clock a test sets is the one every reader of the time of day reads: the clock line, the list's
    // never-due note, the wizard's calendar, kelvory-ctl's "now" and its calendar's stamp, and the dispatcher's
    // lateness check all stand at it, and all move with it. The moments are years away from any real one.
    void oneTestClockDrivesEveryReader()
    {
        UiFixture fx;
        // The date cannot be read as one, so this row never comes due and keeps its note through
        // both moments.
        fx.sql("INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT) VALUES ('someday', 'soon', '09:30', "
               "'Only Alarm')");
        Project1 project;
        const auto clock = startHandClocked(project);
        QVERIFY(clock);
        TForm3* controller = project.windows.Form3;
        TForm4* main = project.windows.Form4;
        main->Timer1.stop(); // no missed-events check in between
        project.windows.alert->setFadeInterval(0);
        const TimeFormats listFormats = TimeFormats::fromEnvironment(); // the list's, taken at the start
        // Runs the tool inside this process, where the test clock applies to it as well. An error
        // comes back as text, so a failed comparison shows the reason.
        const auto ctl = [](const QStringList& args) {
            ctl::Context context;
            context.formats = german();
            ctl::Output output;
            const int exit = ctl::run(QStringList{"--own-formats"} + args, context, &output);
            return exit == ctl::Done ? output.out : "failed: " + output.err;
        };
        // Finds the row by its subject, since its position may change when other rows are added.
        // The fallback text makes a lost row fail with a clear message.
        const auto someday = [main] {
            EventListModel* model = main->model();
            for (int row = 0; row < model->rowCount(); ++row)
                if (model->data(model->index(row, EventListModel::Subject)).toString() == "someday")
                    return model->dueProblem(row);
            return QStringLiteral("no row");
        };
        // Takes the seconds off: 09:35:20 becomes 09:35:00.
        const auto wholeMinute = [](const QDateTime& t) { return t.addSecs(-t.time().second()); };
        QSignalSpy gaps(controller, &TForm3::longGap);

        struct Moment
        {
            QDateTime at;
            bool runLate; ///< the dispatch run comes later than the grace allows
        };
        // At the first moment tea is due at 09:35 and the run comes in time; at the second it is
        // due at 19:10 and the run comes too late.
        for (const Moment& m : {Moment{QDateTime(QDate(2031, 2, 17), QTime(9, 5, 20)), false},
                                Moment{QDateTime(QDate(2034, 8, 3), QTime(18, 40, 5)), true}}) {
            const QDateTime due = m.at.addSecs(30 * 60);
            // One date text serves for both now and the due time, because neither moment crosses
            // midnight within 30 minutes.
            const QString day = m.at.toString("dd.MM.yyyy");
            const QString minute = due.toString("HH:mm");
            clock->set(m.at);
            controller->Clock.tick();
            // Called directly, so the test need not wait for the timer that the tick has just
            // armed.
            controller->Timer1Timer(); // nothing due this minute
            // A jump of years between ticks is a long gap and can start this timer, as the test
            // above shows.
            main->Timer1.stop();
            QCOMPARE(main->Label2->text(), m.at.toString("HH:mm:ss,  ") + day);

            const QString added = ctl({"add", "tea", "--at", "+30m"});
            QVERIFY2(added.endsWith(QString(": fires %1 %2 (%3, in 30 min)\n")
                                        .arg(day, minute, wholeMinute(due).toString("yyyy-MM-dd HH:mm"))),
                     qPrintable(added));
            QVERIFY(column(fx, "COMPLETIONDATE").endsWith(day));
            QVERIFY(column(fx, "TIME").endsWith(minute));
            QCOMPARE(ctl({"export", "-o", fx.path("tea.ics")}), "exported 1 events to " + fx.path("tea.ics") + "\n");
            QFile exported(fx.path("tea.ics"));
            QVERIFY(exported.open(QIODevice::ReadOnly));
            // The stamp is written in UTC and holds the moment of the export, not the time of the
            // event.
            QVERIFY(exported.readAll().contains("DTSTAMP:" + m.at.toUTC().toString("yyyyMMdd'T'HHmmss'Z'").toUtf8()));

            project.windows.refresh->wrote();
            const QString problem = someday();
            // The note quotes the clock's date in the formats the list took at the start, which
            // may differ from the German ones given to the tool.
            QVERIFY2(problem.contains('"' + TimeTexts::dateText(m.at.date(), listFormats) + '"'), qPrintable(problem));

            DatePicker* picker = project.windows.wizard().DBPlannerDatePicker1;
            // With no date in the field, the day that the calendar selects can only come from the
            // clock.
            QVERIFY(picker->text().isEmpty());
            picker->showPopup();
            QCOMPARE(picker->calendar()->selectedDate(), m.at.date());
            picker->hidePopup();

            // The tea row's minute, ticked; the run comes at once or eleven minutes on.
            clock->set(wholeMinute(due).addSecs(1));
            controller->Clock.tick();
            main->Timer1.stop();
            const int gapsBefore = int(gaps.count());
            // The alert window keeps its earlier messages, so the checks compare with this copy
            // plus at most one new line.
            const QStringList alerts = project.windows.alert->messages();
            if (m.runLate)
                clock->advance(11 * 60);
            controller->Timer1Timer();
            main->Timer1.stop();
            if (m.runLate) {
                // A late run shows no alert and leaves the row in the store, but it reports the
                // gap once.
                QCOMPARE(project.windows.alert->messages(), alerts);
                QCOMPARE(int(gaps.count()), gapsBefore + 1);
                QVERIFY(column(fx, "SUBJECT").contains("tea"));
            } else {
                QCOMPARE(project.windows.alert->messages(),
                         alerts + QStringList{"Subject: tea Event: Only Alarm Time: " + minute + "," + day});
                QCOMPARE(int(gaps.count()), gapsBefore);
                // A fired row leaves the store, so the next moment adds its tea to a store without
                // one.
                QVERIFY(!column(fx, "SUBJECT").contains("tea"));
            }
        }
    }

    void theRealClockRunsInTheUsersLocale_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8");
        QTest::newRow("en_US") << QByteArray("en_US.UTF-8");
        QTest::newRow("ko_KR") << QByteArray("ko_KR.UTF-8");
        QTest::newRow("tr_TR") << QByteArray("tr_TR.UTF-8");
    }

    void theRealClockRunsInTheUsersLocale()
    {
        QFETCH(QByteArray, locale);
        const QByteArray saved = qgetenv("LC_ALL");
        // LC_ALL overrides the other locale variables. It is changed only while the formats are
        // read; a variable that was unset comes back empty, which the C library treats as unset.
        qputenv("LC_ALL", locale);
        ClockTexts texts(programClock()); // reads the formats of the environment's locale
        qputenv("LC_ALL", saved);

        auto printed = [&] {
            QProcess date;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // The test's own environment is already restored here, so the child process has to be
            // given the locale itself.
            env.insert("LC_ALL", QString::fromLatin1(locale));
            date.setProcessEnvironment(env);
            date.start("date", {"+%x|%X"});
            date.waitForFinished();
            return QString::fromUtf8(date.readAllStandardOutput()).trimmed();
        };
        // Retry across a second boundary between the two readings.
        for (int attempt = 0; attempt < 3; ++attempt) {
            const QString before = printed();
            texts.tick();
            const QString after = printed();
            // Only equal readings before and after the tick prove that it fell in the same second.
            // Otherwise both sides could be right and still differ.
            if (before != after)
                continue;
            QCOMPARE(texts.Edit2.text() + "|" + texts.Edit1.text(), before);
            const QTime shown = TimeTexts::readTime(texts.Edit1.text(), texts.formats());
            // The minute text must be what comes from reading the shown time back and writing it
            // without seconds, whatever the locale's format.
            QCOMPARE(texts.Edit3.text(), TimeTexts::minuteText(shown, texts.formats()));
            return;
        }
        QFAIL("the clock and date never agreed");
    }

    void theClockTimerWritesTheClockLine()
    {
        UiFixture fx;
        Project1 project;
        QCOMPARE(startAsUsers(project), Project1::Outcome::Running);
        QLabel* line = project.windows.Form4->Label2;
        // Here the program's own timer has to tick; the test only waits.
        QTRY_VERIFY_WITH_TIMEOUT(line->text() != QStringLiteral("Loading..."), 3000);
        QVERIFY(line->text().contains(QStringLiteral(",  ")));
        QVERIFY(line->width() > 49);
        QVERIFY(project.windows.Form3->Clock.Edit3.text() != QStringLiteral("Edit3"));
    }

    void theClockLineIsAsWideAsItsTextAndStaysOnThePanel()
    {
        UiFixture fx;
        Project1 project;
        QCOMPARE(startAsUsers(project), Project1::Outcome::Running);
        project.windows.Form1->Timer1.stop(); // the lines below are the only ones written
        TForm4* main = project.windows.Form4;
        QLabel* label = main->Label2;
        // One line after the other, as the ticks write them: a digit or several, another length, a long format.
        const QStringList lines = {
            "09:04:58,  22.12.2026",
            "09:04:59,  22.12.2026",
            "09:05:00,  22.12.2026",
            "11:11:11,  11.11.2011",
            "9:05:01 AM,  12/22/2026",
            "Mittwoch, 23. Dezember 2026 09:05:02",
            "Mittwoch, 23. Dezember 2026 09:05:03",
            "Mittwoch, 23. Dezember 2026 11:11:11",
            "09:05:04,  22.12.2026",
        };
        for (const QString& text : lines) {
            main->setClockLine(text);
            QCOMPARE(label->text(), text);
            // A label of its own, measured afresh.
            QLabel measured(text);
            // The size hint depends on the font, so the fresh label needs the one the real label
            // uses.
            measured.setFont(label->font());
            measured.setTextFormat(Qt::PlainText);
            QCOMPARE(label->size(), measured.sizeHint());
            // The label starts at x 333 until its text would pass 456, and then moves left. A
            // width of 100 stays at 333; a width of 200 starts at 256 and ends at the limit.
            QCOMPARE(label->pos(), QPoint(std::min(333, 456 - label->width()), 267));
        }
    }
};

QTEST_MAIN(ClockTest)
#include "ClockTest.moc"
