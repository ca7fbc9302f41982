#include "UiFixture.h"

#include "app/Project1.h"
#include "host/Unit1.h"
#include "platform/ShellOpen.h"
#include "scheduler/Unit3.h"
#include "store/StoreOps.h"
#include "ui/EventListModel.h"
#include "ui/Unit2.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"

#include <QHeaderView>
#include <QTableView>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <sqlite3.h>

using namespace kelvory;
using namespace kelvory::test;

namespace {

class RecordingShell : public ShellOpen
{
public:
    explicit RecordingShell(QStringList* opened) : m_opened(opened) {}
    bool open(const QString& text) override
    {
        *m_opened << text;
        return true;
    }

private:
    QStringList* m_opened;
};

QStringList column(const UiFixture& fx, const char* name)
{
    QStringList out;
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(fx.path("qrd.mdb")).constData(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, QByteArray("SELECT ") + name + " FROM QRD ORDER BY rowid", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        out << (v ? QString::fromUtf8(v) : QStringLiteral("<null>"));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

/// A started program on a table of rows (subject, date, complete).
struct Started
{
    explicit Started(UiFixture& fx, const QList<QStringList>& rows)
    {
        for (const QStringList& r : rows)
            fx.sql(QStringLiteral("INSERT INTO QRD (SUBJECT, EVENT, TIME, COMPLETIONDATE, COMPLETE) VALUES "
                                  "('%1', 'Only Alarm', '09:05', '%2', %3)")
                       .arg(r[0], r[1], r[2] == "NULL" ? "NULL" : "'" + r[2] + "'"));
        if (project.create() != Project1::Outcome::Running)
            qFatal("the program did not start");
        w = project.windows.Form4;
        list = &project.windows.Form1->ADOTable1;
        w->Timer1.stop();
        project.windows.Form1->Timer1.stop(); // no clock or dispatch in these tests
    }
    Project1 project;
    TForm4* w = nullptr;
    Cursor* list = nullptr;
    QString cell(int row, int col) const
    {
        return w->model()->data(w->model()->index(row, col)).toString();
    }
    bool struckOut(int row) const
    {
        return w->model()->data(w->model()->index(row, EventListModel::Subject), Qt::FontRole).value<QFont>().strikeOut();
    }
};

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("LC_ALL", "de_DE.UTF-8"); }

    void showsTheColumnsOfEveryRecord()
    {
        UiFixture fx;
        Started s(fx, {{"A", "22.12.2026", "FALSE"}, {"B", "30.12.1899", "TRUE"}, {"C", "", "NULL"},
                       {"D", "not a date", "True"}});
        QCOMPARE(s.w->model()->rowCount(), 4);
        QCOMPARE(s.w->windowTitle(), QStringLiteral("Main"));
        QCOMPARE(s.w->size(), QSize(472, 290));
        QStringList headers;
        for (int c = 0; c < EventListModel::ColumnCount; ++c)
            headers << s.w->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, QStringList({"", "Subject", "Event", "Time", "Date", ""}));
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

    void dateColumnTexts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short date") << "03.01.2027" << "03.01.2027";
        QTest::newRow("one-digit parts") << "3.1.2027" << "03.01.2027";
        QTest::newRow("two-digit year") << "03.01.27" << "03.01.2027";
        QTest::newRow("day zero") << "30.12.1899" << "None";
        QTest::newRow("with a time") << "03.01.2027 10:00" << "03.01.2027";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("garbage") << "soon" << "soon";
        QTest::newRow("impossible") << "31.02.2027" << "31.02.2027";
    }

    void dateColumnTexts()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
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
        s.w->DBTodoList1->selectRow(0);
        QVERIFY(!s.w->RzToolButton4->isEnabled());
        QVERIFY(!s.w->RzToolButton6->isEnabled());
        QCOMPARE(s.w->RzToolButton6->text(), QStringLiteral("Refuse"));
    }

    void selectingARowMakesItsRecordCurrent()
    {
        UiFixture fx;
        Started s(fx, {{"A", "22.12.2026", "FALSE"}, {"B", "22.12.2026", ""}, {"C", "22.12.2026", "TRUE"},
                       {"D", "22.12.2026", "True"}});
        s.w->DBTodoList1->selectRow(2);
        QCOMPARE(s.list->RecNo(), 3);
        QCOMPARE(s.w->RzToolButton6->text(), QStringLiteral("Unrefuse"));
        QVERIFY(s.w->RzToolButton4->isEnabled());
        QVERIFY(s.w->RzToolButton6->isEnabled());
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
        QTest::mouseClick(s.w->RzToolButton6, Qt::LeftButton);
        QCOMPARE(column(fx, "COMPLETE"), QStringList({"", "TRUE"}));
        QVERIFY(s.struckOut(1));
        QVERIFY(!s.w->DBTodoList1->selectionModel()->hasSelection());
        QVERIFY(!s.w->RzToolButton4->isEnabled());
        QVERIFY(!s.w->RzToolButton6->isEnabled());
        QCOMPARE(s.w->RzToolButton6->text(), QStringLiteral("Refuse"));

        s.w->DBTodoList1->selectRow(1);
        QCOMPARE(s.w->RzToolButton6->text(), QStringLiteral("Unrefuse"));
        QTest::mouseClick(s.w->RzToolButton6, Qt::LeftButton);
        QCOMPARE(column(fx, "COMPLETE"), QStringList({"", "FALSE"}));
        QVERIFY(!s.struckOut(1));
    }

    void editAndRefuseActOnTheSelectedRowAfterARebuildOrAWalk()
    {
        UiFixture fx;
        Started s(fx, {{"A", "22.12.2026", ""}, {"B", "22.12.2026", ""}, {"C", "22.12.2026", ""}});
        Cursor& controller = s.project.windows.Form3->ADOTable1;
        s.w->DBTodoList1->selectRow(1);
        RefreshCursors(*s.list, controller); // e.g. a due event elsewhere: the cursor is back on A
        QCOMPARE(s.list->RecNo(), 1);
        QTest::mouseClick(s.w->RzToolButton6, Qt::LeftButton);
        QCOMPARE(column(fx, "COMPLETE"), QStringList({"", "TRUE", ""}));

        s.w->DBTodoList1->selectRow(2);
        s.list->First();
        s.list->Next(); // a walk leaves the cursor elsewhere
        QTest::mouseClick(s.w->RzToolButton4, Qt::LeftButton);
        QCOMPARE(s.list->fieldText("SUBJECT"), QStringLiteral("C"));
        QVERIFY(s.project.windows.Form2->isVisible());
        QVERIFY(!s.project.windows.Form2->quickPageEnabled());
        QVERIFY(!s.w->RzToolButton4->isEnabled());
        QVERIFY(!s.w->RzToolButton6->isEnabled());

        // The selected event is deleted meanwhile: Refuse touches nothing else.
        s.w->DBTodoList1->selectRow(0);
        fx.sql("DELETE FROM QRD WHERE SUBJECT='A'");
        RefreshCursors(*s.list, controller);
        QTest::mouseClick(s.w->RzToolButton6, Qt::LeftButton);
        QCOMPARE(column(fx, "COMPLETE"), QStringList({"TRUE", ""}));
        QVERIFY(!s.w->RzToolButton6->isEnabled());
    }

    void theListFollowsDeletionsWithoutARebuild()
    {
        UiFixture fx;
        Started s(fx, {{"A", "22.12.2026", ""}, {"B", "22.12.2026", ""}, {"C", "22.12.2026", ""}, {"D", "22.12.2026", ""}});
        Cursor& controller = s.project.windows.Form3->ADOTable1;
        EventListModel& model = *s.w->model();
        const int rebuilds = model.rebuilds();
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

        // A due row fires: the controller deletes it and both cursors reopen, as the dispatch does.
        s.w->DBTodoList1->selectRow(1);
        QVERIFY(controller.Locate("SUBJECT", "B"));
        controller.Delete();
        RefreshCursors(*s.list, controller);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(QStringList({s.cell(0, EventListModel::Subject), s.cell(1, EventListModel::Subject),
                              s.cell(2, EventListModel::Subject)}),
                 QStringList({"A", "C", "D"}));
        QCOMPARE(model.rebuilds(), rebuilds);
        QCOMPARE(removed.count(), 1);
        // As after a rebuild, nothing stays selected and Refuse has nothing to act on.
        QVERIFY(!s.w->DBTodoList1->selectionModel()->hasSelection());

        // Two rows deleted by another program and a text changed: removals, and the new text shows.
        fx.sql("DELETE FROM QRD WHERE SUBJECT IN ('A', 'D'); UPDATE QRD SET SUBJECT='C2' WHERE SUBJECT='C'");
        RefreshCursors(*s.list, controller);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(s.cell(0, EventListModel::Subject), QStringLiteral("C2"));
        QCOMPARE(model.rebuilds(), rebuilds);

        // A new row is no removal: the list is rebuilt.
        fx.sql("INSERT INTO QRD (SUBJECT, EVENT, TIME, COMPLETIONDATE) VALUES ('E', 'Only Alarm', '09:05', '22.12.2026')");
        RefreshCursors(*s.list, controller);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.rebuilds(), rebuilds + 1);

        // A cursor that stays closed empties the list once control returns to the event loop.
        s.list->Close();
        QTRY_COMPARE(model.rowCount(), 0);
    }

    void addOpensTheWizardOnANewRow()
    {
        UiFixture fx;
        Started s(fx, {{"A", "22.12.2026", ""}});
        fx.sql("INSERT INTO QRD (SUBJECT) VALUES ('from a script')");
        QTest::mouseClick(s.w->RzToolButton3, Qt::LeftButton);
        QCOMPARE(s.w->model()->rowCount(), 2); // "Add reads the file again first"
        QCOMPARE(s.list->state(), Cursor::State::Insert);
        QVERIFY(s.project.windows.Form2->isVisible());
        QCOMPARE(s.project.windows.Form2->currentPage(), 0);
        QVERIFY(s.project.windows.Form2->quickPageEnabled());
    }

    void theSelectedRowFollowsAnEditAtOnce()
    {
        UiFixture fx;
        Started s(fx, {{"A", "22.12.2026", ""}, {"B", "22.12.2026", ""}});
        s.w->DBTodoList1->selectRow(1);
        s.list->Edit();
        s.list->setFieldText("SUBJECT", "B renamed");
        QCOMPARE(s.cell(1, EventListModel::Subject), QStringLiteral("B renamed"));
        s.list->Post();
        QCOMPARE(s.cell(1, EventListModel::Subject), QStringLiteral("B renamed"));
        QCOMPARE(column(fx, "SUBJECT"), QStringList({"A", "B renamed"}));
    }

    void theWebButtonOpensTheHomePageSetting()
    {
        UiFixture fx;
        const QString config = fx.path("config");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        QDir().mkpath(config + "/kelvory");
        QFile conf(config + "/kelvory/kelvory.conf");
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[General]\nHomePage=https://example.org/kelvory\n");
        conf.close();
        Started s(fx, {});
        QStringList opened;
        s.w->setShell(std::make_unique<RecordingShell>(&opened));
        QTest::mouseClick(s.w->RzToolButton5, Qt::LeftButton);
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(opened, QStringList({"https://example.org/kelvory"}));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
