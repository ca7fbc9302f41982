// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "UiFixture.h"

#include "app/Project1.h"
#include "events/Recurrence.h"
#include "events/TimeTexts.h"
#include "host/ExceptionLog.h"
#include "host/Unit1.h"
#include "scheduler/Unit3.h"
#include "store/StoreRefresh.h"
#include "ui/ClockPicker.h"
#include "ui/DatePicker.h"
#include "ui/EventListModel.h"
#include "ui/GradientPanel.h"
#include "ui/NotesEditor.h"
#include "ui/OpenDialog.h"
#include "ui/PageControl.h"
#include "ui/RuleEditor.h"
#include "ui/TimeSpinEdit.h"
#include "ui/Unit2.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <sqlite3.h>

#include <ctime>
#include <deque>

using namespace kelvory;
using namespace kelvory::test;

namespace {

// Drives the event wizard with clicks and key presses, then compares its widgets and the SQLite
// rows with what the user's input should give. Apart from the test of German texts, each test
// builds a UiFixture, which holds the data file, and on it a Started, which loads the wanted rows,
// launches the program and pins the clock to 21 December 2026, 13:00:20. Started's helpers then
// act as the user: open the wizard by Add or Edit, fill fields, change pages. Choosing page 3,
// Finish, is what saves, so the table is read after that step. These queries look at the file's
// columns through a connection of their own, apart from the program's.
bool hasColumn(const UiFixture& fx, const char* name)
{
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(fx.path("qrd.mdb")).constData(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM pragma_table_info('QRD') WHERE name = ?", -1, &stmt, nullptr);
    // SQLITE_STATIC tells SQLite not to copy the text, so the pointer has to stay valid until the
    // statement is finalized. The caller's string outlives this function, which is enough.
    sqlite3_bind_text(stmt, 1, name, -1, SQLITE_STATIC);
    const bool has = sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) == 1;
    // The statement goes before the connection: sqlite3_close refuses with SQLITE_BUSY while a
    // statement of that connection is still open.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return has;
}

// Asks the same question as hasColumn() with the name written into the query, so there is nothing
// to bind.
bool hasRepeatColumn(const UiFixture& fx)
{
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(fx.path("qrd.mdb")).constData(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM pragma_table_info('QRD') WHERE name = 'REPEAT'", -1, &stmt, nullptr);
    const bool has = sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) == 1;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return has;
}

// Passed to Started as its SQL, this runs before the program starts and gives it a table without
// REPEAT. A test can then see whether a save adds the column or leaves the file alone.
const QString kOldFile = QStringLiteral("ALTER TABLE QRD DROP COLUMN REPEAT");

/// The program started on a folder whose table holds the given SQL's rows; clock and check timers stopped.
struct Started
{
    // The order matters: rows first, then the program, then the pointers into its windows, then
    // the timers, the formats and the moment. A test that needs another locale has to set it
    // before this runs, because the formats are taken here.
    Started(UiFixture& fx, const QString& rowsSql = {})
    {
        // The SQL runs before the start so that the program's first reading of the table already
        // finds these rows or the altered columns. An empty string leaves the fixture's table as
        // it is.
        if (!rowsSql.isEmpty())
            fx.sql(rowsSql);
        // qFatal ends the process. A QVERIFY would merely return from the constructor and let the
        // test go on with null window pointers.
        if (startAsUsers(project) != Project1::Outcome::Running)
            qFatal("the program did not start");
        main = project.windows.Form4;
        wizard = &project.windows.wizard();
        list = &project.windows.Form1->ADOTable1;
        refresh = project.windows.refresh;
        controller = &project.windows.Form3->ADOTable1;
        // With both timers stopped, no tick can refresh the list or handle a due event between two
        // steps of a test. Tests that want a refresh call it themselves through the refresh
        // pointer.
        main->Timer1.stop();
        project.windows.Form1->Timer1.stop();
        // Expected texts are built with the running program's own formats, so one test body serves
        // each locale it is run under.
        formats = project.windows.Form3->Clock.formats();
        // The afternoon before the day the tests enter events for.
        clock->set(QDateTime(QDate(2026, 12, 21), QTime(13, 0, 20)));
    }
    // This is the main window's button. The wizard has a button of the same name, which is "Done"
    // on its Quick page, so take care which window a click goes to.
    void add() { QTest::mouseClick(main->RzToolButton3, Qt::LeftButton); }
    // The row is a zero-based position in the main list. It is selected first because the edit
    // button acts on the selection.
    void edit(int row)
    {
        main->DBTodoList1->selectRow(row);
        QTest::mouseClick(main->RzToolButton4, Qt::LeftButton);
    }
    // Indexes are 0 for Step 1, 1 for Step 2, 2 for Quick and 3 for Finish. Choosing 3 is itself
    // the attempt to save: on success the wizard closes, otherwise it stays open with a message.
    void choosePage(int index)
    {
        SideTabBar* bar = wizard->RzPageControl1->sideTabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    // In a line edit the old text is selected first, so the typing replaces it. In other widgets,
    // such as the notes, the keys go in at the cursor and the existing text stays.
    void type(QWidget* w, const QString& text)
    {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->selectAll();
        QTest::keyClicks(w, text);
    }
    // Takes the user's way through the drop-down instead of setting the field, so the path from
    // the calendar to the field and the draft is tested too.
    void pickDay(DatePicker* picker, const QDate& day)
    {
        QTest::mouseClick(picker->dropButton(), Qt::LeftButton);
        // A failing check in this helper is recorded but returns from the helper alone, so the
        // calling test runs on without a picked day and may report further failures.
        QVERIFY(picker->popup()->isVisible());
        picker->calendar()->setSelectedDate(day);
        // Setting the selected date merely marks the day. Return activates it, and the key has to
        // go to the table view inside the calendar, which is the widget that handles keys.
        QTest::keyClick(picker->calendar()->findChild<QTableView*>(), Qt::Key_Return);
    }
    // Types into the box's line edit, so the text need not be one of the entries. This works for
    // editable boxes; the Repeat list is not editable and has chooseRepeat() instead.
    void chooseKind(QComboBox* box, const QString& kind)
    {
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), kind);
    }
    /// Subject, date, kind and time: what "Finish" needs.
    void fillStep1(const QString& subject, const QDate& day, const QString& kind)
    {
        type(wizard->DBEdit1, subject);
        pickDay(wizard->DBPlannerDatePicker2, day);
        chooseKind(wizard->DBComboBox2, kind);
        // A left click sets the hour and stays in the half of the day shown. A new event opens at
        // 13:00, so hour 10 gives 22:00, which is still ahead of the pinned clock.
        QTest::mouseClick(wizard->RzTimePicker1, Qt::LeftButton, {}, wizard->RzTimePicker1->hourPoint(10));
    }
    /// Picks an entry of Step 2's Repeat list by keyboard, as the user does.
    void chooseRepeat(const QString& label)
    {
        // The list is on Step 2, so that page must be showing before the box can take the focus
        // and the keys.
        choosePage(1);
        QComboBox* box = wizard->DBComboBox3;
        const int wanted = box->findText(label);
        QVERIFY(wanted >= 0);
        box->setFocus();
        // Index -1 means that no entry is shown, as for a stored text that is no rule. Home then
        // selects the first entry, so the loops below have a place to start: for "Daily", Home
        // gives 0 and one Down gives 1.
        if (box->currentIndex() < 0)
            QTest::keyClick(box, Qt::Key_Home);
        // Each key moves by one entry, so the entries in between are passed as well: from "Never"
        // (0) to "Weekly" (3) the box goes through "Daily" and "Weekdays". If the wanted entry is
        // already shown, neither loop sends a key.
        while (box->currentIndex() < wanted)
            QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > wanted)
            QTest::keyClick(box, Qt::Key_Up);
    }
    /// Picks "Custom…" from Step 2's Repeat list as the user does, by its drop-down: also when it is shown.
    void chooseCustom()
    {
        choosePage(1);
        QComboBox* box = wizard->DBComboBox3;
        box->setFocus();
        box->showPopup();
        // "Custom…" is the last entry, so End reaches it whatever is current. Return in the open
        // list activates the entry even if it was already the shown one, which arrow keys on the
        // closed box could not do.
        QTest::keyClick(box->view(), Qt::Key_End);
        QTest::keyClick(box->view(), Qt::Key_Return);
    }
    // Expected values use the day and time texts of the program's formats: under de_DE, 22
    // December 2026 becomes 22.12.2026 and 9:05 becomes 09:05.
    QString dateText(const QDate& d) const { return TimeTexts::dateText(d, formats); }
    QString minuteText(const QTime& t) const { return TimeTexts::minuteText(t, formats); }
    QStringList log() const { return project.windows.log->lines(); }

    // The program lives inside this object. The raw pointers below point into its windows, own
    // nothing, stay null until the constructor has started it, and are valid as long as this
    // member is.
    Project1 project;
    TForm4* main = nullptr;
    TForm2* wizard = nullptr;
    Cursor* list = nullptr;
    Cursor* controller = nullptr;
    StoreRefresh* refresh = nullptr;
    TimeFormats formats;
    // Declared after project, so it is built after it and destroyed before it. It already exists
    // when the constructor's body starts the program; the body then sets the moment the tests
    // count on.
    std::shared_ptr<ScopedClock> clock = std::make_shared<ScopedClock>();
};

// A Tuesday, the day after the pinned clock's Monday. The custom editor's tests depend on that
// weekday, and an event on this day lies ahead at any time of day.
const QDate kDay(2026, 12, 22);

/// Answers the open-file dialogs in turn: a name, or nothing for a cancel.
struct Dialogs
{
    // Installs a hook that stands in for the open-file dialog. Each dialog takes the front answer
    // from the queue; an empty queue answers like a cancel.
    Dialogs()
    {
        OpenDialog::setTestHook([this](const QString&) {
            std::optional<QString> next;
            if (!answers.empty()) {
                next = answers.front();
                answers.pop_front();
            }
            return next;
        });
    }
    // The hook is set for the class, not for one dialog, and it captures this object's address. It
    // has to be removed before the object is gone.
    ~Dialogs() { OpenDialog::setTestHook({}); }
    // Read from the front, one entry for each dialog opened. A name stands for a chosen file and
    // nullopt for a cancel.
    std::deque<std::optional<QString>> answers;
};

} // namespace

// The tests share no fixture: those that need the program each build their own file and their own
// start. What can pass from one to the next is the process environment, so a test that changes
// more than LC_ALL has to put it back.
class WizardTest : public QObject
{
    Q_OBJECT

  private slots:
    // QtTest calls this before each test and each data row. It sets the German formats in which
    // the SQL rows are written, such as '22.12.2026' and '09:05'; tests for other locales override
    // it before they build Started.
    void init() { qputenv("LC_ALL", "de_DE.UTF-8"); }

    // Pins down what a freshly opened wizard looks like: sizes, captions, list entries, and which
    // fields start hidden. Other tests lean on these values, above all on page indexes and the
    // order of list entries.
    void theWindowAndItsPages()
    {
        UiFixture fx;
        Started s(fx);
        s.add();
        TForm2* w = s.wizard;
        QVERIFY(w->isVisible());
        QCOMPARE(w->size(), QSize(464, 282));
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w->RzPageControl1->geometry(), QRect(8, 24, 433, 233));
        QCOMPARE(w->RzPageControl1->tabPosition(), QTabWidget::West);
        QStringList tabs;
        for (int i = 0; i < w->RzPageControl1->count(); ++i)
            tabs << w->RzPageControl1->tabText(i);
        QCOMPARE(tabs, QStringList({"Step 1", "Step 2", "Quick", "Finish"}));
        // The page at index 2, Quick, is TabSheet4, while TabSheet3 carries the hint of the Finish
        // page. The numbers in the names do not follow the order of the tabs.
        QCOMPARE(w->RzPageControl1->widget(2), w->TabSheet4);
        QCOMPARE(w->RzPageControl1->sideTabBar()->tabRect(0).width(), 52);
        QStringList kinds;
        for (int i = 0; i < w->DBComboBox2->count(); ++i)
            kinds << w->DBComboBox2->itemText(i);
        QCOMPARE(kinds, QStringList({"Run Program", "Open Website", "Only Alarm", "Shutdown", "Restart", "Kill Program",
                                     "Download"}));
        QStringList rules;
        for (int i = 0; i < w->DBComboBox3->count(); ++i)
            rules << w->DBComboBox3->itemText(i);
        // The order counts for the helpers as well: chooseRepeat() steps through it by arrow keys,
        // and chooseCustom() expects "Custom…" at the end.
        QCOMPARE(rules, QStringList({"Never", "Daily", "Weekdays", "Weekly", "Monthly", "Yearly", "Custom\u2026"}));
        QCOMPARE(w->DBComboBox3->parent(), w->TabSheet2);
        QCOMPARE(w->DBComboBox3->currentText(), QStringLiteral("Never"));
        QVERIFY(!w->DBComboBox3->isEditable());
        // The Quick list has the kinds of Step 1 without "Kill Program", hence six instead of
        // seven.
        QCOMPARE(w->DBComboBox1->count(), 6);
        QCOMPARE(w->DBComboBox1->findText("Kill Program"), -1);
        // isHidden() reads the widget's own flag. A field on a page that is not in front counts as
        // not visible in any case, so isVisible() would prove nothing about the steps that hide
        // these controls.
        QVERIFY(w->DBEdit3->isHidden() && w->SpeedButton3->isHidden());
        QVERIFY(w->DBEdit6->isHidden() && w->RzToolButton2->isHidden() && w->DBEdit7->isHidden());
        QVERIFY(w->Panel1->isHidden());
        QCOMPARE(w->DBComboBox1->currentText(), QStringLiteral("Only Alarm"));
        QCOMPARE(w->DBPlannerDatePicker1->lineEdit()->placeholderText(), QStringLiteral("Today"));
        QCOMPARE(w->RzToolButton3->size(), QSize(161, 27));
        QVERIFY(w->TabSheet2->findChild<QLabel*>("Label7")->text() == "* You don't have to fill this step.");
        QCOMPARE(w->TabSheet3->findChild<QLabel*>()->text(),
                 QStringLiteral("If you want to finish wizard, you should fill Step-1."));
        QVERIFY(w->DBAdvMemo1->font().fixedPitch());
        QCOMPARE(w->DBAdvMemo1->lineWrapMode(), QPlainTextEdit::NoWrap);
        // The German locale in force would start the week on Monday, so Sunday shows that the
        // calendar sets its first day itself.
        QCOMPARE(w->DBPlannerDatePicker2->calendar()->firstDayOfWeek(), Qt::Sunday);
        QCOMPARE(w->DBPlannerDatePicker2->calendar()->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
    }

    void typedSpinTimeStoresTheMinuteText_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QTime>("time");
        // The typed text and the stored one differ on purpose: under de_DE, "9:30" has to come out
        // as "09:30", with the leading zero of the stored form.
        QTest::newRow("one-digit hour, de_DE") << QByteArray("de_DE.UTF-8") << "9:30" << QTime(9, 30);
        QTest::newRow("two-digit hour, de_DE") << QByteArray("de_DE.UTF-8") << "14:05" << QTime(14, 5);
        QTest::newRow("one-digit hour, en_US") << QByteArray("en_US.UTF-8") << "9:30" << QTime(9, 30);
    }
    // Follows a typed time from the spin field to the TIME field and on into the table. All three
    // must hold the same normalised text, not the characters that were typed.
    void typedSpinTimeStoresTheMinuteText()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, typed);
        QFETCH(QTime, time);
        // Replaces the locale that init() chose. It must come before Started, which starts the
        // program and takes over its formats.
        qputenv("LC_ALL", locale);
        UiFixture fx;
        Started s(fx);
        s.add();
        s.type(s.wizard->DBEdit1, "Spin");
        s.pickDay(s.wizard->DBPlannerDatePicker2, kDay);
        s.chooseKind(s.wizard->DBComboBox2, "Only Alarm");
        s.wizard->AdvSpinEdit1->setFocus();
        // The field already shows the current minute, 13:00. Selecting it lets the typed digits
        // replace that time instead of mixing with it.
        s.wizard->AdvSpinEdit1->selectAll();
        QTest::keyClicks(s.wizard->AdvSpinEdit1, typed);
        // Return commits the typed text. The checks that follow look at the field after it has
        // been rewritten in the program's own form.
        QTest::keyClick(s.wizard->AdvSpinEdit1, Qt::Key_Return);
        const QString expected = s.minuteText(time);
        QCOMPARE(s.wizard->AdvSpinEdit1->text(), expected);
        QCOMPARE(s.wizard->DBEdit4->text(), expected);
        s.choosePage(3);
        QCOMPARE(column(fx, "TIME", {}), QStringList({expected}));
        QVERIFY(!s.wizard->isVisible());
    }

    void spinArrowsStepTheTime()
    {
        UiFixture fx;
        Started s(fx);
        s.add();
        s.wizard->AdvSpinEdit1->setTime(QTime(23, 59));
        // Position 4 of "23:59" lies among the minutes, so Up steps the minute and not the hour.
        // One step from 23:59 has to wrap to 00:00, and TIME has to follow.
        s.wizard->AdvSpinEdit1->findChild<QLineEdit*>()->setCursorPosition(4);
        QTest::keyClick(s.wizard->AdvSpinEdit1, Qt::Key_Up);
        QCOMPARE(s.wizard->AdvSpinEdit1->time(), QTime(0, 0));
        QCOMPARE(s.wizard->DBEdit4->text(), s.minuteText(QTime(0, 0)));
    }

    void clockClicksStoreTheirMinuteText_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<bool>("twelveHours");
        QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << false;
        QTest::newRow("en_US") << QByteArray("en_US.UTF-8") << true;
    }
    /// The time field, the face and its switch show one moment, and TIME is what they show.
    void clockClicksStoreTheirMinuteText()
    {
        QFETCH(QByteArray, locale);
        QFETCH(bool, twelveHours);
        qputenv("LC_ALL", locale);
        UiFixture fx;
        Started s(fx);
        s.add();
        ClockPicker* clock = s.wizard->RzTimePicker1;
        QCOMPARE(clock->time(), QTime(13, 0)); // a new event starts at the current minute
        QCOMPARE(clock->caption(), s.minuteText(QTime(13, 0)));
        QTest::mouseClick(clock, Qt::LeftButton, {}, clock->hourPoint(9)); // afternoon: an hour click stays in it
        QCOMPARE(clock->time(), QTime(21, 0));
        QCOMPARE(s.wizard->DBEdit4->text(), s.minuteText(QTime(21, 0)));
        // A right click on the face sets the minute and leaves the hour alone: 21:00 with minute
        // 35 becomes 21:35.
        QTest::mouseClick(clock, Qt::RightButton, {}, clock->minutePoint(35));
        QCOMPARE(clock->time(), QTime(21, 35));
        QCOMPARE(s.wizard->DBEdit4->text(), s.minuteText(QTime(21, 35)));
        QCOMPARE(s.wizard->AdvSpinEdit1->text(), s.minuteText(QTime(21, 35)));
        QCOMPARE(clock->caption(), s.minuteText(QTime(21, 35)));
        // The switch sets the time as a click does, in every format: AM/PM, or the hours of the half day.
        QVERIFY(clock->meridiemButton()->isVisible());
        QCOMPARE(clock->meridiemButton()->text(), twelveHours ? QStringLiteral("PM") : QStringLiteral("12\u201323"));
        QTest::mouseClick(clock->meridiemButton(), Qt::LeftButton);
        // The switch moves the time by twelve hours and keeps the minute: 21:35 becomes 9:35, and
        // its caption changes to the other half of the day.
        QCOMPARE(clock->time(), QTime(9, 35));
        QCOMPARE(clock->meridiemButton()->text(), twelveHours ? QStringLiteral("AM") : QStringLiteral("0\u201311"));
        QCOMPARE(s.wizard->DBEdit4->text(), s.minuteText(QTime(9, 35)));
        QCOMPARE(s.wizard->AdvSpinEdit1->time(), QTime(9, 35));
        // A typed time moves the face, and the arrow keys go on from it.
        s.wizard->AdvSpinEdit1->selectAll();
        QTest::keyClicks(s.wizard->AdvSpinEdit1, "7:15");
        QTest::keyClick(s.wizard->AdvSpinEdit1, Qt::Key_Return);
        QCOMPARE(clock->time(), QTime(7, 15));
        QTest::keyClick(clock, Qt::Key_Up);
        QCOMPARE(clock->time(), QTime(7, 16));
        QCOMPARE(s.wizard->DBEdit4->text(), s.minuteText(QTime(7, 16)));
        QCOMPARE(s.wizard->AdvSpinEdit1->time(), QTime(7, 16));
        // The Quick clock moves only TIME.
        ClockPicker* quick = s.wizard->RzTimePicker2;
        // setTime() moves this clock's own hand without a click. The right click after it then
        // sets minute 20 on top of 8:00, so TIME becomes 8:20 while the spin field stays at 7:16.
        quick->setTime(QTime(8, 0));
        QTest::mouseClick(quick, Qt::RightButton, {}, quick->minutePoint(20));
        QCOMPARE(s.wizard->DBEdit4->text(), s.minuteText(QTime(8, 20)));
        QCOMPARE(s.wizard->AdvSpinEdit1->time(), QTime(7, 16));
        // The quick alarm reaches the afternoon by mouse in every format.
        QTest::mouseClick(quick->meridiemButton(), Qt::LeftButton);
        // 8:20 plus the twelve hours of the switch is 20:20.
        QCOMPARE(quick->time(), QTime(20, 20));
        QCOMPARE(s.wizard->DBEdit4->text(), s.minuteText(QTime(20, 20)));
    }

    /// Where the time text names the zone, an event for a day of the other season is saved with that day's name:
    /// with today's it would never fall due.
    void aZoneNamingTimeIsWrittenWithTheNameOfItsDay()
    {
        // The old values are read before anything is set, so that the guard below can put them
        // back for the tests that follow.
        const QByteArray saved[] = {qgetenv("LOCPATH"), qgetenv("LC_ALL"), qgetenv("TZ")};
        qputenv("LOCPATH", KELVORY_TABLE_LOCALES);
        qputenv("LC_ALL", "en_IN.UTF-8");
        // The Berlin zone has a winter and a summer name, CET and CEST, which is what this test
        // needs. A change of TZ takes effect in the C library through the tzset() call after it.
        qputenv("TZ", "Europe/Berlin");
        ::tzset();
        // A guard does the restoring because a failing check returns from the test at once.
        // Declared ahead of the fixture and the program, it runs after both are destroyed, so they
        // keep one environment for their whole life.
        const auto restore = qScopeGuard([&] {
            qputenv("LOCPATH", saved[0]);
            qputenv("LC_ALL", saved[1]);
            qputenv("TZ", saved[2]);
            ::tzset();
        });
        UiFixture fx;
        Started s(fx);
        // Checks the ground the test stands on: with this locale's format a December time really
        // ends in the zone's name. Otherwise the comparison further down would say nothing about
        // zones.
        QVERIFY2(s.minuteText(QTime(13, 0)).endsWith(QStringLiteral("CET")), qPrintable(s.minuteText(QTime(13, 0))));
        s.add();
        s.type(s.wizard->DBEdit1, "In summer");
        const QDate summer(2027, 7, 1);
        s.pickDay(s.wizard->DBPlannerDatePicker2, summer);
        s.chooseKind(s.wizard->DBComboBox2, "Only Alarm");
        s.choosePage(3);
        // This overload takes the day as well, so the zone's name belongs to 1 July and not to the
        // pinned day in December. The time is the untouched 13:00 at which the wizard opened.
        const QString written = TimeTexts::minuteText(summer, QTime(13, 0), s.formats);
        QVERIFY(written.endsWith(QStringLiteral("CEST")));
        QCOMPARE(column(fx, "TIME", {}), QStringList({written}));
    }

    // Covers a new event whose time the user leaves alone: the minute shown is the one saved, and
    // it is taken afresh each time the wizard opens.
    void aNewEventSavesTheTimeShownAndTheClocksStartAtEachOpening()
    {
        UiFixture fx;
        Started s(fx);
        s.add();
        s.type(s.wizard->DBEdit1, "As shown");
        s.pickDay(s.wizard->DBPlannerDatePicker2, kDay);
        s.chooseKind(s.wizard->DBComboBox2, "Only Alarm");
        s.choosePage(3);
        QVERIFY(!s.wizard->isVisible());
        QCOMPARE(column(fx, "TIME", {}), QStringList({s.minuteText(QTime(13, 0))}));

        // Two minutes on, the next Add shows the minute it is then, on every clock.
        s.clock->advance(120);
        s.add();
        // The clock was at 13:00:20, so 120 seconds later it is 13:02:20, shown as 13:02. If the
        // time were carried over from the last opening, it would still read 13:00.
        QCOMPARE(s.wizard->AdvSpinEdit1->time(), QTime(13, 2));
        QCOMPARE(s.wizard->RzTimePicker1->time(), QTime(13, 2));
        QCOMPARE(s.wizard->RzTimePicker2->time(), QTime(13, 2));
        s.choosePage(2);
        QTest::mouseClick(s.wizard->RzToolButton3, Qt::LeftButton); // "Done"
        QVERIFY(!s.wizard->isVisible());
        // The second row came from "Done" on the Quick page with nothing entered there, and it
        // carries the time of the second opening.
        QCOMPARE(column(fx, "TIME", {}), QStringList({s.minuteText(QTime(13, 0)), s.minuteText(QTime(13, 2))}));
    }

    void aPassedMomentIsNotSaved_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<bool>("quick");
        QTest::addColumn<int>("edit");  // the row edited, -1 for an add
        QTest::addColumn<QDate>("day"); // the day picked, invalid for none
        QTest::addColumn<bool>("saved");
        const QString none;
        // The row lies a day before the pinned clock, so its moment has passed before the wizard
        // opens on it.
        const QString passed = QStringLiteral("INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT) VALUES "
                                              "('old', '20.12.2026', '08:00', 'Only Alarm')");
        QTest::newRow("a new event on a past day") << none << false << -1 << QDate(2026, 12, 20) << false;
        // The time stays at the 13:00 shown at opening while the clock stands at 13:00:20. The
        // moment is twenty seconds old, yet an event for the current day at that minute is still
        // saved.
        QTest::newRow("a new event earlier today") << none << false << -1 << QDate(2026, 12, 21) << true;
        QTest::newRow("a quick alarm on a past day") << none << true << -1 << QDate(2026, 12, 20) << false;
        // Only the subject is changed here. An event whose date and time are left alone may be
        // saved although its moment is long gone.
        QTest::newRow("a passed event edited elsewhere") << passed << false << 0 << QDate() << true;
        // Moving the same event from the 20th to the 19th changes its moment, so the new moment is
        // checked and refused.
        QTest::newRow("a passed event moved to another past day")
            << passed << false << 0 << QDate(2026, 12, 19) << false;
    }
    // Runs one body over three ways in: an edit of a row, a new event from Step 1 and a quick
    // alarm. The wizard's staying open and the unchanged subjects together show a refusal.
    void aPassedMomentIsNotSaved()
    {
        QFETCH(QString, rows);
        QFETCH(bool, quick);
        QFETCH(int, edit);
        QFETCH(QDate, day);
        QFETCH(bool, saved);
        UiFixture fx;
        Started s(fx, rows);
        const QStringList before = column(fx, "SUBJECT", {});
        if (edit >= 0) {
            s.edit(edit);
            s.type(s.wizard->DBEdit1, "renamed");
        } else if (!quick) {
            s.add();
            s.type(s.wizard->DBEdit1, "new");
            s.chooseKind(s.wizard->DBComboBox2, "Only Alarm");
        } else {
            s.add();
            s.choosePage(2);
        }
        // An invalid date in the data stands for "pick nothing". Each way in has its own date
        // picker, so the right one is chosen by the quick flag.
        if (day.isValid())
            s.pickDay(quick ? s.wizard->DBPlannerDatePicker1 : s.wizard->DBPlannerDatePicker2, day);
        if (quick)
            QTest::mouseClick(s.wizard->RzToolButton3, Qt::LeftButton);
        else
            s.choosePage(3);
        // The wizard hides after a successful save and stays open after a refused one, so its
        // visibility alone tells the two apart.
        QCOMPARE(!s.wizard->isVisible(), saved);
        if (saved) {
            // A comparison with the earlier list is enough for both kinds of success: an add makes
            // the list longer and an edit renames its entry.
            QVERIFY(column(fx, "SUBJECT", {}) != before);
        } else {
            QCOMPARE(s.wizard->SaveMessage->text(),
                     QStringLiteral("This moment has passed: choose a later date or time."));
            QVERIFY(!s.wizard->SaveMessage->isHidden());
            QCOMPARE(column(fx, "SUBJECT", {}), before);
        }
    }

    void browsing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        // The dialog gives the full path in both rows. For "Kill Program" the field keeps the last
        // part, so /opt/tools/notepad becomes notepad.
        QTest::newRow("Kill Program keeps the file name") << "Kill Program"
                                                          << "notepad";
        QTest::newRow("Run Program keeps the path") << "Run Program"
                                                    << "/opt/tools/notepad";
    }
    void browsing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        UiFixture fx;
        Started s(fx);
        Dialogs dialogs;
        s.add();
        s.fillStep1("Browse", kDay, kind);
        // The browse button shows for the kinds that take a file. The click below needs it to be
        // there.
        QVERIFY(!s.wizard->SpeedButton3->isHidden());
        dialogs.answers = {QString("/opt/tools/notepad")};
        QTest::mouseClick(s.wizard->SpeedButton3, Qt::LeftButton);
        QCOMPARE(s.wizard->DBEdit3->text(), expected);
        // A cancel gives the dialog's last name again.
        dialogs.answers = {std::nullopt};
        QTest::mouseClick(s.wizard->SpeedButton3, Qt::LeftButton);
        // The cancelled dialog hands back the path of the first visit, and that path goes through
        // the same shortening. For "Kill Program" the field therefore still reads notepad, not the
        // full path.
        QCOMPARE(s.wizard->DBEdit3->text(), expected);
        s.choosePage(3);
        QCOMPARE(column(fx, "EVENTPATH", {}), QStringList({expected}));
    }

    // The counterpart of browsing(): no file has been chosen before, so a cancel has no earlier
    // name to give back and what was typed is replaced by an empty text.
    void aCancelledFirstBrowseEmptiesTheField()
    {
        UiFixture fx;
        Started s(fx);
        Dialogs dialogs;
        s.add();
        s.chooseKind(s.wizard->DBComboBox2, "Run Program");
        s.type(s.wizard->DBEdit3, "/usr/bin/typed");
        dialogs.answers = {std::nullopt};
        QTest::mouseClick(s.wizard->SpeedButton3, Qt::LeftButton);
        QCOMPARE(s.wizard->DBEdit3->text(), QString());
        dialogs.answers = {QString("/tmp/alarm.ogg")};
        s.choosePage(1);
        // The sound file on Step 2 has its own button and field, which take the next answer as it
        // is.
        QTest::mouseClick(s.wizard->SpeedButton2, Qt::LeftButton);
        QCOMPARE(s.wizard->DBEdit2->text(), QStringLiteral("/tmp/alarm.ogg"));
    }

    void kindListsShowTheirPathControls_data()
    {
        QTest::addColumn<bool>("quick");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("path");
        QTest::addColumn<bool>("browse");
        // Each pair says whether the path field and the browse button show, in the order of the
        // kinds listed below. {1, 0} is a kind with an address but no file to browse for, such as
        // "Open Website".
        const bool step1[][2] = {{1, 1}, {1, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 1}, {1, 0}};
        const QStringList kinds = {"Run Program", "Open Website", "Only Alarm", "Shutdown",
                                   "Restart",     "Kill Program", "Download"};
        for (int i = 0; i < kinds.size(); ++i)
            QTest::addRow("Step 1, %s", qPrintable(kinds[i])) << false << kinds[i] << step1[i][0] << step1[i][1];
        // The Quick list has no "Kill Program", so its sixth pair belongs to "Download". The pairs
        // and the names must be kept in step, because the loop joins them by index.
        const bool quick[][2] = {{1, 1}, {1, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 0}};
        const QStringList quickKinds = {"Run Program", "Open Website", "Only Alarm", "Shutdown", "Restart", "Download"};
        for (int i = 0; i < quickKinds.size(); ++i)
            QTest::addRow("Quick, %s", qPrintable(quickKinds[i]))
                << true << quickKinds[i] << quick[i][0] << quick[i][1];
    }
    void kindListsShowTheirPathControls()
    {
        QFETCH(bool, quick);
        QFETCH(QString, kind);
        QFETCH(bool, path);
        QFETCH(bool, browse);
        UiFixture fx;
        Started s(fx);
        s.add();
        QComboBox* list = quick ? s.wizard->DBComboBox1 : s.wizard->DBComboBox2;
        QLineEdit* field = quick ? s.wizard->DBEdit6 : s.wizard->DBEdit3;
        QToolButton* button = quick ? s.wizard->RzToolButton2 : s.wizard->SpeedButton3;
        // Start from the opposite state, so each entry is seen to set both.
        field->setVisible(!path);
        button->setVisible(!browse);
        list->setFocus();
        // Clears the list so that the last check means something: the wanted kind can show up
        // again only if the wizard's answer to the signal puts it there.
        list->setCurrentIndex(-1);
        // Qt emits activated for a user's choice and not for setCurrentIndex(), so the signal is
        // sent by hand to stand for the choice.
        emit list->activated(list->findText(kind));
        QCOMPARE(!field->isHidden(), path);
        QCOMPARE(!button->isHidden(), browse);
        QCOMPARE(list->currentText(), kind);
    }

    void doneSavesAQuickAlarmForToday()
    {
        UiFixture fx;
        Started s(fx);
        s.add();
        s.choosePage(2);
        QCOMPARE(s.wizard->currentPage(), 2);
        s.wizard->RzTimePicker2->setTime(QTime(16, 45)); // the clock's own time, set without a click
        s.wizard->RzToolButton3->setFocus();
        // Taken before the save, from the pinned clock. No date is picked in this test, so the
        // quick alarm has to fall on the current day.
        const QString today = s.dateText(s.clock->today());
        // The key goes to the focused button, so "Done" is shown to work from the keyboard as well
        // as by mouse.
        QTest::keyClick(s.wizard->RzToolButton3, Qt::Key_Return);
        QVERIFY(!s.wizard->isVisible());
        QCOMPARE(column(fx, "COMPLETIONDATE", {}), QStringList({today}));
        QCOMPARE(column(fx, "TIME", {}), QStringList({s.minuteText(QTime(16, 45))}));
        // On a new event the Quick list shows "Only Alarm", but nobody picked it here, and the
        // stored kind stays empty.
        QCOMPARE(column(fx, "EVENT", {}), QStringList({""}));
        // The subject is made from the moment of saving, not from the alarm's time: here it reads
        // "Quick - 21.12.2026,13:00", while TIME holds 16:45.
        QCOMPARE(column(fx, "SUBJECT", {}), QStringList({"Quick - " + today + "," + s.minuteText(QTime(13, 0))}));
        QCOMPARE(s.main->model()->rowCount(), 1);
    }

    // A download needs an address and no file, so the Quick page shows the path field without the
    // browse button. Kind, address and the picked day all have to reach the row.
    void aQuickDownloadTakesItsAddress()
    {
        UiFixture fx;
        Started s(fx);
        s.add();
        s.choosePage(2);
        s.pickDay(s.wizard->DBPlannerDatePicker1, kDay);
        s.chooseKind(s.wizard->DBComboBox1, "Download");
        QVERIFY(!s.wizard->DBEdit6->isHidden());
        QVERIFY(s.wizard->RzToolButton2->isHidden());
        s.type(s.wizard->DBEdit6, "http://127.0.0.1/file.bin");
        QTest::mouseClick(s.wizard->RzToolButton3, Qt::LeftButton);
        QCOMPARE(column(fx, "EVENT", {}), QStringList({"Download"}));
        QCOMPARE(column(fx, "EVENTPATH", {}), QStringList({"http://127.0.0.1/file.bin"}));
        QCOMPARE(column(fx, "COMPLETIONDATE", {}), QStringList({s.dateText(kDay)}));
    }

    void aNewEventTakesTheRepeatChosen_data()
    {
        QTest::addColumn<bool>("oldFile");      // the file was made before REPEAT
        QTest::addColumn<QStringList>("picks"); // Repeat entries chosen in turn; none: untouched
        QTest::addColumn<bool>("added");        // the file has REPEAT afterwards
        QTest::addColumn<QString>("stored");
        QTest::newRow("untouched: an old file stays as it was") << true << QStringList{} << false << "";
        QTest::newRow("Never chosen: an old file stays as it was") << true << QStringList{"Never"} << false << "";
        QTest::newRow("Daily brings the column") << true << QStringList{"Daily"} << true << "daily";
        QTest::newRow("Weekdays") << false << QStringList{"Weekdays"} << true << "weekdays";
        QTest::newRow("Weekly") << false << QStringList{"Weekly"} << true << "weekly";
        QTest::newRow("Monthly") << false << QStringList{"Monthly"} << true << "monthly";
        QTest::newRow("Yearly") << false << QStringList{"Yearly"} << true << "yearly";
        // With a table that has REPEAT from the start, the flag is true whatever is picked. What
        // matters here is the empty stored value after going back to "Never".
        QTest::newRow("Weekly, then Never again") << false << QStringList{"Weekly", "Never"} << true << "";
        // The column is added for the rule that is saved, not for each one passed on the way.
        // Ending on "Never" leaves the old file without it.
        QTest::newRow("on an old file, Daily then Never") << true << QStringList{"Daily", "Never"} << false << "";
    }
    // Runs new events through Step 2's list on old and new tables. The point is that a table made
    // without REPEAT changes only when an event with a rule is saved to it.
    void aNewEventTakesTheRepeatChosen()
    {
        QFETCH(bool, oldFile);
        QFETCH(QStringList, picks);
        QFETCH(bool, added);
        QFETCH(QString, stored);
        UiFixture fx;
        Started s(fx, oldFile ? kOldFile : QString());
        s.add();
        s.fillStep1("Stand-up", kDay, "Only Alarm");
        for (const QString& pick : picks)
            s.chooseRepeat(pick);
        if (!picks.isEmpty())
            QCOMPARE(s.wizard->DBComboBox3->currentText(), picks.last());
        s.choosePage(3);
        QVERIFY(!s.wizard->isVisible());
        QCOMPARE(column(fx, "SUBJECT", {}), QStringList({"Stand-up"}));
        QCOMPARE(hasRepeatColumn(fx), added);
        // REPEAT can be read only where the table has it, so its value is compared just for the
        // rows that expect the column.
        if (added)
            QCOMPARE(column(fx, "REPEAT", {}), QStringList({stored}));
        // The next Add starts from "Never" again: the list shows the new row's rule.
        s.add();
        QCOMPARE(s.wizard->DBComboBox3->currentText(), QStringLiteral("Never"));
    }

    void anEditShowsTheRuleAndWritesOnlyAChange_data()
    {
        QTest::addColumn<QString>("repeat"); // stored
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("pick"); // empty: the list is left alone, the subject is changed
        QTest::addColumn<QString>("saved");
        // The stored rule keeps a day of the month behind the word, while the list shows the plain
        // "Monthly". Saving a change to another field must not shorten it to "monthly", or the
        // 31st would be lost.
        QTest::newRow("a kept day survives an edit elsewhere") << "monthly:31"
                                                               << "Monthly"
                                                               << ""
                                                               << "monthly:31";
        QTest::newRow("the same rule picked again keeps the day") << "monthly:31"
                                                                  << "Monthly"
                                                                  << "Monthly"
                                                                  << "monthly:31";
        QTest::newRow("another rule replaces it") << "monthly:31"
                                                  << "Monthly"
                                                  << "Weekly"
                                                  << "weekly";
        QTest::newRow("a series made once") << "daily"
                                            << "Daily"
                                            << "Never"
                                            << "";
        QTest::newRow("a once row made to repeat") << ""
                                                   << "Never"
                                                   << "Yearly"
                                                   << "yearly";
        // The list recognises the word in any case, here "WEEKDAYS", but showing it must not
        // rewrite the stored spelling.
        QTest::newRow("a stored word in another case") << "WEEKDAYS"
                                                       << "Weekdays"
                                                       << ""
                                                       << "WEEKDAYS";
        // A text that is no rule selects no entry, so the box is empty. It is kept as stored
        // unless the user picks something.
        QTest::newRow("a text that is no rule shows nothing") << "hourly"
                                                              << ""
                                                              << ""
                                                              << "hourly";
        QTest::newRow("a text that is no rule, replaced") << "hourly"
                                                          << ""
                                                          << "Daily"
                                                          << "daily";
    }
    void anEditShowsTheRuleAndWritesOnlyAChange()
    {
        QFETCH(QString, repeat);
        QFETCH(QString, shown);
        QFETCH(QString, pick);
        QFETCH(QString, saved);
        UiFixture fx;
        Started s(fx, QStringLiteral("INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT, REPEAT) VALUES "
                                     "('Rent', '31.12.2026', '09:05', 'Only Alarm', '%1')")
                          .arg(repeat));
        s.edit(0);
        QCOMPARE(s.wizard->DBComboBox3->currentText(), shown);
        // With no pick, the subject is changed instead, so there is still something to save. The
        // check on REPEAT then shows that the save left that column alone.
        if (pick.isEmpty()) {
            s.type(s.wizard->DBEdit1, "Rent due");
        } else {
            s.chooseRepeat(pick);
            QCOMPARE(s.wizard->DBComboBox3->currentText(), pick);
        }
        s.choosePage(3);
        QVERIFY(!s.wizard->isVisible());
        QCOMPARE(column(fx, "REPEAT", {}), QStringList({saved}));
        QCOMPARE(column(fx, "SUBJECT", {}), QStringList({pick.isEmpty() ? "Rent due" : "Rent"}));
    }

    void theCustomEditorStoresTheRuleOfEachChoice_data()
    {
        QTest::addColumn<int>("unit"); // days, weeks, months, years
        QTest::addColumn<int>("every");
        QTest::addColumn<QList<int>>("days"); // weekdays toggled (the event's Tuesday starts ticked)
        QTest::addColumn<int>("monthBy");     // -1 untouched, 0 on day, 1 on the n-th weekday
        QTest::addColumn<int>("which");       // the day, or the ordinal's entry (4: last)
        QTest::addColumn<int>("weekday");     // 1 Monday
        QTest::addColumn<int>("ends");        // never, on, after
        QTest::addColumn<QString>("until");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QDate>("date"); // the event stands on the rule's first day
        // Tuesday starts ticked, so clicking 2, 1 and 3 unticks it and ticks Monday and Wednesday.
        // The end date counts to its last second, hence T235959. From Tuesday the 22nd, the first
        // day the rule allows is Wednesday the 23rd, and the event moves there.
        QTest::newRow("every other Monday and Wednesday until March")
            << 1 << 2 << QList<int>{2, 1, 3} << -1 << 0 << 0 << 1 << "31.03.2027" << 0
            << "FREQ=WEEKLY;UNTIL=20270331T235959;INTERVAL=2;BYDAY=MO,WE" << QDate(2026, 12, 23);
        // Entry 4 of the ordinals means "last" and is written as -1; weekday 5 is Friday.
        // December's last Friday in 2026 is the 25th, three days after the day entered.
        QTest::newRow("the last Friday of each month") << 2 << 1 << QList<int>{} << 1 << 4 << 5 << 0 << "" << 0
                                                       << "FREQ=MONTHLY;BYDAY=-1FR" << QDate(2026, 12, 25);
        QTest::newRow("ten times daily") << 0 << 1 << QList<int>{} << -1 << 0 << 0 << 2 << "" << 10
                                         << "FREQ=DAILY;COUNT=10" << kDay;
        // An interval of 1 with no end says no more than the list's own entry, so the plain word
        // is stored instead of a FREQ text.
        QTest::newRow("every day is the word")
            << 0 << 1 << QList<int>{} << -1 << 0 << 0 << 0 << "" << 0 << "daily" << kDay;
        // Tuesday is ticked already; the clicks add Monday, Wednesday, Thursday and Friday. The
        // full working week with interval 1 and no end becomes the word "weekdays".
        QTest::newRow("Monday to Friday is the word")
            << 1 << 1 << QList<int>{1, 3, 4, 5} << -1 << 0 << 0 << 0 << "" << 0 << "weekdays" << kDay;
        QTest::newRow("every week on its own day is the word")
            << 1 << 1 << QList<int>{} << -1 << 0 << 0 << 0 << "" << 0 << "weekly" << kDay;
        // The 15th of December lies before the event's 22nd, so the first date is looked for two
        // months further on: 15 February 2027, not January.
        QTest::newRow("day 15 of every other month") << 2 << 2 << QList<int>{} << 0 << 15 << 0 << 0 << "" << 0
                                                     << "FREQ=MONTHLY;INTERVAL=2;BYMONTHDAY=15" << QDate(2027, 2, 15);
        // Entry 3 counts from zero and so means the fourth. The Tuesdays of December 2026 are the
        // 1st, 8th, 15th and 22nd, so the event already stands on the rule's first day.
        QTest::newRow("the fourth Tuesday")
            << 2 << 1 << QList<int>{} << 1 << 3 << 2 << 0 << "" << 0 << "FREQ=MONTHLY;BYDAY=4TU" << kDay;
        QTest::newRow("every 3 years, 4 times")
            << 3 << 3 << QList<int>{} << -1 << 0 << 0 << 2 << "" << 4 << "FREQ=YEARLY;COUNT=4;INTERVAL=3" << kDay;
        // The click on 2 unticks the Tuesday that was set, then Saturday and Sunday are added. The
        // first of them after the 22nd is Saturday the 26th.
        QTest::newRow("Saturday and Sunday") << 1 << 1 << QList<int>{2, 6, 7} << -1 << 0 << 0 << 0 << "" << 0
                                             << "FREQ=WEEKLY;BYDAY=SA,SU" << QDate(2026, 12, 26);
    }
    // Sets each part of the editor as its data row says, then follows the rule from the editor's
    // line of words through the Repeat list to the stored text and the event's date.
    void theCustomEditorStoresTheRuleOfEachChoice()
    {
        QFETCH(int, unit);
        QFETCH(int, every);
        QFETCH(QList<int>, days);
        QFETCH(int, monthBy);
        QFETCH(int, which);
        QFETCH(int, weekday);
        QFETCH(int, ends);
        QFETCH(QString, until);
        QFETCH(int, count);
        QFETCH(QString, stored);
        QFETCH(QDate, date);
        UiFixture fx;
        Started s(fx);
        s.add();
        // The date must be filled in before the editor opens, because the editor starts from the
        // event's weekday.
        s.fillStep1("Dentist", kDay, "Only Alarm");
        s.chooseCustom();
        RuleEditor* e = s.wizard->RuleEditor1;
        QVERIFY(e->isVisible());
        QCOMPARE(e->unit->currentIndex(), 1); // every week on the event's weekday
        QVERIFY(e->days[1]->isChecked());
        QCOMPARE(e->wordsLine->text(), QStringLiteral("Weekly"));
        e->every->setValue(every);
        e->unit->setCurrentIndex(unit);
        // The data counts weekdays from 1 for Monday while the array starts at 0. A click toggles,
        // so naming Tuesday in a row takes it away.
        for (int d : days)
            QTest::mouseClick(e->days[d - 1], Qt::LeftButton);
        if (monthBy == 0) {
            QTest::mouseClick(e->onDay, Qt::LeftButton);
            e->monthDay->setValue(which);
        } else if (monthBy == 1) {
            QTest::mouseClick(e->onWeekday, Qt::LeftButton);
            e->ordinal->setCurrentIndex(which);
            e->weekday->setCurrentIndex(weekday - 1);
        }
        e->ends->setCurrentIndex(ends);
        if (!until.isEmpty()) {
            e->until->lineEdit()->selectAll();
            QTest::keyClicks(e->until->lineEdit(), until);
        }
        if (ends == 2)
            e->count->setValue(count);
        // The line reads the choice back as the list will.
        QVERIFY2(e->wordsLine->text().startsWith(RepeatWords::words(stored)), qPrintable(e->wordsLine->text()));
        QTest::mouseClick(e->okButton, Qt::LeftButton);
        QVERIFY(!e->isVisible());
        // Stored values are of two kinds: a word that the list offers, and a rule text. A word
        // shows as its own entry with no further line; a rule shows as "Custom…" with its wording
        // beside the list.
        const bool word = !Recurrence::isRule(stored);
        QCOMPARE(s.wizard->DBComboBox3->currentText(),
                 word ? RepeatWords::words(stored) : QStringLiteral("Custom\u2026"));
        QCOMPARE(s.wizard->RepeatWords1->text(), word ? QString() : RepeatWords::words(stored));
        s.choosePage(3);
        QVERIFY(!s.wizard->isVisible());
        QCOMPARE(column(fx, "REPEAT", {}), QStringList({stored}));
        // Besides the rule, the event's date is saved on the first day the rule allows, which may
        // be later than the day that was entered.
        QCOMPARE(column(fx, "COMPLETIONDATE", {}), QStringList({s.dateText(date)}));
    }

    void theCustomEditorsCancelAndEscapeKeepTheRepeat()
    {
        UiFixture fx;
        Started s(fx);
        s.add();
        s.fillStep1("Kept", kDay, "Only Alarm");
        s.chooseRepeat("Monthly");
        // Both ways of leaving the editor run in the same wizard, so the second round also shows
        // that the first one left the rule as it was.
        for (bool escape : {false, true}) {
            s.chooseCustom();
            RuleEditor* e = s.wizard->RuleEditor1;
            QVERIFY(e->isVisible());
            QCOMPARE(e->unit->currentIndex(), 2);
            // "Monthly" on an event of 22 December opens as day 22 of each month.
            QCOMPARE(e->monthDay->value(), 22);
            // A change is made first, so that a cancel which kept it would turn the monthly rule
            // into a daily one and fail the checks below.
            e->unit->setCurrentIndex(0);
            if (escape)
                QTest::keyClick(e->every, Qt::Key_Escape);
            else
                QTest::mouseClick(e->cancelButton, Qt::LeftButton);
            QVERIFY(!e->isVisible());
            QVERIFY(s.wizard->isVisible()); // Escape answers the editor, not the wizard
            QCOMPARE(s.wizard->DBComboBox3->currentText(), QStringLiteral("Monthly"));
        }
        s.choosePage(3);
        QCOMPARE(column(fx, "REPEAT", {}), QStringList({"monthly"}));
    }

    void anEditOfARuleShowsItsWordsAndKeepsItsTextUnlessChanged_data()
    {
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<bool>("inEditor"); // the editor shows it (else OK replaces it)
        QTest::addColumn<int>("every");     // set in the editor; 0: left as it opened
        QTest::addColumn<QString>("saved");
        // The editor writes UNTIL before INTERVAL, as the next row shows, whereas this text has it
        // last. If OK wrote the rule anew without a change, the order would differ and the check
        // would fail.
        QTest::newRow("left as it opened, in another order")
            << "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20270331T235959" << true << 0
            << "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20270331T235959";
        QTest::newRow("changed") << "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20270331T235959" << true << 3
                                 << "FREQ=WEEKLY;UNTIL=20270331T235959;INTERVAL=3;BYDAY=MO,WE";
        // The second line lists an exception to the rule. Changing the interval rewrites the first
        // line and must carry the second one over.
        QTest::newRow("exceptions stay with a change") << "FREQ=DAILY;COUNT=10\nEXDATE:20270102T090500" << true << 2
                                                       << "FREQ=DAILY;COUNT=10;INTERVAL=2\nEXDATE:20270102T090500";
        // The editor has no field for a month together with a weekday. The test leaves it by
        // Cancel, and the stored text has to stay whole.
        QTest::newRow("a rule beyond the editor, left")
            << "FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU" << false << 0 << "FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU";
    }
    void anEditOfARuleShowsItsWordsAndKeepsItsTextUnlessChanged()
    {
        QFETCH(QString, repeat);
        QFETCH(bool, inEditor);
        QFETCH(int, every);
        QFETCH(QString, saved);
        UiFixture fx;
        Started s(fx, QStringLiteral("INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT, REPEAT) VALUES "
                                     "('Rent', '28.12.2026', '09:05', 'Only Alarm', '%1')")
                          .arg(QString(repeat).replace(QStringLiteral("\n"), QStringLiteral("' || char(10) || '"))));
        QCOMPARE(column(fx, "REPEAT", {}), QStringList({repeat}));
        s.edit(0);
        s.choosePage(1);
        QCOMPARE(s.wizard->DBComboBox3->currentText(), QStringLiteral("Custom\u2026"));
        QCOMPARE(s.wizard->RepeatWords1->text(), RepeatWords::words(repeat));
        QCOMPARE(s.wizard->DBComboBox3->toolTip(), RepeatWords::words(repeat));
        // "Custom…" is already the shown entry here, so opening the editor depends on the list
        // reacting when the same entry is picked again.
        s.chooseCustom();
        RuleEditor* e = s.wizard->RuleEditor1;
        QVERIFY(e->isVisible());
        // For a rule the editor can show, its line equals the rule's wording. For another one, the
        // line has to mention that wording among other text.
        if (inEditor)
            QCOMPARE(e->wordsLine->text(), RepeatWords::words(repeat));
        else
            QVERIFY(e->wordsLine->text().contains(RepeatWords::words(repeat)));
        if (every > 0)
            e->every->setValue(every);
        if (inEditor)
            QTest::mouseClick(e->okButton, Qt::LeftButton);
        else
            QTest::mouseClick(e->cancelButton, Qt::LeftButton);
        // Gives the save a change that has nothing to do with the rule, so rows that left the rule
        // alone still write the event.
        s.type(s.wizard->DBEdit1, "Rent due");
        s.choosePage(3);
        QVERIFY(!s.wizard->isVisible());
        QCOMPARE(column(fx, "REPEAT", {}), QStringList({saved}));
        QCOMPARE(column(fx, "SUBJECT", {}), QStringList({"Rent due"}));
    }

    void theRuleReadsInGerman()
    {
        qputenv("LANGUAGE", "de");
        // The language is taken from the variable set just above, so this object has to be built
        // after it, as the next check confirms.
        const Translated texts;
        QCOMPARE(texts.language(), QStringLiteral("de"));
        const std::pair<const char*, const char*> rules[] = {
            {"FREQ=WEEKLY;UNTIL=20270331T235959;INTERVAL=2;BYDAY=MO,WE",
             "Alle 2 Wochen am Montag und Mittwoch, bis 31.03.2027"},
            {"FREQ=MONTHLY;BYDAY=-1FR", "Jeden Monat am letzten Freitag"},
            {"FREQ=DAILY;COUNT=10", "Täglich, 10 Mal"},
            {"weekdays", "Werktags"},
        };
        for (const auto& [rule, german] : rules)
            QCOMPARE(RepeatWords::words(QString::fromUtf8(rule)), QString::fromUtf8(german));
        // Later tests compare English captions, so the German choice must not stay in the
        // environment.
        qunsetenv("LANGUAGE");
    }

    void theWarningChosenIsStoredInMinutes_data()
    {
        QTest::addColumn<QStringList>("picks"); // Warning entries chosen in turn; none: untouched
        QTest::addColumn<bool>("added");        // a file made before warnings has the column afterwards
        QTest::addColumn<QString>("stored");
        QTest::newRow("untouched: an old file stays as it was") << QStringList{} << false << "";
        QTest::newRow("None chosen") << QStringList{"None"} << false << "";
        QTest::newRow("5 minutes") << QStringList{"5 minutes before"} << true << "5";
        QTest::newRow("10 minutes") << QStringList{"10 minutes before"} << true << "10";
        QTest::newRow("15 minutes") << QStringList{"15 minutes before"} << true << "15";
        QTest::newRow("30 minutes") << QStringList{"30 minutes before"} << true << "30";
        // The column holds plain minutes: an hour is 60 and a day is 24 times 60, that is 1440.
        QTest::newRow("1 hour") << QStringList{"1 hour before"} << true << "60";
        QTest::newRow("1 day") << QStringList{"1 day before"} << true << "1440";
        // Going back to "None" before saving leaves nothing to store, so the old file does not
        // gain the column.
        QTest::newRow("15 minutes, then None again") << QStringList{"15 minutes before", "None"} << false << "";
    }
    void theWarningChosenIsStoredInMinutes()
    {
        QFETCH(QStringList, picks);
        QFETCH(bool, added);
        QFETCH(QString, stored);
        UiFixture fx;
        // Removes ADVANCE before the program starts, so that each row begins with a file made
        // without warnings.
        Started s(fx, QStringLiteral("ALTER TABLE QRD DROP COLUMN ADVANCE"));
        s.add();
        QCOMPARE(s.wizard->DBComboBox4->currentText(), QStringLiteral("None"));
        s.fillStep1("Dentist", kDay, "Only Alarm");
        s.choosePage(1);
        QComboBox* box = s.wizard->DBComboBox4;
        for (const QString& pick : picks) {
            const int wanted = box->findText(pick);
            QVERIFY(wanted >= 0);
            box->setFocus();
            // Steps by arrow keys until the wanted entry is current, passing those in between. The
            // draft must end up with the last one, not with one of those passed.
            while (box->currentIndex() < wanted)
                QTest::keyClick(box, Qt::Key_Down);
            while (box->currentIndex() > wanted)
                QTest::keyClick(box, Qt::Key_Up);
        }
        s.choosePage(3);
        QVERIFY(!s.wizard->isVisible());
        QCOMPARE(hasColumn(fx, "ADVANCE"), added);
        if (added)
            QCOMPARE(column(fx, "ADVANCE", {}), QStringList({stored}));
        s.add();
        QCOMPARE(s.wizard->DBComboBox4->currentText(), QStringLiteral("None"));
    }

    // The list offers fixed steps and 20 minutes is none of them. Such a value gets an entry of
    // its own while its event is open, so it can be shown and saved without being changed to a
    // listed one.
    void anEditShowsTheWarningAndKeepsOneTheListDoesNotOffer()
    {
        UiFixture fx;
        Started s(fx, QStringLiteral("INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT, ADVANCE) VALUES "
                                     "('A', '28.12.2026', '09:05', 'Only Alarm', '20'), "
                                     "('B', '28.12.2026', '09:05', 'Only Alarm', '1440')"));
        s.edit(0);
        QCOMPARE(s.wizard->DBComboBox4->currentText(), QStringLiteral("20 minutes before"));
        s.type(s.wizard->DBEdit1, "A later");
        s.choosePage(3);
        // The subject of the first row was changed, and its warning of 20 came through unchanged.
        // The second row was not touched.
        QCOMPARE(column(fx, "ADVANCE", {}), QStringList({"20", "1440"}));
        s.edit(1);
        QCOMPARE(s.wizard->DBComboBox4->currentText(), QStringLiteral("1 day before"));
        QCOMPARE(s.wizard->DBComboBox4->findText(QStringLiteral("20 minutes before")), -1); // the last row's only
    }

    // Step 2's choice of "Daily" sits in the same wizard, but "Done" on the Quick page must not
    // take it over. The old file shows this plainly: a saved rule would have added REPEAT.
    void aQuickAlarmFiresOnceWhateverStep2Shows()
    {
        UiFixture fx;
        Started s(fx, kOldFile);
        s.add();
        s.chooseRepeat("Daily");
        s.choosePage(2);
        s.wizard->RzTimePicker2->setTime(QTime(16, 45));
        QTest::mouseClick(s.wizard->RzToolButton3, Qt::LeftButton);
        QVERIFY(!s.wizard->isVisible());
        QCOMPARE(column(fx, "TIME", {}), QStringList({s.minuteText(QTime(16, 45))}));
        QVERIFY2(!hasRepeatColumn(fx), "a quick alarm leaves an old file without REPEAT");
    }

    void aRefreshDuringAnAddKeepsTheRepeatChosen()
    {
        UiFixture fx;
        Started s(fx);
        s.add();
        s.fillStep1("Kept", kDay, "Only Alarm");
        s.chooseRepeat("Weekly");
        // Called here as after a write elsewhere in the program: the lists are read again while
        // the wizard holds a row that is not yet in the table.
        s.refresh->wrote();
        QCOMPARE(s.wizard->DBComboBox3->currentText(), QStringLiteral("Weekly"));
        s.choosePage(3);
        QCOMPARE(column(fx, "REPEAT", {}), QStringList({"weekly"}));
    }

    void movingBetweenTheFirstThreePagesNeverSaves()
    {
        UiFixture fx;
        Started s(fx);
        s.add();
        s.fillStep1("Pages", kDay, "Only Alarm");
        // The round takes in moves forward, back and across a page. After each one the table is
        // still empty, and what was typed sits only in the draft.
        for (int page : {1, 2, 1, 0, 2, 0}) {
            s.choosePage(page);
            QCOMPARE(s.wizard->currentPage(), page);
        }
        QVERIFY(column(fx, "SUBJECT", {}).isEmpty());
        QCOMPARE(s.wizard->draft().text(Column::SUBJECT), QStringLiteral("Pages"));
        s.choosePage(3);
        QCOMPARE(column(fx, "SUBJECT", {}), QStringList({"Pages"}));
    }

    void finishNeedsTheStep1Values_data()
    {
        QTest::addColumn<int>("missing");
        QTest::newRow("no subject") << 0;
        QTest::newRow("no date") << 1;
        QTest::newRow("no kind") << 2;
    }
    /// Finish with a Step 1 value missing saves nothing, says so, and shows the user the first empty field.
    void finishNeedsTheStep1Values()
    {
        QFETCH(int, missing);
        UiFixture fx;
        Started s(fx);
        s.add();
        // Fills the two fields that are not under test, so that exactly one value is missing at
        // Finish.
        if (missing != 0)
            s.type(s.wizard->DBEdit1, "Four");
        if (missing != 1)
            s.pickDay(s.wizard->DBPlannerDatePicker2, kDay);
        if (missing != 2)
            s.chooseKind(s.wizard->DBComboBox2, "Only Alarm");
        s.choosePage(3);
        QVERIFY(s.wizard->isVisible());
        QVERIFY(column(fx, "SUBJECT", {}).isEmpty());
        // The click went to Finish, but the wizard turns back to Step 1, where the empty field is.
        QCOMPARE(s.wizard->currentPage(), 0);
        QCOMPARE(s.wizard->SaveMessage->text(),
                 QStringLiteral("If you want to finish wizard, you should fill Step-1."));
        QWidget* fields[] = {s.wizard->DBEdit1, s.wizard->DBPlannerDatePicker2, s.wizard->DBComboBox2};
        QWidget* field = fields[missing];
        QVERIFY(field->property("missing").toBool());
        // The date picker and the kind list are made of several widgets, and the focus may sit on
        // the line edit within them. A field therefore counts as focused when it contains the
        // focused widget.
        QVERIFY(s.wizard->focusWidget() == field || field->isAncestorOf(s.wizard->focusWidget()));
        // Filled in, it is no longer marked, and Finish saves.
        if (missing == 0)
            s.type(s.wizard->DBEdit1, "Four");
        if (missing == 1)
            s.pickDay(s.wizard->DBPlannerDatePicker2, kDay);
        if (missing == 2)
            s.chooseKind(s.wizard->DBComboBox2, "Only Alarm");
        QVERIFY(!field->property("missing").toBool());
        s.choosePage(3);
        QCOMPARE(column(fx, "SUBJECT", {}), QStringList({"Four"}));
    }

    void editSavesOnlyTheUsersChanges()
    {
        UiFixture fx;
        Started s(fx, "INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT, EVENTPATH, NOTES, COMPLETE) VALUES "
                      "('Dentist', '22.12.2026', '09:05', 'Run Program', '/usr/bin/true', 'call first', 'FALSE')");
        s.edit(0);
        QVERIFY(s.wizard->isVisible());
        // The Quick page makes new alarms, so it is switched off while an existing event is
        // edited.
        QVERIFY(!s.wizard->quickPageEnabled());
        QCOMPARE(s.wizard->DBEdit1->text(), QStringLiteral("Dentist"));
        QCOMPARE(s.wizard->AdvSpinEdit1->time(), QTime(9, 5));
        QCOMPARE(s.wizard->RzTimePicker1->time(), QTime(9, 5));
        s.choosePage(1);
        s.wizard->ComboBox1->setFocus();
        // The row has no priority, so the list starts without a current entry. Four steps down
        // then go to 0, 1, 2 and 3; index 3 is "High" and is also the number stored in PRIORITY.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(s.wizard->ComboBox1, Qt::Key_Down); // "Lowest", "Low", "Normal", "High"
        QCOMPARE(s.wizard->ComboBox1->currentText(), QStringLiteral("High"));
        s.choosePage(0);
        // The row's time is 09:05. Setting the minute to 40 by a right click keeps the hour, so
        // 09:40 is saved.
        QTest::mouseClick(s.wizard->RzTimePicker1, Qt::RightButton, {}, s.wizard->RzTimePicker1->minutePoint(40));
        s.choosePage(3);
        QVERIFY(!s.wizard->isVisible());
        QCOMPARE(column(fx, "PRIORITY", {}), QStringList({"3"}));
        QCOMPARE(column(fx, "TIME", {}), QStringList({"09:40"}));
        // These columns were shown in the wizard but not changed, and they must come back exactly
        // as they were.
        QCOMPARE(column(fx, "SUBJECT", {}), QStringList({"Dentist"}));
        QCOMPARE(column(fx, "NOTES", {}), QStringList({"call first"}));
        QCOMPARE(column(fx, "EVENTPATH", {}), QStringList({"/usr/bin/true"}));
        QVERIFY(s.main->isVisible());
    }

    // Closing by the button drops the draft. The next Add must start a new one, not save or
    // continue the first.
    void closingThenAddingAgainGivesOneRow()
    {
        UiFixture fx;
        Started s(fx);
        s.add();
        s.type(s.wizard->DBEdit1, "First try");
        QTest::mouseClick(s.wizard->RzToolButton1, Qt::LeftButton);
        QVERIFY(!s.wizard->isVisible());
        QVERIFY(s.main->isVisible());
        s.add();
        s.fillStep1("Second try", kDay, "Only Alarm");
        s.choosePage(3);
        QCOMPARE(column(fx, "SUBJECT", {}), QStringList({"Second try"}));
    }

    void aKindTypedByHandIsStoredAsTyped()
    {
        UiFixture fx;
        Started s(fx);
        s.add();
        // The doubled letter and the trailing space are deliberate: the kind is stored letter for
        // letter, neither trimmed nor matched to a list entry.
        s.fillStep1("Typed", kDay, "Run Programm ");
        s.choosePage(3);
        QCOMPARE(column(fx, "EVENT", {}), QStringList({"Run Programm "}));
    }

    void aStoredTimeThatIsNoTimeIsLoggedAndTheWizardOpens()
    {
        UiFixture fx;
        Started s(fx, "INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME) VALUES ('Bad', '22.12.2026', 'xx')");
        // Shown by hand as a marker. Opening an event without a kind would hide this field in a
        // later step, so a field still shown at the end proves that the bad time stopped the
        // opening before that step.
        s.wizard->DBEdit3->show();
        s.edit(0);
        QVERIFY(s.wizard->isVisible());
        QVERIFY(s.log().contains("Hata : EConvertError"));
        QVERIFY(s.log().contains("Açıklama : 'xx' is not a valid time"));
        QVERIFY(!s.wizard->DBEdit3->isHidden()); // the later show steps were skipped
    }

    void aRefreshDuringAnAddKeepsWhatWasTyped()
    {
        UiFixture fx;
        Started s(fx, "INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME) VALUES ('Other', '22.12.2026', '08:00')");
        s.add();
        s.fillStep1("Kept", kDay, "Only Alarm");
        s.choosePage(1);
        s.type(s.wizard->DBAdvMemo1, "half written");
        s.refresh->wrote(); // a due event elsewhere
        QCOMPARE(s.wizard->DBEdit1->text(), QStringLiteral("Kept"));
        QCOMPARE(s.wizard->DBAdvMemo1->toPlainText(), QStringLiteral("half written"));
        // A reconnect opens the table again, which is more than the re-read before it. The unsaved
        // row has to survive both.
        s.refresh->reconnect(); // the missed-events dialog
        QCOMPARE(s.wizard->DBEdit1->text(), QStringLiteral("Kept"));
        s.choosePage(3);
        QCOMPARE(column(fx, "SUBJECT", {}), QStringList({"Other", "Kept"}));
        QCOMPARE(column(fx, "NOTES", {}), QStringList({"", "half written"}));
    }

    void escapeInATextFieldTakesBackItsTypingBeforeItCloses()
    {
        UiFixture fx;
        Started s(fx, "INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT, EVENTPATH, SOUNDPATH) VALUES "
                      "('Dentist', '22.12.2026', '09:05', 'Run Program', 'backup-now', '')");
        s.edit(0);
        QVERIFY(s.wizard->isVisible());
        struct Field
        {
            QLineEdit* edit;
            QString stored;
        };
        // Runs over a plain text field and the path field. The path field can be used here because
        // the row's kind, "Run Program", shows it.
        for (const Field& f : {Field{s.wizard->DBEdit1, QStringLiteral("Dentist")},
                               Field{s.wizard->DBEdit3, QStringLiteral("backup-now")}}) {
            f.edit->setFocus();
            s.type(f.edit, QStringLiteral("typed over"));
            QTest::keyClick(f.edit, Qt::Key_Escape);
            QCOMPARE(f.edit->text(), f.stored);
            QVERIFY2(s.wizard->isVisible(), "the first Escape only takes back");
        }
        // The field now equals its stored text, so there is no typing left to take back and the
        // same key closes the wizard.
        QTest::keyClick(s.wizard->DBEdit1, Qt::Key_Escape);
        QVERIFY2(!s.wizard->isVisible(), "with nothing to take back, Escape closes");
        QCOMPARE(column(fx, "SUBJECT", {}), QStringList({"Dentist"}));
    }

    void anUndoInTheNotesIsWhatIsSaved()
    {
        UiFixture fx;
        Started s(fx, "INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT, NOTES) VALUES "
                      "('Dentist', '22.12.2026', '09:05', 'Only Alarm', 'call first')");
        s.edit(0);
        s.choosePage(1);
        NotesEditor* notes = s.wizard->DBAdvMemo1;
        QTest::keyClick(notes, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(notes, " then go");
        // Undo takes back the last typed word, not the whole input: " then go" loses " go" and
        // leaves "call first then".
        QTest::keyClick(notes, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(notes->toPlainText(), QStringLiteral("call first then"));
        QVERIFY(notes->canUndo()); // showing the edit back to the editor kept its history
        s.choosePage(3);
        QCOMPARE(column(fx, "NOTES", {}), QStringList({"call first then"}));
    }

    void anotherEventWithTheSameNotesHasNothingToUndo()
    {
        UiFixture fx;
        Started s(fx, "INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT, NOTES) VALUES "
                      "('A', '22.12.2026', '08:00', 'Only Alarm', 'same'), "
                      "('B', '22.12.2026', '09:00', 'Only Alarm', 'same')");
        s.edit(0);
        s.choosePage(1);
        NotesEditor* notes = s.wizard->DBAdvMemo1;
        QTest::keyClick(notes, Qt::Key_End, Qt::ControlModifier);
        // Types two characters and deletes them again, so the text is "same" once more but the
        // editor has a history. An editor that compares only texts would see no reason to clear it
        // for the next event.
        QTest::keyClicks(notes, " x");
        QTest::keyClick(notes, Qt::Key_Backspace);
        QTest::keyClick(notes, Qt::Key_Backspace);
        QCOMPARE(notes->toPlainText(), QStringLiteral("same"));
        QTest::mouseClick(s.wizard->RzToolButton1, Qt::LeftButton);
        s.edit(1);
        QCOMPARE(s.wizard->DBEdit1->text(), QStringLiteral("B"));
        s.choosePage(1);
        // Both events have equal notes, yet nothing done to the first may be undone in the second.
        QVERIFY(!notes->canUndo());
        QTest::keyClick(notes, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(notes->toPlainText(), QStringLiteral("same"));
    }

    void aRefreshDuringAnEditKeepsTheChanges()
    {
        UiFixture fx;
        Started s(fx, "INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT) VALUES "
                      "('A', '22.12.2026', '08:00', 'Only Alarm'), ('B', '22.12.2026', '09:00', 'Only Alarm')");
        s.edit(1);
        s.type(s.wizard->DBEdit1, "B later");
        // Adds a row behind the program's back, so the refresh that follows meets a table that
        // differs from the one the edit began with.
        fx.sql("INSERT INTO QRD (SUBJECT) VALUES ('C')"); // another program writes
        s.refresh->wrote();
        s.main->DBTodoList1->selectRow(0); // a selection in the list does not move the wizard
        QCOMPARE(s.wizard->DBEdit1->text(), QStringLiteral("B later"));
        s.choosePage(3);
        // The change went to the row the wizard was opened on, although the selection moved to the
        // first row and the table grew in the meantime.
        QCOMPARE(column(fx, "SUBJECT", {}), QStringList({"A", "B later", "C"}));
    }

    void anEditWhoseRowWasDeletedIsNotSavedElsewhere()
    {
        UiFixture fx;
        Started s(fx, "INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT) VALUES "
                      "('A', '22.12.2026', '08:00', 'Only Alarm'), ('B', '22.12.2026', '09:00', 'Only Alarm')");
        s.edit(1);
        s.type(s.wizard->DBEdit1, "B later");
        fx.sql("DELETE FROM QRD WHERE SUBJECT='B'"); // it fell due
        s.refresh->wrote();
        // The row is gone, so there is nothing to update. The save must neither fall on the
        // neighbouring row A nor bring B back as a new one.
        s.choosePage(3);
        QVERIFY(!s.wizard->SaveMessage->isHidden());
        QVERIFY(s.wizard->SaveMessage->text().contains("fell due or was deleted"));
        QVERIFY(s.wizard->isVisible());
        QCOMPARE(s.wizard->DBEdit1->text(), QStringLiteral("B later")); // the draft stays on screen
        QCOMPARE(column(fx, "SUBJECT", {}), QStringList({"A"}));
        // A new Add starts clean.
        QTest::mouseClick(s.wizard->RzToolButton1, Qt::LeftButton);
        s.add();
        QVERIFY(s.wizard->SaveMessage->isHidden());
        QVERIFY(s.wizard->TabSheet1->isEnabled());
    }

    void aColumnChangedElsewhereIsShownAndASecondFinishSavesTheDraft()
    {
        UiFixture fx;
        Started s(fx, "INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT) VALUES "
                      "('A', '22.12.2026', '08:00', 'Only Alarm')");
        s.edit(0);
        s.type(s.wizard->DBEdit1, "A mine");
        // Changes two columns. SUBJECT clashes with the draft, while COMPLETE was not touched in
        // the wizard, so the message names SUBJECT alone.
        fx.sql("UPDATE QRD SET SUBJECT='A theirs', COMPLETE='TRUE'"); // another program writes meanwhile
        s.choosePage(3);
        QVERIFY(s.wizard->isVisible());
        QVERIFY(!s.wizard->SaveMessage->isHidden());
        QCOMPARE(s.wizard->SaveMessage->text(),
                 QStringLiteral("This event was changed elsewhere: SUBJECT is now \"A theirs\". Choose Finish again "
                                "to save yours."));
        QCOMPARE(column(fx, "SUBJECT", {}), QStringList({"A theirs"})); // nothing is overwritten unseen
        QCOMPARE(s.wizard->DBEdit1->text(), QStringLiteral("A mine"));
        // Finish acts when its page is chosen, so the test goes to another page first and then
        // chooses it again. Having shown the other value once, the wizard now saves the draft.
        s.choosePage(0);
        s.choosePage(3);
        QVERIFY(!s.wizard->isVisible());
        QCOMPARE(column(fx, "SUBJECT", {}), QStringList({"A mine"}));
        QCOMPARE(column(fx, "COMPLETE", {}), QStringList({"TRUE"})); // the other program's refusal stays
    }

    void aFailingSaveKeepsTheWizardOpenWithTheDraft()
    {
        UiFixture fx;
        Started s(fx);
        // Shortens the wait for a locked file to 50 milliseconds, so the save below gives up
        // quickly.
        s.project.windows.Form1->ADOConnection1.setBusyTimeout(50);
        s.add();
        s.fillStep1("Locked out", kDay, "Only Alarm");
        // Another program holds the file's write lock past the wait.
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(fx.path("qrd.mdb")).constData(), &other), SQLITE_OK);
        // BEGIN IMMEDIATE takes the write lock at once, without any change being made. The
        // program's write then finds the file busy until the ROLLBACK below.
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        s.choosePage(3);
        QVERIFY(s.wizard->isVisible());
        QVERIFY(s.wizard->SaveMessage->text().startsWith("Not saved: "));
        // The reason is what the Finish page shows first: its hint about Step 1 gives way.
        QVERIFY(!s.wizard->findChild<QLabel*>(QStringLiteral("Label9"))->isVisible());
        QVERIFY(s.wizard->SaveMessage->isVisible());
        QVERIFY(s.log().contains("Hata : EOleException") || s.log().contains("Hata : EDatabaseError"));
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        QCOMPARE(s.wizard->DBEdit1->text(), QStringLiteral("Locked out"));
        // With the lock released, the same draft is sent again by leaving Finish and choosing it
        // once more. Nothing has to be typed a second time.
        s.choosePage(0);
        s.choosePage(3);
        QVERIFY(!s.wizard->isVisible());
        QCOMPARE(column(fx, "SUBJECT", {}), QStringList({"Locked out"}));
    }

    void theCalendarPutsThePickedDayIntoTheField()
    {
        UiFixture fx;
        Started s(fx);
        s.add();
        DatePicker* picker = s.wizard->DBPlannerDatePicker2;
        s.pickDay(picker, QDate(2027, 2, 6));
        QVERIFY(!picker->popup()->isVisible());
        QCOMPARE(picker->text(), s.dateText(QDate(2027, 2, 6)));
        // Both pickers show the one column.
        QCOMPARE(s.wizard->DBPlannerDatePicker1->text(), s.dateText(QDate(2027, 2, 6)));
    }

    void theFirstDropDownOpensOnTheTypedDay()
    {
        UiFixture fx;
        Started s(fx);
        s.add();
        DatePicker* picker = s.wizard->DBPlannerDatePicker2;
        // The calendar is made at the first drop-down, so it must still start from the field.
        QVERIFY(!picker->findChild<QCalendarWidget*>());
        // The day is typed in the field's own format while no calendar exists yet. The one built
        // by the first drop-down has to read the field to open on 9 March 2027.
        s.type(picker->lineEdit(), s.dateText(QDate(2027, 3, 9)));
        QTest::mouseClick(picker->dropButton(), Qt::LeftButton);
        QVERIFY(picker->popup()->isVisible());
        QCOMPARE(picker->calendar()->selectedDate(), QDate(2027, 3, 9));
        const auto* month = picker->popup()->findChild<QWidget*>(QStringLiteral("monthBar"))->findChild<QLabel*>();
        QVERIFY(month->text().endsWith(QStringLiteral(" 2027")));
        // The button works as a switch: a second click closes the drop-down.
        QTest::mouseClick(picker->dropButton(), Qt::LeftButton);
        QVERIFY(!picker->popup()->isVisible());
    }

    void draggingMovesTheWindowThroughTheMoveFilter()
    {
        UiFixture fx;
        Started s(fx);
        s.add();
        QList<QPoint> asked;
        // The filter notes each position the wizard asks for and answers with one a pixel further
        // right and down, so its effect can be told apart from the plain drag.
        s.wizard->setMoveFilter([&](const QPoint& p) {
            asked << p;
            return p + QPoint(1, 1);
        });
        // Away from the work area's edges, where the magnet would pull the window back.
        s.wizard->move(200, 150);
        const QPoint start = s.wizard->pos();
        QWidget* panel = s.wizard->AdvPanel6;
        QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(200, 270));
        // Built by hand so that the event carries the held left button and a matching global
        // position, as a real drag would.
        QMouseEvent move(QEvent::MouseMove, QPointF(230, 290), panel->mapToGlobal(QPointF(230, 290)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &move);
        QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(230, 290));
        QCOMPARE(asked.size(), 1);
        // The pointer went from (200, 270) to (230, 290), so the window asks to move by (30, 20).
        // The filter adds (1, 1), and the window has to land at (31, 21) from its start.
        QCOMPARE(asked.first(), start + QPoint(30, 20));
        QCOMPARE(s.wizard->pos(), start + QPoint(31, 21));
    }

    void openingWhileVisibleOnlyRaises()
    {
        UiFixture fx;
        Started s(fx);
        s.add();
        // A marker again: a full opening for a new event hides this field, so it stays shown only
        // if openForAdd() leaves an open wizard's contents alone.
        s.wizard->DBEdit3->show();
        s.wizard->openForAdd();
        QVERIFY(!s.wizard->DBEdit3->isHidden()); // the show steps did not run again
    }
};

// Supplies main() with a QApplication and runs the slots. The generated file included after it is
// needed because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(WizardTest)
#include "WizardTest.moc"
