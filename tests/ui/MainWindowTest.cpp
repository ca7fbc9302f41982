// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "UiFixture.h"

#include "app/Project1.h"
#include "core/Clock.h"
#include "events/TimeTexts.h"
#include "host/Artwork.h"
#include "host/MessageBox.h"
#include "host/Unit1.h"
#include "platform/ShellOpen.h"
#include "scheduler/Unit3.h"
#include "store/StoreOps.h"
#include "store/StoreRefresh.h"
#include "ui/AlertWindow.h"
#include "ui/ClockPicker.h"
#include "ui/EventListModel.h"
#include "ui/Unit2.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <sqlite3.h>

using namespace kelvory;
using namespace kelvory::test;

namespace {

// Drives the main window of a started program and checks the list, its buttons, menus, keys, tray
// icon and hints against the table. A test makes a UiFixture, then a Started, which writes rows,
// starts the program and stops its timers; from there it clicks or types and reads the result from
// the widgets and, through column(), from the store. Outside changes are played by SQL sent
// through the fixture, and they reach the list when the cursors are refreshed. The locale and
// config folder in the environment and the MessageBox hook are shared by the whole process, so
// tests that change them put them back.
class RecordingShell : public ShellOpen
{
  public:
    // The list stays the caller's and has to be alive whenever open() is called, because just its
    // address is kept.
    explicit RecordingShell(QStringList* opened) : m_opened(opened) {}
    // Nothing is launched: the text is noted and success is reported, so the unnamed failure
    // argument goes unused.
    bool open(const QString& text, Failed) override
    {
        *m_opened << text;
        return true;
    }

  private:
    QStringList* m_opened;
};

/// A started program on a table of rows (subject, date, complete).
// Five events A to E on one day, in that order.
QList<QStringList> fiveRows()
{
    // Each entry is subject, day and COMPLETE, the order Started expects. The empty third text is
    // stored as an empty string, not as NULL, and the minute 09:05 comes from Started's own
    // INSERT.
    QList<QStringList> rows;
    for (const char* subject : {"A", "B", "C", "D", "E"})
        rows.append({QString::fromLatin1(subject), QStringLiteral("22.12.2026"), QString()});
    return rows;
}

// The fixture is made before this object in each test, so the program is torn down while its store
// still exists. Rows passed in are written before the start and are in the list from the
// beginning; rows written later show up once the cursors are read again. The two pointers lead
// into project and are not owned.
struct Started
{
    explicit Started(UiFixture& fx, const QList<QStringList>& rows)
    {
        // The word NULL as third text becomes a real SQL NULL, while other texts are quoted: TRUE
        // gives 'TRUE' and an empty text gives ''. Subjects and days are put between quotes as
        // they are, so they must not contain a single quote.
        for (const QStringList& r : rows)
            fx.sql(QStringLiteral("INSERT INTO QRD (SUBJECT, EVENT, TIME, COMPLETIONDATE, COMPLETE) VALUES "
                                  "('%1', 'Only Alarm', '09:05', '%2', %3)")
                       .arg(r[0], r[1], r[2] == "NULL" ? "NULL" : "'" + r[2] + "'"));
        // A test macro would merely return from this constructor and let the test carry on with
        // null pointers. qFatal ends the whole run instead.
        if (startAsUsers(project) != Project1::Outcome::Running)
            qFatal("the program did not start");
        w = project.windows.Form4;
        // This is the cursor behind the list. The controller has a second one on the same table,
        // Form3's ADOTable1, and tests that imitate a dispatch move and delete through that one.
        list = &project.windows.Form1->ADOTable1;
        w->Timer1.stop();
        project.windows.Form1->Timer1.stop(); // no clock or dispatch in these tests
    }
    Project1 project;
    TForm4* w = nullptr;
    Cursor* list = nullptr;
    QString cell(int row, int col) const { return w->model()->data(w->model()->index(row, col)).toString(); }
    // When the model gives no font for a row, the empty QVariant converts to a default QFont,
    // which is not struck out, so the answer is false.
    bool struckOut(int row) const
    {
        return w->model()
            ->data(w->model()->index(row, EventListModel::Subject), Qt::FontRole)
            .value<QFont>()
            .strikeOut();
    }
};

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test runs this once before the first test. The days written as 22.12.2026 below rely on
    // German formats, so a test that switches the locale has to switch it back.
    void initTestCase() { qputenv("LC_ALL", "de_DE.UTF-8"); }

    void showsTheColumnsOfEveryRecord()
    {
        UiFixture fx;
        // The four rows pair different COMPLETE values with different kinds of day: a normal day,
        // day zero, an empty text and one that is no date. TRUE and True both strike the row out;
        // FALSE and a real NULL do not.
        Started s(fx, {{"A", "22.12.2026", "FALSE"},
                       {"B", "30.12.1899", "TRUE"},
                       {"C", "", "NULL"},
                       {"D", "not a date", "True"}});
        QCOMPARE(s.w->model()->rowCount(), 4);
        QCOMPARE(s.w->windowTitle(), QStringLiteral("Main"));
        QCOMPARE(s.w->size(), QSize(472, 290));
        QStringList headers;
        for (int c = 0; c < EventListModel::ColumnCount; ++c)
            headers << s.w->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, QStringList({"", "Subject", "Event", "Time", "Date", ""}));
        // Five of the six columns have a set width. They add up to 21 + 160 + 85 + 40 + 80 = 386
        // of the list's 450 pixels, and the last column is left out of the check.
        const int widths[] = {21, 160, 85, 40, 80};
        for (int c = 0; c < 5; ++c)
            QCOMPARE(s.w->DBTodoList1->columnWidth(c), widths[c]);
        QCOMPARE(s.w->DBTodoList1->geometry(), QRect(13, 39, 450, 221));

        QCOMPARE(s.cell(0, EventListModel::Subject), QStringLiteral("A"));
        QCOMPARE(s.cell(0, EventListModel::Event), QStringLiteral("Only Alarm"));
        QCOMPARE(s.cell(0, EventListModel::Time), QStringLiteral("09:05"));
        QCOMPARE(s.cell(0, EventListModel::Date), QStringLiteral("22.12.2026"));
        QCOMPARE(s.cell(1, EventListModel::Date), QStringLiteral("None"));
        QCOMPARE(s.cell(2, EventListModel::Date), QString()); // "an unreadable date shows as stored"
        QCOMPARE(s.cell(3, EventListModel::Date), QStringLiteral("not a date"));
        QVERIFY(!s.struckOut(0));
        QVERIFY(s.struckOut(1));
        QVERIFY(!s.struckOut(2));
        QVERIFY(s.struckOut(3)); // "True reads as complete"
        QVERIFY(!s.w->model()->flags(s.w->model()->index(0, 1)).testFlag(Qt::ItemIsEditable));
        QVERIFY(!s.w->DBTodoList1->isSortingEnabled());
    }

    void aRepeatingRowShowsItsGlyphAndRule()
    {
        UiFixture fx;
        // These rows need REPEAT, which the INSERT in Started does not set, so they are written
        // here and Started gets an empty list. The row numbers used below are the positions in
        // this statement, counted from 0.
        fx.sql(QStringLiteral(
            "INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, REPEAT) VALUES "
            "('stand-up', '22.12.2026', '09:05', 'weekdays'), ('once', '22.12.2026', '09:05', ''), "
            "('rent', '28.02.2027', '09:05', 'monthly:31'), ('odd', '22.12.2026', '09:05', 'hourly'), "
            "('dentist', '23.12.2026', '09:05', 'FREQ=WEEKLY;UNTIL=20270331T235959;INTERVAL=2;BYDAY=MO,WE'),"
            "('review', '25.12.2026', '09:05', 'FREQ=MONTHLY;BYDAY=-1FR'),"
            "('pills', '22.12.2026', '09:05', 'FREQ=DAILY;COUNT=10'),"
            "('tick', '22.12.2026', '09:05', 'FREQ=SECONDLY')"));
        Started s(fx, {});
        auto* model = s.w->model();
        // The hint and the bell both belong to the Handle column, the one without a header text,
        // and are asked for by role.
        auto tip = [&](int row) { return model->data(model->index(row, EventListModel::Handle), Qt::ToolTipRole); };
        auto glyph = [&](int row) {
            return model->data(model->index(row, EventListModel::Handle), Qt::DecorationRole)
                .value<QPixmap>()
                .toImage();
        };
        QCOMPARE(tip(0).toString(), QStringLiteral("Weekdays"));
        // An empty REPEAT and an unknown word such as "hourly" look alike: plain bell, no hint.
        // Row 7 differs: its text is recognised as a rule, so although it also gets the plain
        // bell, its hint says that the rule is not followed.
        QVERIFY(!tip(1).isValid());
        QCOMPARE(tip(2).toString(), QStringLiteral("Monthly"));
        QVERIFY(!tip(3).isValid()); // no rule this program knows: it fires once
        QCOMPARE(glyph(1), Artwork::bellPixmap().toImage());
        QCOMPARE(glyph(3), Artwork::bellPixmap().toImage());
        QCOMPARE(glyph(0), Artwork::repeatingBellPixmap().toImage());
        // Two null images compare equal, so the three comparisons above could hold with no picture
        // at all. Asking that the two bells differ rules that out.
        QVERIFY(glyph(0) != glyph(1));
        // A rule says itself in the words the wizard shows; one the program does not follow says it fires once.
        QCOMPARE(tip(4).toString(), QStringLiteral("Every 2 weeks on Monday and Wednesday, until 31.03.2027"));
        QCOMPARE(glyph(4), Artwork::repeatingBellPixmap().toImage());
        QCOMPARE(tip(5).toString(), QStringLiteral("Every month on the last Friday"));
        QCOMPARE(tip(6).toString(), QStringLiteral("Daily, 10 times"));
        QCOMPARE(tip(7).toString(), QStringLiteral("Once: Kelvory does not follow the rule \"Every second\""));
        QCOMPARE(glyph(7), Artwork::bellPixmap().toImage());
    }

    void skipNextMovesASeriesToTheOccurrenceAfter_data()
    {
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("movedTo");  // COMPLETIONDATE afterwards; empty: it stays
        QTest::addColumn<QString>("repeated"); // REPEAT afterwards
        QTest::addColumn<QString>("status");
        QTest::newRow("a word series") << "weekly"
                                       << "22.12.2026"
                                       << "29.12.2026"
                                       << "weekly"
                                       << "Skipped \"S\" on 22.12.2026 09:05; next: 29.12.2026 09:05";
        // 23.12.2026 is a Wednesday. INTERVAL=2 passes over the week of 28 December, so the next
        // day that fits is Monday, 04.01.2027. The UNTIL day is later still and does not
        // interfere.
        QTest::newRow("every other Monday and Wednesday")
            << "FREQ=WEEKLY;UNTIL=20270331T235959;INTERVAL=2;BYDAY=MO,WE"
            << "23.12.2026"
            << "04.01.2027"
            << "FREQ=WEEKLY;UNTIL=20270331T235959;INTERVAL=2;BYDAY=MO,WE"
            << "Skipped \"S\" on 23.12.2026 09:05; next: 04.01.2027 09:05";
        // 25.12.2026 is the last Friday of its month. January 2027 has Fridays on 1, 8, 15, 22 and
        // 29, so the series moves to the 29th, not by a fixed number of days.
        QTest::newRow("the last Friday") << "FREQ=MONTHLY;BYDAY=-1FR"
                                         << "25.12.2026"
                                         << "29.01.2027"
                                         << "FREQ=MONTHLY;BYDAY=-1FR"
                                         << "Skipped \"S\" on 25.12.2026 09:05; next: 29.01.2027 09:05";
        // Ten daily occurrences from 22.12. end on 31.12. When the start moves to 23.12. the count
        // has to drop to 9 to keep that end; with 10 left in place the series would gain a day.
        QTest::newRow("a count counts the skipped one") << "FREQ=DAILY;COUNT=10"
                                                        << "22.12.2026"
                                                        << "23.12.2026"
                                                        << "FREQ=DAILY;COUNT=9"
                                                        << "Skipped \"S\" on 22.12.2026 09:05; next: 23.12.2026 09:05";
        // With COUNT=1 the stored day is the only occurrence. There is nothing to move to, so day
        // and rule stay as they were and the status line says why.
        QTest::newRow("the last of a count stays") << "FREQ=DAILY;COUNT=1"
                                                   << "22.12.2026"
                                                   << ""
                                                   << "FREQ=DAILY;COUNT=1"
                                                   << "\"S\" has no occurrence after 22.12.2026 09:05: Skip next "
                                                      "leaves it as it is.";
    }
    void skipNextMovesASeriesToTheOccurrenceAfter()
    {
        QFETCH(QString, repeat);
        QFETCH(QString, date);
        QFETCH(QString, movedTo);
        QFETCH(QString, repeated);
        QFETCH(QString, status);
        UiFixture fx;
        fx.sql(QStringLiteral("INSERT INTO QRD (SUBJECT, EVENT, COMPLETIONDATE, TIME, REPEAT) VALUES "
                              "('S', 'Only Alarm', '%1', '09:05', '%2')")
                   .arg(date, repeat));
        // The clock is set before the program starts. Each day in the data lies after 21.12.2026
        // 13:00, so a move is the work of Skip next and not a reaction to an event that is already
        // past.
        ScopedClock clock;
        clock.set(QDateTime(QDate(2026, 12, 21), QTime(13, 0)));
        Started s(fx, {});
        // By the keyboard: the first arrow selects the row, the menu key opens its menu.
        s.w->DBTodoList1->setFocus();
        QTest::keyClick(s.w->DBTodoList1, Qt::Key_Down);
        QTest::keyClick(s.w->DBTodoList1, Qt::Key_Menu);
        QMenu* menu = s.w->rowMenu();
        QVERIFY(menu && menu->isVisible());
        // The action is found by its object name, so neither its wording nor its place in the menu
        // matters. A menu without it gives null and fails at the next check.
        auto* skip = menu->findChild<QAction*>(QStringLiteral("rowSkip"));
        QVERIFY(skip);
        skip->trigger();
        // Triggering an action from code does not close its menu as a click would, so the popup is
        // hidden by hand before the test goes on.
        menu->hide();
        // The table is compared first, at once: the write has to be finished when trigger()
        // returns. The list at the end is given time, since it may follow the write through the
        // event loop.
        QCOMPARE(column(fx, "COMPLETIONDATE"), QStringList({movedTo.isEmpty() ? date : movedTo}));
        QCOMPARE(column(fx, "REPEAT"), QStringList({repeated}));
        QCOMPARE(column(fx, "COMPLETE"), QStringList({"<null>"})); // skipping is not refusing
        QCOMPARE(s.w->StatusLine->text(), status);
        QTRY_COMPARE(s.cell(0, EventListModel::Date), movedTo.isEmpty() ? date : movedTo);
    }

    void theRowMenuByKeyboardEditsRefusesAndDeletes()
    {
        UiFixture fx;
        Started s(fx, {{"A", "22.12.2026", ""}, {"B", "22.12.2026", ""}});
        QSignalSpy edits(s.w, &TForm4::editRequested);
        s.w->DBTodoList1->setFocus();
        QTest::keyClick(s.w->DBTodoList1, Qt::Key_Down);
        QTest::keyClick(s.w->DBTodoList1, Qt::Key_Down); // B
        // Sends the key that opens the menu and returns the texts of its actions without the
        // separators. The menu is fetched again after the key because its contents depend on the
        // row: the same entry reads Refuse or Unrefuse.
        const auto open = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            QTest::keyClick(s.w->DBTodoList1, key, modifiers);
            QMenu* menu = s.w->rowMenu();
            QStringList texts;
            for (QAction* a : menu->actions()) {
                if (!a->isSeparator())
                    texts << a->text();
            }
            return texts;
        };
        // A once-event has no Skip next: only a series moves past an occurrence.
        QCOMPARE(open(Qt::Key_F10, Qt::ShiftModifier), QStringList({"Edit", "Refuse", "Delete\u2026"}));
        QVERIFY(s.w->rowMenu()->isVisible());
        // Under the row the keyboard stands on.
        const QRect row = s.w->DBTodoList1->visualRect(s.w->DBTodoList1->currentIndex());
        // Screen coordinates are compared, and just as a lower bound: the menu may not begin above
        // the row, while its exact place is left open.
        QVERIFY(s.w->rowMenu()->geometry().top() >= s.w->DBTodoList1->viewport()->mapToGlobal(row.topLeft()).y());
        s.w->rowMenu()->findChild<QAction*>(QStringLiteral("rowRefuse"))->trigger();
        s.w->rowMenu()->hide();
        QCOMPARE(column(fx, "COMPLETE"), QStringList({"", "TRUE"}));
        QTRY_VERIFY(s.struckOut(1));
        // Refusing clears the selection, so the row has to be selected again before the menu can
        // offer Unrefuse for it.
        s.w->DBTodoList1->selectRow(1);
        QCOMPARE(open(Qt::Key_Menu, Qt::NoModifier), QStringList({"Edit", "Unrefuse", "Delete\u2026"}));
        s.w->rowMenu()->findChild<QAction*>(QStringLiteral("rowEdit"))->trigger();
        s.w->rowMenu()->hide();
        QCOMPARE(edits.count(), 1);
        // The second argument of editRequested carries the texts of the row, indexed by Column. It
        // must be B, the row the menu was opened on.
        QCOMPARE(edits.first().at(1).value<RowTexts>()[int(Column::SUBJECT)], QStringLiteral("B"));
        s.project.windows.wizard().close();
        // The hook answers the confirmation with yes, so no dialog waits for a click. It applies
        // to the whole process and is taken away right after the deletion.
        MessageBox::setAskHook([](const QString&, const QString&) { return true; });
        s.w->DBTodoList1->setFocus();
        s.w->DBTodoList1->selectRow(0);
        open(Qt::Key_Menu, Qt::NoModifier);
        s.w->rowMenu()->findChild<QAction*>(QStringLiteral("rowDelete"))->trigger();
        MessageBox::setAskHook({});
        QCOMPARE(column(fx, "SUBJECT"), QStringList({"B"}));
    }

    void dateColumnTexts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short date") << "03.01.2027"
                                    << "03.01.2027";
        // A text that reads as a date is shown in the full format, so 3.1.2027 gains its zeros and
        // 27 becomes 2027. One that does not, such as 31.02.2027, is shown as stored, so the user
        // can see what is in the table.
        QTest::newRow("one-digit parts") << "3.1.2027"
                                         << "03.01.2027";
        QTest::newRow("two-digit year") << "03.01.27"
                                        << "03.01.2027";
        QTest::newRow("day zero") << "30.12.1899"
                                  << "None";
        QTest::newRow("with a time") << "03.01.2027 10:00"
                                     << "03.01.2027";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("garbage") << "soon"
                                 << "soon";
        QTest::newRow("impossible") << "31.02.2027"
                                    << "31.02.2027";
    }

    void dateColumnTexts()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // The formats are filled in by hand, which makes the test independent of installed
        // locales. The day passed in is fixed as well, so a two-digit year is read the same way
        // whenever the test runs.
        TimeFormats f;
        f.dateFormat = "%d.%m.%Y";
        f.timeFormat = "%T";
        QCOMPARE(EventListModel::dateColumnText(stored, f, QDate(2026, 12, 22)), shown);
    }

    void anEmptyTableLeavesEditAndRefuseDisabled()
    {
        UiFixture fx;
        Started s(fx, {});
        QCOMPARE(s.w->model()->rowCount(), 0);
        // There is no row 0 to select. The call must leave the selection empty and both buttons
        // off.
        s.w->DBTodoList1->selectRow(0);
        QVERIFY(!s.w->RzToolButton4->isEnabled());
        QVERIFY(!s.w->RzToolButton6->isEnabled());
        QCOMPARE(s.w->RzToolButton6->text(), QStringLiteral("Refuse"));
    }

    void selectingARowMakesItsRecordCurrent()
    {
        UiFixture fx;
        Started s(fx, {{"A", "22.12.2026", "FALSE"},
                       {"B", "22.12.2026", ""},
                       {"C", "22.12.2026", "TRUE"},
                       {"D", "22.12.2026", "True"}});
        s.w->DBTodoList1->selectRow(2);
        // Records are counted from 1 and view rows from 0, so row 2 stands on record 3.
        QCOMPARE(s.list->RecNo(), 3);
        QCOMPARE(s.w->RzToolButton6->text(), QStringLiteral("Unrefuse"));
        QVERIFY(s.w->RzToolButton4->isEnabled());
        QVERIFY(s.w->RzToolButton6->isEnabled());
        // The button is stricter than the strike-out: True is drawn as refused, yet the button
        // still says Refuse, because it looks for the exact text TRUE.
        s.w->DBTodoList1->selectRow(3);
        QCOMPARE(s.w->RzToolButton6->text(), QStringLiteral("Refuse")); // "only the exact text TRUE unrefuses"
        s.w->DBTodoList1->selectRow(1);
        QCOMPARE(s.w->RzToolButton6->text(), QStringLiteral("Refuse"));
    }

    void refuseAndUnrefuseRoundTrip()
    {
        UiFixture fx;
        Started s(fx, {{"A", "22.12.2026", ""}, {"B", "22.12.2026", "True"}});
        s.w->DBTodoList1->selectRow(1);
        // The row holds True, so this click refuses it and replaces the text with TRUE. The
        // strike-out was there before and remains.
        QTest::mouseClick(s.w->RzToolButton6, Qt::LeftButton);
        QCOMPARE(column(fx, "COMPLETE"), QStringList({"", "TRUE"}));
        QVERIFY(s.struckOut(1));
        // A write through the button leaves nothing selected, which turns both buttons off and
        // resets the text to Refuse. The row therefore has to be selected again for the way back.
        QVERIFY(!s.w->DBTodoList1->selectionModel()->hasSelection());
        QVERIFY(!s.w->RzToolButton4->isEnabled());
        QVERIFY(!s.w->RzToolButton6->isEnabled());
        QCOMPARE(s.w->RzToolButton6->text(), QStringLiteral("Refuse"));

        s.w->DBTodoList1->selectRow(1);
        QCOMPARE(s.w->RzToolButton6->text(), QStringLiteral("Unrefuse"));
        QTest::mouseClick(s.w->RzToolButton6, Qt::LeftButton);
        // Unrefusing writes FALSE; it does not bring back what COMPLETE held before the row was
        // refused.
        QCOMPARE(column(fx, "COMPLETE"), QStringList({"", "FALSE"}));
        QVERIFY(!s.struckOut(1));
    }

    void editAndRefuseActOnTheSelectedRowAfterARebuildOrAWalk()
    {
        UiFixture fx;
        Started s(fx, {{"A", "22.12.2026", ""}, {"B", "22.12.2026", ""}, {"C", "22.12.2026", ""}});
        Cursor& controller = s.project.windows.Form3->ADOTable1;
        s.w->DBTodoList1->selectRow(1);
        // Reopening puts the cursor on record 1 while the list still has B selected. If the button
        // went by the cursor, A would be refused.
        RefreshCursors(*s.list, controller); // e.g. a due event elsewhere: the cursor is back on A
        QCOMPARE(s.list->RecNo(), 1);
        QTest::mouseClick(s.w->RzToolButton6, Qt::LeftButton);
        QCOMPARE(column(fx, "COMPLETE"), QStringList({"", "TRUE", ""}));

        // The selection is on C, and First() followed by Next() leaves the cursor on B. Edit has
        // to load C, and the draft has to carry C's row id.
        s.w->DBTodoList1->selectRow(2);
        s.list->First();
        s.list->Next(); // a walk leaves the cursor elsewhere
        QTest::mouseClick(s.w->RzToolButton4, Qt::LeftButton);
        QCOMPARE(s.project.windows.wizard().DBEdit1->text(), QStringLiteral("C"));
        QCOMPARE(s.project.windows.wizard().draft().rowid, s.w->selectedRowId());
        QVERIFY(s.project.windows.wizard().isVisible());
        // The quick page is closed to an existing event; when Add opens the wizard it is
        // available.
        QVERIFY(!s.project.windows.wizard().quickPageEnabled());
        QVERIFY(!s.w->RzToolButton4->isEnabled());
        QVERIFY(!s.w->RzToolButton6->isEnabled());

        // The selected event is deleted meanwhile: Refuse touches nothing else.
        s.w->DBTodoList1->selectRow(0);
        fx.sql("DELETE FROM QRD WHERE SUBJECT='A'");
        RefreshCursors(*s.list, controller);
        QTest::mouseClick(s.w->RzToolButton6, Qt::LeftButton);
        // A is gone, so the list now holds B and C. B kept its TRUE from the first click and C is
        // still empty: the click found no row to act on and did not turn to a neighbour.
        QCOMPARE(column(fx, "COMPLETE"), QStringList({"TRUE", ""}));
        QVERIFY(!s.w->RzToolButton6->isEnabled());
    }

    void theListsKeysActOnTheRowTheKeyboardStandsOn_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("onARow");           // acts on a row: only once the row is highlighted
        QTest::addColumn<QString>("wizardSubject"); // empty: the wizard stays closed
        QTest::addColumn<QStringList>("complete");
        // COMPLETE of the three rows when nothing was refused. In the wizard column "<new>" stands
        // for an open wizard with an empty subject.
        const QStringList untouched{"", "", ""};
        QTest::newRow("Return edits") << int(Qt::Key_Return) << 0 << true << "B" << untouched;
        // The Enter key of the number pad arrives with KeypadModifier set, so a handler that
        // insists on no modifiers at all would miss it.
        QTest::newRow("Enter edits") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << "B" << untouched;
        QTest::newRow("F2 edits") << int(Qt::Key_F2) << 0 << true << "B" << untouched;
        QTest::newRow("Insert adds") << int(Qt::Key_Insert) << 0 << false << "<new>" << untouched;
        QTest::newRow("Ctrl+N adds") << int(Qt::Key_N) << int(Qt::ControlModifier) << false << "<new>" << untouched;
        QTest::newRow("Space refuses") << int(Qt::Key_Space) << 0 << true << "" << QStringList{"", "TRUE", ""};
        // The same key as in the row for Ctrl+N, but without the modifier. It shows that the
        // handler looks at more than the key.
        QTest::newRow("a letter does nothing") << int(Qt::Key_N) << 0 << false << "" << untouched;
    }

    void theListsKeysActOnTheRowTheKeyboardStandsOn()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, onARow);
        QFETCH(QString, wizardSubject);
        QFETCH(QStringList, complete);
        UiFixture fx;
        Started s(fx, {{"A", "22.12.2026", ""}, {"B", "22.12.2026", ""}, {"C", "22.12.2026", ""}});
        TForm2& wizard = s.project.windows.wizard();
        // The keyboard stands on B with nothing highlighted: a key that acts on a row first highlights B and
        // acts on nothing; the next acts on B.
        s.w->DBTodoList1->selectionModel()->setCurrentIndex(s.w->model()->index(1, 0), QItemSelectionModel::NoUpdate);
        QTest::keyClick(s.w->DBTodoList1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (onARow) {
            // Queued work gets its chance to run first. Without this, an action that was merely
            // postponed would look like one that did not happen.
            QCoreApplication::processEvents();
            QCOMPARE(column(fx, "COMPLETE"), QStringList({"", "", ""}));
            QVERIFY(!wizard.isVisible());
            QCOMPARE(s.w->DBTodoList1->selectionModel()->selectedRows().value(0).row(), 1);
            QVERIFY(s.w->RzToolButton4->isEnabled());
            // The first press highlighted B, so the same key now acts on it. Keys that need no
            // row, such as Insert, have already done their work and are not sent twice.
            QTest::keyClick(s.w->DBTodoList1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        }
        QTRY_COMPARE(column(fx, "COMPLETE"), complete);
        QTRY_COMPARE(wizard.isVisible(), !wizardSubject.isEmpty());
        // The wizard's subject is compared only when it should be open; "<new>" is translated here
        // to an empty field.
        if (!wizardSubject.isEmpty())
            QCOMPARE(wizard.DBEdit1->text(), wizardSubject == "<new>" ? QString() : wizardSubject);
    }

    void deleteRemovesTheSelectedRowOnceConfirmed_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("changedMeanwhile");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("told");
        QTest::newRow("yes") << true << false << QStringList{"A", "C"} << 0;
        QTest::newRow("no") << false << false << QStringList{"A", "B", "C"} << 0;
        // The user agrees, but the row is no longer the one the question was about. It stays in
        // the table with its new subject, and one message box tells so.
        QTest::newRow("changed by another program meanwhile") << true << true << QStringList{"A", "B2", "C"} << 1;
    }

    void deleteRemovesTheSelectedRowOnceConfirmed()
    {
        QFETCH(bool, yes);
        QFETCH(bool, changedMeanwhile);
        QFETCH(QStringList, left);
        QFETCH(int, told);
        UiFixture fx;
        Started s(fx, {{"A", "22.12.2026", ""}, {"B", "22.12.2026", ""}, {"C", "22.12.2026", ""}});
        QStringList asked;
        // The hook runs while the question is being asked, which is the moment another program's
        // write would slip in between question and deletion. The text has been put together by
        // then, so it still names B.
        MessageBox::setAskHook([&](const QString&, const QString& text) {
            asked << text;
            if (changedMeanwhile)
                fx.sql("UPDATE QRD SET SUBJECT='B2' WHERE SUBJECT='B'");
            return yes;
        });
        s.w->DBTodoList1->selectRow(1);
        QTest::keyClick(s.w->DBTodoList1, Qt::Key_Delete);
        // The hook refers to local variables, and a failing comparison returns from the test at
        // once. It is removed before the checks so that it cannot outlive them.
        MessageBox::setAskHook({});
        // Comparing the whole list also shows that the question was asked exactly once. It is not
        // counted in boxes, which stays at 0 after a plain yes or no.
        QCOMPARE(asked, QStringList{"Delete the event \"B\"?"});
        QCOMPARE(column(fx, "SUBJECT"), left);
        QCOMPARE(int(fx.boxes.size()), told);
        QTRY_COMPARE(s.w->model()->rowCount(), int(left.size()));
        // A "No" leaves the row selected; after a delete, kept or not, nothing is.
        QCOMPARE(s.w->RzToolButton6->isEnabled(), !yes);
    }

    void refuseActsOnTheSelectedRowAfterAnInsertReReadTheTable()
    {
        UiFixture fx;
        Started s(fx, {{"A", "22.12.2026", ""}, {"B", "22.12.2026", ""}, {"C", "22.12.2026", ""}});
        s.w->DBTodoList1->selectRow(1);
        // Add leaves an unwritten event in the wizard while B is still selected, so two different
        // events are in play during the click on Refuse.
        QTest::mouseClick(s.w->RzToolButton3, Qt::LeftButton); // Add: a new event in the wizard
        QTest::keyClicks(s.project.windows.wizard().DBEdit1, "new");
        fx.sql("DELETE FROM QRD WHERE SUBJECT='A'"); // another program: B is now record 1
        // The record numbers moved under the selection: B must still be the one refused, and the wizard's
        // event stays unwritten, with what was typed.
        QTest::mouseClick(s.w->RzToolButton6, Qt::LeftButton);
        // The typed event must not appear in the table: refusing B writes B alone. COMPLETE then
        // reads TRUE for B and stays empty for C.
        QCOMPARE(column(fx, "SUBJECT"), QStringList({"B", "C"}));
        QCOMPARE(column(fx, "COMPLETE"), QStringList({"TRUE", ""}));
        QCOMPARE(s.project.windows.wizard().DBEdit1->text(), QStringLiteral("new"));
    }

    void theTimeColumnHoldsTheLocalesMinuteText_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::newRow("12-hour clock") << QByteArray("en_US.UTF-8");
        QTest::newRow("24-hour clock") << QByteArray("de_DE.UTF-8");
        QTest::newRow("marker before the time") << QByteArray("ko_KR.UTF-8");
    }

    void theTimeColumnHoldsTheLocalesMinuteText()
    {
        QFETCH(QByteArray, locale);
        // The locale has to be set before the formats are read and before the program starts, so
        // that the expected texts and the column are made for the same clock.
        qputenv("LC_ALL", locale);
        UiFixture fx;
        const TimeFormats formats = TimeFormats::fromEnvironment();
        QStringList times;
        // The texts differ in length with the locale: 23:59 stays five characters in German but
        // becomes 11:59 PM in US English.
        for (const QTime& t : {QTime(6, 0), QTime(12, 59), QTime(23, 59), QTime(10, 58)})
            times << TimeTexts::minuteText(t, formats);
        // Started would give each row the minute 09:05, so it gets no rows. They are inserted
        // afterwards, and RefreshCursors brings them into the list.
        Started s(fx, {});
        for (const QString& t : times)
            fx.sql(QStringLiteral("INSERT INTO QRD (SUBJECT, EVENT, TIME, COMPLETIONDATE) VALUES "
                                  "('x', 'Only Alarm', '%1', '22.12.2026')")
                       .arg(t));
        RefreshCursors(*s.list, s.project.windows.Form3->ADOTable1);
        // The window has to be on screen before widths are measured, as the layout and the column
        // sizes are settled by then.
        s.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.w));
        QTableView* view = s.w->DBTodoList1;
        const QFontMetrics metrics(view->font());
        const int width = view->columnWidth(EventListModel::Time);
        for (int row = 0; row < times.size(); ++row) {
            const QString shown = s.cell(row, EventListModel::Time);
            QCOMPARE(shown, times[row]);
            // What the delegate would cut: the text with the cell's margins must fit.
            QVERIFY2(metrics.horizontalAdvance(shown) + 6 <= width,
                     qPrintable(QStringLiteral("\"%1\" in %2 pixels").arg(shown).arg(width)));
        }
        // Later tests count on the value set in initTestCase.
        qputenv("LC_ALL", "de_DE.UTF-8");
        // Every column still fits: nothing to scroll sideways.
        QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
    }

    void clickingTheLastColumnDoesNotScrollSideways_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("a few rows") << 3;
        // With 20 rows a vertical scroll bar takes part of the width, so columns that just fitted
        // before could now reach past the edge.
        QTest::newRow("more rows than fit (vertical scroll bar)") << 20;
    }

    void clickingTheLastColumnDoesNotScrollSideways()
    {
        QFETCH(int, rows);
        UiFixture fx;
        QList<QStringList> table;
        for (int i = 0; i < rows; ++i)
            table << QStringList{QStringLiteral("row %1").arg(i), "22.12.2026", i % 2 ? "TRUE" : ""};
        Started s(fx, table);
        s.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.w));
        QTableView* view = s.w->DBTodoList1;
        // The last column and the one before it are the cells closest to the right edge, where a
        // click would make a view scroll sideways if the columns were too wide.
        for (int column : {int(EventListModel::ColumnCount) - 1, int(EventListModel::Date)}) {
            const QRect cell = view->visualRect(s.w->model()->index(1, column));
            QVERIFY(cell.isValid());
            // The click lands two pixels inside the cell's right edge. visualRect() gives viewport
            // coordinates, so the event is sent to the viewport and not to the view.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 2, cell.center().y()));
            QCoreApplication::processEvents();
            QCOMPARE(s.list->RecNo(), 2);
            QCOMPARE(view->currentIndex().column(), column);
            // Shortly after a click the view scrolls the clicked cell into full view (its delayed auto-scroll).
            view->scrollTo(view->currentIndex());
            // A maximum of 0 means there is no way to scroll at all. The header's offset is
            // checked as well, because it is kept apart from the scroll bar and could shift the
            // titles away from their cells.
            QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
            QCOMPARE(view->horizontalScrollBar()->value(), 0);
            QCOMPARE(view->horizontalHeader()->offset(), 0);
        }
    }

    void theListFollowsDeletionsWithoutARebuild()
    {
        UiFixture fx;
        Started s(fx,
                  {{"A", "22.12.2026", ""}, {"B", "22.12.2026", ""}, {"C", "22.12.2026", ""}, {"D", "22.12.2026", ""}});
        Cursor& controller = s.project.windows.Form3->ADOTable1;
        EventListModel& model = *s.w->model();
        // Starting the program may already have rebuilt the list, so later counts are compared
        // with this value and not with 0.
        const int rebuilds = model.rebuilds();
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

        // A due row fires: the controller deletes it and both cursors reopen, as the dispatch does.
        s.w->DBTodoList1->selectRow(1);
        // The controller's cursor deletes the row, not the list's own. The list learns of it when
        // RefreshCursors reopens both.
        QVERIFY(controller.Locate("SUBJECT", "B"));
        controller.Delete();
        RefreshCursors(*s.list, controller);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(QStringList({s.cell(0, EventListModel::Subject), s.cell(1, EventListModel::Subject),
                              s.cell(2, EventListModel::Subject)}),
                 QStringList({"A", "C", "D"}));
        QCOMPARE(model.rebuilds(), rebuilds);
        // One unbroken stretch of rows gives one rowsRemoved signal. Together with the unchanged
        // rebuild count this shows that B was taken out and the model was not reset.
        QCOMPARE(removed.count(), 1);
        // As after a rebuild, nothing stays selected and Refuse has nothing to act on.
        QVERIFY(!s.w->DBTodoList1->selectionModel()->hasSelection());
        QVERIFY(!s.w->RzToolButton4->isEnabled());
        QVERIFY(!s.w->RzToolButton6->isEnabled());

        // Two rows deleted by another program and a text changed: removals, and the new text shows.
        fx.sql("DELETE FROM QRD WHERE SUBJECT IN ('A', 'D'); UPDATE QRD SET SUBJECT='C2' WHERE SUBJECT='C'");
        RefreshCursors(*s.list, controller);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(s.cell(0, EventListModel::Subject), QStringLiteral("C2"));
        // Two separate rows went and a third changed its text, and still no rebuild was needed:
        // the remaining row is recognised although its subject is now C2.
        QCOMPARE(model.rebuilds(), rebuilds);

        // A new row is no removal: the list is rebuilt.
        fx.sql(
            "INSERT INTO QRD (SUBJECT, EVENT, TIME, COMPLETIONDATE) VALUES ('E', 'Only Alarm', '09:05', '22.12.2026')");
        RefreshCursors(*s.list, controller);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.rebuilds(), rebuilds + 1);

        // A cursor that stays closed empties the list once control returns to the event loop.
        s.list->Close();
        QTRY_COMPARE(model.rowCount(), 0);
    }

    void duringADispatchRunTheListFollowsOnceAndEveryRowShowsItsOwnTexts()
    {
        UiFixture fx;
        Started s(fx, fiveRows());
        Cursor& controller = s.project.windows.Form3->ADOTable1;
        EventListModel& model = *s.w->model();
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        s.w->DBTodoList1->selectRow(3); // D
        {
            // As a run does: each fired row is deleted and both cursors reopen, while the run holds them.
            const StoreRefresh::Hold held = s.project.windows.refresh->hold();
            // RefreshCursors is called after each deletion, yet the list must not follow while
            // held exists. The hold ends with the enclosing block, and that is when the list
            // catches up.
            for (const QString& subject : QStringList{"A", "C"}) {
                QVERIFY(controller.Locate("SUBJECT", subject));
                controller.Delete();
                RefreshCursors(*s.list, controller);
            }
            // The list has not followed yet; its rows still show their own texts, a gone row none.
            QCOMPARE(model.rowCount(), 5);
            QCOMPARE(removed.count(), 0);
            // The cursor holds just B, D and E by now, so going by position would show D in row 1.
            // The rows keep to their own records instead, and the row of the deleted C turns
            // empty.
            QCOMPARE(s.cell(1, EventListModel::Subject), QStringLiteral("B"));
            QCOMPARE(s.cell(2, EventListModel::Subject), QString());
            QCOMPARE(s.cell(3, EventListModel::Subject), QStringLiteral("D"));
            QCOMPARE(s.cell(4, EventListModel::Subject), QStringLiteral("E"));
            // A click meanwhile acts on the row clicked, not on the one standing there in the cursor.
            QTest::mouseClick(s.w->DBTodoList1->viewport(), Qt::LeftButton, {},
                              s.w->DBTodoList1->visualRect(model.index(4, EventListModel::Subject)).center());
            // Row 4 was clicked although the cursor has three records left. It has to end up on
            // E's record, not at a position derived from the row number.
            QCOMPARE(s.list->fieldText("SUBJECT"), QStringLiteral("E"));
        }
        QCOMPARE(model.rowCount(), 3);
        // A and C were not neighbours, so their removal takes two signals. A list that had
        // followed each deletion separately would already have sent signals inside the block.
        QCOMPARE(removed.count(), 2); // the two runs of removed rows, once
        QCOMPARE(QStringList({s.cell(0, EventListModel::Subject), s.cell(1, EventListModel::Subject),
                              s.cell(2, EventListModel::Subject)}),
                 QStringList({"B", "D", "E"}));
        const QModelIndexList selected = s.w->DBTodoList1->selectionModel()->selectedRows();
        // D was selected at first, but the click during the hold moved the selection to E. That
        // later choice survives the catching up, now in row 2.
        QCOMPARE(selected.size(), 1);
        QCOMPARE(s.cell(selected.value(0).row(), EventListModel::Subject), QStringLiteral("E"));
    }

    void theSelectionStaysOnItsRowWhenRowsAboveItGo_data()
    {
        QTest::addColumn<QStringList>("gone");
        QTest::addColumn<int>("row"); // where the selected row D stands afterwards
        // D stands in row 3 of A to E. It moves up by one for each row removed above it, so losing
        // A gives 2 and losing A and C gives 1, while losing E below it changes nothing.
        QTest::newRow("the first row") << QStringList{"A"} << 2;
        QTest::newRow("two rows above") << QStringList{"A", "C"} << 1;
        QTest::newRow("the row below") << QStringList{"E"} << 3;
    }

    void theSelectionStaysOnItsRowWhenRowsAboveItGo()
    {
        QFETCH(QStringList, gone);
        QFETCH(int, row);
        UiFixture fx;
        Started s(fx, fiveRows());
        Cursor& controller = s.project.windows.Form3->ADOTable1;
        const int rebuilds = s.w->model()->rebuilds();
        s.w->DBTodoList1->selectRow(3); // D
        // Due rows fire: the controller deletes them and both cursors reopen, as the dispatch does.
        for (const QString& subject : gone) {
            QVERIFY(controller.Locate("SUBJECT", subject));
            controller.Delete();
        }
        // Both cursors are reopened once, after all the deletions, so the list has to work out
        // several removed rows from a single refresh.
        RefreshCursors(*s.list, controller);
        QCOMPARE(s.w->model()->rebuilds(), rebuilds);
        // The row shown selected is the one Edit and Refuse act on.
        const QModelIndexList selected = s.w->DBTodoList1->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.value(0).row(), row);
        QCOMPARE(s.cell(row, EventListModel::Subject), QStringLiteral("D"));
        QTest::mouseClick(s.w->RzToolButton6, Qt::LeftButton);
        // Both columns come back in the same row order, so D's position among the subjects finds
        // its COMPLETE value.
        QStringList complete = column(fx, "COMPLETE");
        QStringList subjects = column(fx, "SUBJECT");
        QCOMPARE(complete.value(subjects.indexOf("D")), QStringLiteral("TRUE"));
        // Exactly one TRUE: the click must not have refused another row as well.
        QCOMPARE(complete.count("TRUE"), 1);
    }

    void addOpensTheWizardOnANewRow()
    {
        UiFixture fx;
        Started s(fx, {{"A", "22.12.2026", ""}});
        // Written behind the program's back and with no refresh, so the row can reach the list
        // only through the click on Add.
        fx.sql("INSERT INTO QRD (SUBJECT) VALUES ('from a script')");
        QTest::mouseClick(s.w->RzToolButton3, Qt::LeftButton);
        QCOMPARE(s.w->model()->rowCount(), 2); // "Add reads the file again first"
        QVERIFY(s.project.windows.wizard().draft().isNew());
        QVERIFY(s.project.windows.wizard().isVisible());
        QCOMPARE(s.project.windows.wizard().currentPage(), 0);
        // The wizard starts on its first page, and a new event may use the quick page, unlike one
        // opened by Edit.
        QVERIFY(s.project.windows.wizard().quickPageEnabled());
    }

    void anAddInTheWizardIsNeitherWrittenNorDroppedBySelectingOrRefusing()
    {
        UiFixture fx;
        Started s(fx, {{"A", "22.12.2026", ""}, {"B", "22.12.2026", ""}, {"C", "22.12.2026", ""}});
        TForm2& wizard = s.project.windows.wizard();
        QTest::mouseClick(s.w->RzToolButton3, Qt::LeftButton); // Add
        QTest::keyClicks(wizard.DBEdit1, "half entered");
        s.w->DBTodoList1->selectRow(1);
        // Selecting a row moves the list's cursor. The draft is separate from it, so the typed
        // text must stay and must not be replaced by B's subject.
        QCOMPARE(wizard.DBEdit1->text(), QStringLiteral("half entered"));
        QCOMPARE(s.w->RzToolButton6->text(), QStringLiteral("Refuse"));
        QVERIFY(s.w->RzToolButton6->isEnabled());

        QTest::mouseClick(s.w->RzToolButton6, Qt::LeftButton); // refuses B, the event being entered stays
        QCOMPARE(column(fx, "COMPLETE"), QStringList({"", "TRUE", ""}));
        QCOMPARE(wizard.DBEdit1->text(), QStringLiteral("half entered"));
        // The draft is checked as well as the field, because the field alone could still show a
        // text that the draft had lost.
        QCOMPARE(wizard.draft().text(Column::SUBJECT), QStringLiteral("half entered"));
        QVERIFY(s.struckOut(1));
        s.w->DBTodoList1->selectRow(1);
        QCOMPARE(s.w->RzToolButton6->text(), QStringLiteral("Unrefuse"));
        // Neither selecting nor refusing may write the half-entered event as a side effect.
        QCOMPARE(column(fx, "SUBJECT"), QStringList({"A", "B", "C"}));
    }

    void addAfterAnUnfinishedAddStartsANewEvent()
    {
        UiFixture fx;
        Started s(fx, {{"A", "22.12.2026", ""}});
        TForm2& wizard = s.project.windows.wizard();
        QTest::mouseClick(s.w->RzToolButton3, Qt::LeftButton);
        QTest::keyClicks(wizard.DBEdit1, "given up");
        QTest::mouseClick(wizard.RzToolButton1, Qt::LeftButton); // closing saves nothing
        QTest::mouseClick(s.w->RzToolButton3, Qt::LeftButton);
        QCOMPARE(wizard.DBEdit1->text(), QString());
        QVERIFY(wizard.draft().isNew());
        // An empty field could also come from the old draft with its text wiped. An unchanged
        // SUBJECT shows that the draft was started afresh.
        QVERIFY(!wizard.draft().isChanged(Column::SUBJECT));
        QCOMPARE(column(fx, "SUBJECT"), QStringList({"A"}));

        // Edit after an unfinished add edits the selected row and writes nothing else.
        QTest::keyClicks(wizard.DBEdit1, "given up too");
        QTest::mouseClick(wizard.RzToolButton1, Qt::LeftButton);
        s.w->DBTodoList1->selectRow(0);
        // The abandoned text must not turn up in the edited row: the wizard shows A's own subject,
        // and the draft is no longer a new one.
        QTest::mouseClick(s.w->RzToolButton4, Qt::LeftButton);
        QCOMPARE(wizard.DBEdit1->text(), QStringLiteral("A"));
        QVERIFY(!wizard.draft().isNew());
        QCOMPARE(column(fx, "SUBJECT"), QStringList({"A"}));
    }

    void anotherProgramsWritesShowWhileTheSelectionAndTheWizardStay()
    {
        UiFixture fx;
        Started s(fx, {{"A", "22.12.2026", ""}, {"B", "22.12.2026", ""}});
        TForm2& wizard = s.project.windows.wizard();
        s.w->DBTodoList1->selectRow(1);
        QTest::mouseClick(s.w->RzToolButton3, Qt::LeftButton);
        QTest::keyClicks(wizard.DBEdit1, "typed");
        // Started stopped this timer, but this test needs its ticks to notice writes from outside.
        // The timer of Form4 stays stopped.
        s.project.windows.Form1->Timer1.start(); // the clock asks for other programs' writes
        fx.sql("INSERT INTO QRD (SUBJECT) VALUES ('script')");
        // Nothing calls RefreshCursors here, so the wait has to be long enough for a tick to find
        // the new row.
        QTRY_COMPARE_WITH_TIMEOUT(s.w->model()->rowCount(), 3, 2500);
        QCOMPARE(s.cell(2, EventListModel::Subject), QStringLiteral("script"));
        QCOMPARE(wizard.DBEdit1->text(), QStringLiteral("typed"));
        QCOMPARE(s.w->DBTodoList1->selectionModel()->selectedRows().value(0).row(), 1);
        QCOMPARE(s.w->selectedRowId() >= 0, true);

        // Removed and changed rows show as well; one refresh per change, not one per tick.
        QSignalSpy opens(s.list, &Cursor::opened);
        fx.sql("DELETE FROM QRD WHERE SUBJECT='A'; UPDATE QRD SET EVENT='Run Program' WHERE SUBJECT='script'");
        QTRY_COMPARE_WITH_TIMEOUT(s.w->model()->rowCount(), 2, 2500);
        // This spy is made after the refresh has been seen, so it counts just later ticks. Two of
        // them have to pass without another reopening before the count of opens means anything.
        QSignalSpy ticks(s.project.windows.Form1, &TForm1::clockTick);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, 5000);
        QCOMPARE(opens.count(), 1); // the list reopened by one refresh, not at every tick
        QCOMPARE(s.cell(1, EventListModel::Event), QStringLiteral("Run Program"));
        QCOMPARE(s.w->DBTodoList1->selectionModel()->selectedRows().value(0).row(), 0); // B moved up
        QCOMPARE(wizard.draft().text(Column::SUBJECT), QStringLiteral("typed"));
        QCOMPARE(column(fx, "SUBJECT"), QStringList({"B", "script"}));
    }

    void editAndUnrefuseFollowTheSelectedRowOutOfTheList()
    {
        UiFixture fx;
        Started s(fx, {{"A", "22.12.2026", ""}, {"B", "22.12.2026", "TRUE"}, {"C", "22.12.2026", ""}});
        Cursor& controller = s.project.windows.Form3->ADOTable1;
        s.w->DBTodoList1->selectRow(1);
        QCOMPARE(s.w->RzToolButton6->text(), QStringLiteral("Unrefuse"));
        QVERIFY(s.w->RzToolButton4->isEnabled());
        // The selected row fires (the controller deletes it) while another row stays: the list is rebuilt.
        QVERIFY(controller.Locate("SUBJECT", "B"));
        controller.Delete();
        // One row went and one came, so the table still has three. A list that compared nothing
        // but the number of rows would not notice the change.
        fx.sql("INSERT INTO QRD (SUBJECT, EVENT, TIME, COMPLETIONDATE) VALUES ('D', 'Only Alarm', '09:05', "
               "'22.12.2026')");
        RefreshCursors(*s.list, controller);
        QCOMPARE(s.w->model()->rowCount(), 3);
        QVERIFY(!s.w->DBTodoList1->selectionModel()->hasSelection());
        QVERIFY(!s.w->RzToolButton4->isEnabled());
        QVERIFY(!s.w->RzToolButton6->isEnabled());
        QCOMPARE(s.w->RzToolButton6->text(), QStringLiteral("Refuse"));
        QCOMPARE(s.w->selectedRowId(), -1);
        // Alt+R has nothing to act on: no row changes.
        QTest::mouseClick(s.w->RzToolButton6, Qt::LeftButton);
        // The values belong to A, C and D. D has a NULL because its INSERT leaves COMPLETE out,
        // while A and C hold the empty text written by Started. No TRUE among them means the click
        // changed nothing.
        QCOMPARE(column(fx, "COMPLETE"), QStringList({"", "", "<null>"}));
    }

    void theWindowsTellScreenReadersWhatTheyAre()
    {
        UiFixture fx;
        // The second row is named Never and stands on a day that does not exist, so it carries the
        // mark; the first is an ordinary event to compare with.
        Started s(fx, {{"A", "22.12.2026", ""}, {"Never", "31.02.2026", ""}});
        TForm2& wizard = s.project.windows.wizard();
        const auto role = [](QObject* o) { return QAccessible::queryAccessibleInterface(o)->role(); };
        QCOMPARE(role(s.w), QAccessible::Window);
        QCOMPARE(role(&wizard), QAccessible::Dialog);
        QCOMPARE(role(&s.project.windows.dialog()), QAccessible::Dialog);
        QCOMPARE(role(s.project.windows.alert), QAccessible::Notification);
        QCOMPARE(role(wizard.SaveMessage), QAccessible::Notification);

        // The clock face is a dial whose value is the minute of the day, and a screen reader may set it.
        ClockPicker* face = wizard.RzTimePicker1;
        face->setTime(QTime(14, 30));
        QAccessibleInterface* dial = QAccessible::queryAccessibleInterface(face);
        QCOMPARE(dial->role(), QAccessible::Dial);
        // 14:30 is minute 14 * 60 + 30 = 870 of the day. The spoken text is the same caption that
        // is drawn on the face.
        QCOMPARE(dial->valueInterface()->currentValue().toInt(), 14 * 60 + 30);
        QCOMPARE(dial->text(QAccessible::Value), face->caption());
        QSignalSpy set(face, &ClockPicker::timeSet);
        // Setting the value by assistive means has to act like a user's choice: 545 minutes become
        // 09:05, and timeSet is sent once so that listeners hear of it.
        dial->valueInterface()->setCurrentValue(9 * 60 + 5);
        QCOMPARE(face->time(), QTime(9, 5));
        QCOMPARE(set.count(), 1);
        // Its switch tells which half of the day it shows.
        QAccessibleInterface* half = QAccessible::queryAccessibleInterface(face->meridiemButton());
        // After 09:05 the switch is unchecked, and 15:00 checks it: checked stands for the second
        // half of the day.
        QVERIFY(!half->state().checked);
        QVERIFY(half->text(QAccessible::Name).endsWith(face->meridiemButton()->text()));
        face->setTime(QTime(15, 0));
        QVERIFY(half->state().checked);

        // A row that never falls due says so in its words, not only in its colours and hint.
        const QModelIndex never = s.w->model()->index(1, EventListModel::Subject);
        // The words start with the row's subject, which happens to be "Never", followed by the
        // whole reason the row is not due.
        const QString words = s.w->model()->data(never, Qt::AccessibleTextRole).toString();
        QVERIFY2(words.startsWith(QStringLiteral("Never. ")) && words.contains(s.w->model()->dueProblem(1)),
                 qPrintable(words));
        // A row without a problem gives nothing for this role, and Qt then falls back to the text
        // that is displayed.
        QVERIFY(s.w->model()->data(s.w->model()->index(0, EventListModel::Subject), Qt::AccessibleTextRole).isNull());
    }

    void theSelectedRowFollowsAnEditAtOnce()
    {
        UiFixture fx;
        Started s(fx, {{"A", "22.12.2026", ""}, {"B", "22.12.2026", ""}});
        s.w->DBTodoList1->selectRow(1);
        // Until Post() the new subject exists just in the cursor's edit buffer. The list has to
        // show it right away and must not drop it when it is written.
        s.list->Edit();
        s.list->setFieldText("SUBJECT", "B renamed");
        QCOMPARE(s.cell(1, EventListModel::Subject), QStringLiteral("B renamed"));
        s.list->Post();
        QCOMPARE(s.cell(1, EventListModel::Subject), QStringLiteral("B renamed"));
        QCOMPARE(column(fx, "SUBJECT"), QStringList({"A", "B renamed"}));
    }

    void theTrayIconRestoresTheMinimisedWindow_data()
    {
        QTest::addColumn<bool>("singleActivationTray");
        QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
        QTest::addColumn<bool>("restored");
        // A StatusNotifierItem tray (Plasma, GNOME with AppIndicator) reports a click as Trigger only.
        QTest::newRow("status notifier: its single activation") << true << QSystemTrayIcon::Trigger << true;
        QTest::newRow("status notifier: a double-click") << true << QSystemTrayIcon::DoubleClick << true;
        QTest::newRow("status notifier: middle click") << true << QSystemTrayIcon::MiddleClick << false;
        QTest::newRow("status notifier: context") << true << QSystemTrayIcon::Context << false;
        // An xembed tray reports the first click of a double-click as Trigger, then the DoubleClick.
        QTest::newRow("xembed: a double-click") << false << QSystemTrayIcon::DoubleClick << true;
        // A plain click restores the window on this kind of tray too. The reason decides the
        // outcome in each row here, and the tray kind makes no difference to it.
        QTest::newRow("xembed: a single click") << false << QSystemTrayIcon::Trigger << true;
        QTest::newRow("xembed: context") << false << QSystemTrayIcon::Context << false;
    }

    void theTrayIconRestoresTheMinimisedWindow()
    {
        QFETCH(bool, singleActivationTray);
        QFETCH(QSystemTrayIcon::ActivationReason, reason);
        QFETCH(bool, restored);
        UiFixture fx;
        Started s(fx, {});
        QVERIFY(s.w->RzTrayIcon1);
        // The kind of tray is set by hand, so both kinds can be tested on whatever desktop runs
        // the test.
        s.w->setSingleActivationTray(singleActivationTray);
        s.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.w));
        QTest::mouseClick(s.w->RzToolButton2, Qt::LeftButton);
        QTRY_VERIFY(s.w->isMinimized());
        // A test cannot click a real tray icon, so the icon's own signal is sent with the reason a
        // desktop would report.
        emit s.w->RzTrayIcon1->activated(reason);
        QCoreApplication::processEvents();
        QCOMPARE(!s.w->isMinimized(), restored);
        // Qt counts a minimised window as visible, so this holds in each case: a click on the tray
        // icon must not hide the window.
        QCOMPARE(s.w->isVisible(), true);
    }

    void theTrayMenuShowsTheWindowAndAddsAnEvent()
    {
        UiFixture fx;
        Started s(fx, {});
        QMenu* menu = s.w->trayMenu();
        QVERIFY(menu);
        QCOMPARE(s.w->RzTrayIcon1->contextMenu(), menu);
        QStringList texts;
        // The separator is kept as an empty text, so the positions in this list are those used
        // with at() below: 0 for Show and 2 for Add event.
        for (const QAction* action : menu->actions())
            texts << action->text();
        QCOMPARE(texts, QStringList({"Show", "Show alerts", "Add event\u2026", "Start at login", "", "Quit"}));
        s.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.w));

        QTest::mouseClick(s.w->RzToolButton2, Qt::LeftButton);
        QTRY_VERIFY(s.w->isMinimized());
        menu->actions().at(0)->trigger();
        QVERIFY(!s.w->isMinimized());

        // Add event... brings the window back and opens the wizard for a new event, as the Add button does.
        QTest::mouseClick(s.w->RzToolButton2, Qt::LeftButton);
        QTRY_VERIFY(s.w->isMinimized());
        menu->actions().at(2)->trigger();
        QVERIFY(!s.w->isMinimized());
        // The window is back at once, but the wizard is allowed some time, as it may be opened
        // from the event loop.
        QTRY_VERIFY(s.project.windows.wizard().isVisible());
        s.project.windows.wizard().close();
    }

    void showAlertsAndF6GiveTheAlertTheKeyboard()
    {
        UiFixture fx;
        Started s(fx, {});
        AlertWindow& alert = *s.project.windows.alert;
        s.w->show();
        s.w->activateWindow();
        // The window system activates a window in its own time, so the test waits before it relies
        // on which window is active.
        QTRY_COMPARE(QApplication::activeWindow(), s.w);
        // With nothing in the list there is nothing to go to.
        QTest::keyClick(s.w->DBTodoList1, Qt::Key_F6);
        QVERIFY(!alert.isVisible());
        QCOMPARE(QApplication::activeWindow(), s.w);

        alert.AddAlertNote(QStringLiteral("told"));
        alert.ShowAlert();
        // Showing an alert must not take the keyboard from someone who is typing; F6 is the
        // deliberate way to reach it.
        QCOMPARE(QApplication::activeWindow(), s.w); // appearing takes nothing
        QTest::keyClick(s.w->DBTodoList1, Qt::Key_F6);
        QTRY_COMPARE(QApplication::activeWindow(), &alert);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("closeButton")); // a notice: no Snooze
        // Escape closes the alert and hands the keyboard back to the main window, so the later
        // steps start with the alert closed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::activeWindow(), s.w);

        // The tray's Show alerts opens the closed alert and gives it the keyboard.
        QVERIFY(!alert.isVisible());
        // Position 1 in the tray menu is Show alerts. Unlike F6 above, it is used here while the
        // alert is hidden.
        s.w->trayMenu()->actions().at(1)->trigger();
        QTRY_COMPARE(QApplication::activeWindow(), &alert);
        QVERIFY(alert.isVisible());
        alert.close();
    }

    void startAtLoginWritesAndRemovesTheEntryAndTellsAFailure()
    {
        UiFixture fx;
        const QString config = fx.path("config");
        // Points the program at a folder inside the fixture, so the autostart entry of whoever
        // runs the tests is left alone. It is set before the program starts and removed at the
        // end.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        Started s(fx, {});
        QAction* check = s.w->startAtLogin();
        QVERIFY(check && check->isCheckable());
        QVERIFY(!check->isChecked());
        const QString entry = config + "/autostart/" KELVORY_APP_ID ".desktop";
        check->trigger();
        QVERIFY(check->isChecked());
        QFile written(entry);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The line breaks on both sides make this a match of the whole Exec line. It takes the
        // current folder along, in quotes so that a path with spaces stays one argument.
        QVERIFY(written.readAll().contains(("\nExec=kelvory -C \"" + QDir::currentPath() + "\"\n").toUtf8()));
        written.close();
        check->trigger();
        QVERIFY(!check->isChecked());
        QVERIFY(!QFile::exists(entry));
        QVERIFY(fx.boxes.empty());

        // The autostart folder cannot be made: the box tells why, and the check stays off.
        QVERIFY(QDir(config + "/autostart").removeRecursively());
        // A plain file now occupies the folder's name, so the folder cannot be created and the
        // entry cannot be written.
        QFile blocker(config + "/autostart");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        check->trigger();
        // The click has ticked the action by itself, so after the failure the program has to take
        // the tick away again.
        QVERIFY(!check->isChecked());
        QCOMPARE(fx.boxes.size(), size_t(1));
        // Just the beginning is compared, up to the path of the entry; the reason that follows is
        // left open.
        QVERIFY(fx.boxes[0].text.startsWith("Kelvory cannot be set to start at login: " + entry));
        qunsetenv("XDG_CONFIG_HOME");
    }

    void theTrayTipNamesTheNextEvent()
    {
        UiFixture fx;
        // The clock stands at 09:00, five minutes before the 09:05 that Started gives its rows, so
        // an event on the same day is still ahead.
        const ScopedClock clock(QDateTime(QDate(2026, 12, 22), QTime(9, 0)));
        const TimeFormats formats = TimeFormats::fromEnvironment();
        // The days are spelled by the program's own function and formats, since an event is due
        // only when its text matches what the clock writes.
        const QString today = TimeTexts::dateText(QDate(2026, 12, 22), formats);
        const QString tomorrow = TimeTexts::dateText(QDate(2026, 12, 23), formats);
        Started s(fx, {{"A", tomorrow, "FALSE"}});
        QVERIFY(s.w->RzTrayIcon1);
        QCOMPARE(s.w->RzTrayIcon1->toolTip(), QStringLiteral("Next: A, 09:05 tomorrow"));
        // A row another program wrote, once the list follows the file.
        fx.sql(QStringLiteral("INSERT INTO QRD (SUBJECT, EVENT, TIME, COMPLETIONDATE) VALUES ('B', 'Only Alarm', "
                              "'09:05', '%1')")
                   .arg(today));
        // The test reports the write itself instead of waiting for a timer, which Started has
        // stopped. B is due a day before A, so it takes over the hint.
        s.project.windows.refresh->wrote();
        QCOMPARE(s.w->trayToolTip(), QStringLiteral("Next: B, 09:05 today"));
        fx.sql(QStringLiteral("DELETE FROM QRD"));
        s.project.windows.refresh->wrote();
        // With the table empty the hint must change as well and not keep naming the last event.
        QCOMPARE(s.w->RzTrayIcon1->toolTip(), QStringLiteral("No events"));
    }

    void theWebButtonOpensTheHomePageSetting()
    {
        UiFixture fx;
        const QString config = fx.path("config");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        // The setting is written before the program starts, in a config folder of the test's own.
        QDir().mkpath(config + "/kelvory");
        QFile conf(config + "/kelvory/kelvory.conf");
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[General]\nHomePage=https://example.org/kelvory\n");
        conf.close();
        Started s(fx, {});
        QStringList opened;
        // The window takes over the recording shell, while the list it writes to stays here, so
        // the click is noted and no browser opens.
        s.w->setShell(std::make_unique<RecordingShell>(&opened));
        QTest::mouseClick(s.w->RzToolButton5, Qt::LeftButton);
        // The variable is removed before the comparison, because a failing comparison leaves the
        // function at once and would pass the setting on to whatever runs next.
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(opened, QStringList({"https://example.org/kelvory"}));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
