// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "UiFixture.h"

#include "app/Project1.h"
#include "host/Unit1.h"
#include "scheduler/Unit3.h"
#include "store/Connection.h"
#include "store/Cursor.h"
#include "ui/EventListModel.h"
#include "ui/Unit4.h"

#include <QBrush>
#include <QTableView>
#include <QTest>

using namespace kelvory;
using namespace kelvory::test;

namespace {

// Checks that the event list marks rows whose stored day or minute is not spelled as the clock
// would write it, so that the two texts can never match. The first three tests write a row by SQL,
// open a Cursor on a connected Connection and question an EventListModel built on it with chosen
// TimeFormats. The last one starts the whole program and looks at painted pixels. In each test the
// rows are written before the cursor opens or the program starts.
QString quoted(const QString& text)
{
    // Doubling a single quote is how SQL writes one inside a literal: it's becomes 'it''s'. The
    // copy is needed because replace() changes the string it is called on, and text is const.
    return "'" + QString(text).replace("'", "''") + "'";
}

void insert(const UiFixture& fx, const QString& subject, const QString& date, const QString& time)
{
    // The three texts go in through one arg() call, which fills all the places in a single pass.
    // Chained calls would search texts already inserted, so a subject holding %2 would be filled
    // in again.
    fx.sql(QStringLiteral("INSERT INTO QRD (SUBJECT, EVENT, COMPLETIONDATE, TIME) VALUES (%1, 'Only Alarm', %2, %3)")
               .arg(quoted(subject), quoted(date), quoted(time)));
}

} // namespace

class EventListMarkTest : public QObject
{
    Q_OBJECT

  private slots:
    void marksARowTheClockNeverMatches_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("reason"); ///< the reason, or a part of it; empty: not marked

        const QString minute = QStringLiteral("Never falls due: the minute \"%1\" is not written as the clock "
                                              "writes it (\"%2\").");
        QTest::newRow("de: the clock's texts") << QByteArray("de_DE.UTF-8") << "24.12.2026"
                                               << "08:39"
                                               << "";
        // 8:39 and 08:39 name the same minute, yet the row counts as never due: the spelling
        // decides, not the time it stands for. The message must quote the stored text first and
        // the clock's second.
        QTest::newRow("de: one-digit hour") << QByteArray("de_DE.UTF-8") << "24.12.2026"
                                            << "8:39" << minute.arg("8:39", "08:39");
        QTest::newRow("de: with seconds") << QByteArray("de_DE.UTF-8") << "24.12.2026"
                                          << "08:39:00" << minute.arg("08:39:00", "08:39");
        QTest::newRow("de: two-digit year")
            << QByteArray("de_DE.UTF-8") << "24.12.26"
            << "08:39"
            << "Never falls due: the day \"24.12.26\" is not written as the clock writes it (\"24.12.2026\").";
        QTest::newRow("de: one-digit day")
            << QByteArray("de_DE.UTF-8") << "4.12.2026"
            << "08:39"
            << "Never falls due: the day \"4.12.2026\" is not written as the clock writes it (\"04.12.2026\").";
        QTest::newRow("de: an ISO date") << QByteArray("de_DE.UTF-8") << "2026-12-24"
                                         << "08:39"
                                         << "the day \"2026-12-24\" does not read as a date";
        // Day and minute are both unusable here, and the expected part is the day's reason. It
        // stops before the sample day, so the test does not fix which day the message shows as its
        // example.
        QTest::newRow("de: both wrong") << QByteArray("de_DE.UTF-8") << "12/24/2026"
                                        << "soon"
                                        << "does not read as a date (the clock writes days like";
        QTest::newRow("de: no minute") << QByteArray("de_DE.UTF-8") << "24.12.2026"
                                       << ""
                                       << "Never falls due: it has no due minute.";
        QTest::newRow("en: the clock's texts") << QByteArray("en_US.UTF-8") << "12/24/2026"
                                               << "08:39 PM"
                                               << "";
        // 20:39 is understood as a time, since the message can offer 08:39 PM for it, but a
        // 24-hour text does not equal what a 12-hour clock writes.
        QTest::newRow("en: no marker") << QByteArray("en_US.UTF-8") << "12/24/2026"
                                       << "20:39" << minute.arg("20:39", "08:39 PM");
        QTest::newRow("en: a German date") << QByteArray("en_US.UTF-8") << "24.12.2026"
                                           << "08:39 PM"
                                           << "the day \"24.12.2026\" does not read";
        QTest::newRow("ko: the clock's texts")
            << QByteArray("ko_KR.UTF-8") << QStringLiteral("2026년 12월 24일") << QStringLiteral("08시 39분") << "";
        QTest::newRow("ko: HH:MM") << QByteArray("ko_KR.UTF-8") << QStringLiteral("2026년 12월 24일") << "08:39"
                                   << minute.arg("08:39", QStringLiteral("08시 39분"));
    }

    void marksARowTheClockNeverMatches()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, reason);
        TimeFormats formats;
        // A locale that cannot be read fails the test instead of skipping it, so the machine
        // running the tests needs the German, US English and Korean UTF-8 locales.
        QVERIFY2(TimeFormats::fromLocale(locale, &formats), locale + " is not installed");

        UiFixture fx;
        insert(fx, "row", date, time);
        Connection connection;
        connection.setConnected(true);
        Cursor cursor(connection);
        cursor.Open();
        EventListModel model(cursor, formats, programClock());
        QCOMPARE(model.rowCount(), 1);

        const QString problem = model.dueProblem(0);
        const QModelIndex timeCell = model.index(0, EventListModel::Time);
        const QModelIndex subjectCell = model.index(0, EventListModel::Subject);
        // An unmarked row has no background of its own, black text and no hint on its time. The
        // subject cell keeps a hint even then, its own text, which is why the two cells are
        // checked apart.
        if (reason.isEmpty()) {
            QCOMPARE(problem, QString());
            QVERIFY(!model.data(timeCell, Qt::BackgroundRole).isValid());
            QCOMPARE(model.data(timeCell, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
            QVERIFY(!model.data(timeCell, Qt::ToolTipRole).isValid());
            QCOMPARE(model.data(subjectCell, Qt::ToolTipRole).toString(), QStringLiteral("row"));
            return;
        }
        QVERIFY2(problem.contains(reason), qPrintable(problem));
        QVERIFY(problem.startsWith(QStringLiteral("Never falls due: ")));
        // The mark covers the whole row: each column must return both colours, including those
        // that show no day or minute.
        for (int c = 0; c < EventListModel::ColumnCount; ++c) {
            const QModelIndex cell = model.index(0, c);
            QCOMPARE(model.data(cell, Qt::BackgroundRole).value<QBrush>().color(),
                     EventListModel::neverDueBackground());
            QCOMPARE(model.data(cell, Qt::ForegroundRole).value<QBrush>().color(),
                     EventListModel::neverDueForeground());
        }
        QCOMPARE(model.data(timeCell, Qt::ToolTipRole).toString(), problem);
        QCOMPARE(model.data(subjectCell, Qt::ToolTipRole).toString(), "row\n" + problem);
        // The stored texts are shown as they are.
        QCOMPARE(model.data(timeCell).toString(), time);
    }

    void refusedRowsThatNeverFallDueKeepTheirStrikeOut()
    {
        TimeFormats formats;
        QVERIFY(TimeFormats::fromLocale("de_DE.UTF-8", &formats));
        UiFixture fx;
        // COMPLETE is TRUE and the minute lacks its leading zero, so the row is refused and never
        // due at once. Neither sign may replace the other: the font stays struck out while the
        // colour is that of the mark.
        fx.sql("INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, COMPLETE) VALUES ('r', '24.12.2026', '8:39', 'TRUE')");
        Connection connection;
        connection.setConnected(true);
        Cursor cursor(connection);
        cursor.Open();
        EventListModel model(cursor, formats, programClock());
        const QModelIndex cell = model.index(0, EventListModel::Subject);
        QVERIFY(model.data(cell, Qt::FontRole).value<QFont>().strikeOut());
        QCOMPARE(model.data(cell, Qt::ForegroundRole).value<QBrush>().color(), EventListModel::neverDueForeground());
    }

    void aRowBeingEditedIsCheckedWithItsNewTexts()
    {
        TimeFormats formats;
        QVERIFY(TimeFormats::fromLocale("de_DE.UTF-8", &formats));
        UiFixture fx;
        insert(fx, "e", "24.12.2026", "08:39");
        Connection connection;
        connection.setConnected(true);
        Cursor cursor(connection);
        cursor.Open();
        EventListModel model(cursor, formats, programClock());
        QCOMPARE(model.dueProblem(0), QString());
        // Between Edit() and Post() the new minute is still pending in the cursor. The model has
        // to judge that pending text and give the same answer once it is posted.
        cursor.Edit();
        cursor.setFieldText(QStringLiteral("TIME"), QStringLiteral("8:39"));
        QVERIFY(model.dueProblem(0).contains(QStringLiteral("\"8:39\"")));
        cursor.Post();
        QVERIFY(model.dueProblem(0).contains(QStringLiteral("\"8:39\"")));
    }

    void theMainListDrawsTheMarkWithTheClockFormats()
    {
        // No TimeFormats is handed over in this test, so the locale has to be in the environment
        // before the program starts.
        qputenv("LC_ALL", "de_DE.UTF-8");
        UiFixture fx;
        insert(fx, "good", "24.12.2026", "08:39");
        insert(fx, "bad", "24.12.2026", "8:39");
        Project1 project;
        QCOMPARE(startAsUsers(project), Project1::Outcome::Running);
        project.windows.Form4->Timer1.stop();
        project.windows.Form1->Timer1.stop();
        QTableView* view = project.windows.Form4->DBTodoList1;
        EventListModel* model = project.windows.Form4->model();
        QCOMPARE(model->dueProblem(0), QString());
        QCOMPARE(model->dueProblem(1), QStringLiteral("Never falls due: the minute \"8:39\" is not written as the "
                                                      "clock writes it (\"08:39\")."));
        // A selected row is painted in the highlight colour, which would hide the background being
        // sampled.
        view->clearSelection();
        const QImage shot = view->viewport()->grab().toImage();
        const auto background = [&](int row) {
            const QRect cell = view->visualRect(model->index(row, EventListModel::Time));
            return shot.pixelColor(cell.topLeft() + QPoint(1, 1) * shot.devicePixelRatio());
        };
        QCOMPARE(background(1), EventListModel::neverDueBackground());
        // The correctly written row is sampled too; otherwise a list that painted every row in the
        // mark's colour would pass.
        QVERIFY(background(0) != EventListModel::neverDueBackground());
    }
};

// The test class is declared in this source file, so the moc output for its Q_OBJECT has to be
// included after it.
QTEST_MAIN(EventListMarkTest)
#include "EventListMarkTest.moc"
