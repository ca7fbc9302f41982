// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "UiFixture.h"

#include "app/Project1.h"
#include "host/Unit1.h"
#include "scheduler/Unit3.h"
#include "store/EventRecord.h"
#include "ui/AlertWindow.h"

#include <QAbstractButton>
#include <QTest>

#include <sqlite3.h>

using namespace kelvory;
using namespace kelvory::test;

namespace {

/// Every row of the file: the named columns joined with "|" (NULL as empty), in rowid order.
QStringList rows(const QString& file, const QString& columns)
{
    // Opens the file on a connection of its own, so the result is what the program has really
    // written and not what it holds in memory.
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(file).constData(), &db);
    sqlite3_stmt* stmt = nullptr;
    QStringList cells;
    // In SQL, joining anything with NULL gives NULL, so without coalesce one empty column would
    // lose the whole row.
    for (const QString& column : columns.split(u','))
        cells << QStringLiteral("coalesce(%1, '')").arg(column);
    // "SUBJECT,TIME" becomes SELECT coalesce(SUBJECT, '') || '|' || coalesce(TIME, '') and gives
    // rows such as "stand-up|09:05". The names go into the statement unquoted, so pass plain
    // column names without spaces.
    const QByteArray text =
        ("SELECT " + cells.join(QStringLiteral(" || '|' || ")) + " FROM QRD ORDER BY rowid").toUtf8();
    sqlite3_prepare_v2(db, text.constData(), -1, &stmt, nullptr);
    QStringList out;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    // The statement has to be finalized first, because sqlite3_close() refuses to close a
    // connection that still has one open.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

} // namespace

class SnoozeTest : public QObject
{
    Q_OBJECT

  private slots:
    // When its minute has run, a once-row is gone, while a daily row has moved on by a day to
    // 23.12.2026 with its time unchanged.
    void snoozeWritesAOnceRowThatFiresAtItsMinute_data()
    {
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QStringList>("before"); // the fired row after its run, before the snooze
        QTest::newRow("once row") << "" << QStringList{};
        QTest::newRow("repeating row") << "daily" << QStringList{"stand-up|23.12.2026|09:05|daily"};
    }

    void snoozeWritesAOnceRowThatFiresAtItsMinute()
    {
        QFETCH(QString, repeat);
        QFETCH(QStringList, before);
        UiFixture fx;
        // Place, priority and notes are filled in so that the snooze row can be checked for
        // carrying them over.
        fx.sql(QStringLiteral("INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT, EVENTPATH, SOUNDPATH, PRIORITY, "
                              "NOTES, REPEAT) VALUES ('stand-up', '22.12.2026', '09:05', 'Only Alarm', 'room 4', "
                              "'', '3', 'bring notes', '%1')")
                   .arg(repeat));
        Project1 project;
        const auto clock = startHandClocked(project);
        QVERIFY(clock);
        TForm3* controller = project.windows.Form3;
        project.windows.alert->setFadeInterval(0);

        clock->set(QDateTime(QDate(2026, 12, 22), QTime(9, 5, 1)));
        controller->Clock.tick();
        controller->Timer1Timer();
        QCOMPARE(project.windows.alert->messages(),
                 QStringList{"Subject: stand-up Event: Only Alarm Time: 09:05,22.12.2026"});
        // The row has been dealt with before the user answers, so the snooze cannot simply move it
        // and has to write one of its own.
        QCOMPARE(rows(fx.path("qrd.mdb"), "SUBJECT,COMPLETIONDATE,TIME,REPEAT"), before);

        // Answered 20 seconds into the minute: five minutes on is 09:10:20, and the row gets
        // 09:10.
        clock->set(QDateTime(QDate(2026, 12, 22), QTime(9, 5, 20)));
        auto* snooze = project.windows.alert->findChild<QAbstractButton*>(QStringLiteral("snoozeButton"));
        QVERIFY(snooze && snooze->isEnabled());
        // A real click on the button, with no length chosen, gives five minutes.
        QTest::mouseClick(snooze, Qt::LeftButton);
        QVERIFY(project.windows.alert->messages().isEmpty());
        // A once-row at +5 minutes with the event's texts; a repeating row's series stays as it stands.
        QCOMPARE(rows(fx.path("qrd.mdb"), "SUBJECT,COMPLETIONDATE,TIME,EVENT,EVENTPATH,PRIORITY,NOTES,REPEAT"),
                 QStringList(before.isEmpty() ? QStringList{}
                                              : QStringList{"stand-up|23.12.2026|09:05|Only Alarm|room 4|3|"
                                                            "bring notes|daily"})
                     << "stand-up|22.12.2026|09:10|Only Alarm|room 4|3|bring notes|");
        // The list shows it at once.
        QCOMPARE(project.windows.Form1->ADOTable1.visibleCount(), before.size() + 1);

        // The snooze row comes due in its turn. Its message names its own time, 09:10, and not the
        // 09:05 of the first alarm.
        clock->set(QDateTime(QDate(2026, 12, 22), QTime(9, 10, 1)));
        controller->Clock.tick();
        controller->Timer1Timer();
        QCOMPARE(project.windows.alert->messages(),
                 QStringList{"Subject: stand-up Event: Only Alarm Time: 09:10,22.12.2026"});
        // The snooze row went when it fired, as once-rows do, so the table is back to what it was
        // before the snooze.
        QCOMPARE(rows(fx.path("qrd.mdb"), "SUBJECT,COMPLETIONDATE,TIME,REPEAT"), before);
    }

    // The report is handed to the controller directly, so neither a row nor a hand-set clock is
    // needed. It tells of occurrences that are past, and there is no single event in it to put
    // off.
    void missedOccurrencesAreToldWithoutSnooze()
    {
        UiFixture fx;
        Project1 project;
        QCOMPARE(startAsUsers(project), Project1::Outcome::Running);
        TForm3* controller = project.windows.Form3;
        project.windows.alert->setFadeInterval(0);
        const QString text = QStringLiteral("Subject: backup Event: Run Program Time: 09:05,08.12.2026; "
                                            "09:05,15.12.2026 missed while Kelvory was not running");
        controller->reportMissed(text);
        QCOMPARE(project.windows.alert->messages(), QStringList{text});
        QVERIFY(project.windows.alert->isOnScreen());
        auto* snooze = project.windows.alert->findChild<QAbstractButton*>(QStringLiteral("snoozeButton"));
        QVERIFY(!snooze->isEnabled());
        // Calls the snooze past the disabled button. It must leave the message standing, so the
        // refusal cannot rest on the button alone.
        project.windows.alert->snoozeShown(5);
        QCOMPARE(project.windows.alert->messages(), QStringList{text});
    }
};

QTEST_MAIN(SnoozeTest)
#include "SnoozeTest.moc"
