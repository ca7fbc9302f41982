// Rebuilding the main window's event list: RefreshCursors with the list model and its view attached, on
// tables of 10,000 and 100,000 rows; and painting the visible rows.

#include "InitTool.h"
#include "platform/RegionalFormats.h"
#include "store/Connection.h"
#include "store/Cursor.h"
#include "store/StoreOps.h"
#include "ui/EventListModel.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QPixmap>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace kelvory;

namespace {

void fill(const QString& db, int rows)
{
    sqlite3* h = nullptr;
    sqlite3_open(QFile::encodeName(db).constData(), &h);
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT, COMPLETE) VALUES (?, ?, ?, 'Run Program', ?)",
                       -1, &st, nullptr);
    for (int i = 0; i < rows; ++i) {
        const QByteArray subject = "Meeting " + QByteArray::number(i);
        const QByteArray date = QDate(2027, 1, 1).addDays(i % 365).toString("dd.MM.yyyy").toUtf8();
        const QByteArray time = QTime(0, 0).addSecs(60 * (i % 1440)).toString("HH:mm").toUtf8();
        sqlite3_bind_text(st, 1, subject.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, time.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, i % 7 ? "" : "TRUE", -1, SQLITE_STATIC);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(h);
}

TimeFormats german()
{
    TimeFormats f;
    f.dateFormat = "%d.%m.%Y";
    f.timeFormat = "%T";
    return f;
}

void ListRebuild(benchmark::State& state)
{
    QTemporaryDir dir;
    QStringList report;
    initWorkingFolder(dir.path(), &report);
    fill(dir.filePath("qrd.mdb"), int(state.range(0)));
    QDir::setCurrent(dir.path());
    Connection connection;
    connection.setConnected(true);
    Cursor list(connection);
    Cursor controller(connection);
    list.Open();
    controller.Open();
    EventListModel model(list, german());
    QTableView view;
    view.resize(450, 221);
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setDefaultSectionSize(22);
    view.setModel(&model);
    QPixmap canvas(view.size());
    for (auto _ : state) {
        state.PauseTiming();
        connection.noteWrite(); // as after the write that precedes every refresh
        state.ResumeTiming();
        RefreshCursors(list, controller);
        view.render(&canvas); // lays out and paints the visible rows
    }
    state.counters["rows"] = model.rowCount();
}

} // namespace

BENCHMARK(ListRebuild)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
