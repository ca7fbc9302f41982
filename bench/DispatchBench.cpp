// One dispatch run: 100 rows due in one minute among 10,000, on a real qrd.mdb, with actions that do nothing
// but count. Includes every RefreshCursors of the run.

#include "InitTool.h"
#include "scheduler/Dispatcher.h"
#include "store/Connection.h"
#include "store/Cursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace kelvory;

namespace {

class CountingActions : public DispatchActions
{
public:
    int alerts = 0;
    void AddAlertMessage(const QString&, const QString&, const QString&, const QString&) override { ++alerts; }
    void ShowAlert() override {}
    void RunProgram(const QString&) override {}
    void OpenWebsite(const QString&) override {}
    bool KillProgram(const QString&) override { return false; }
    void DownloadFile(const QString&) override {}
    void PlayAlarmSound(const QString&) override {}
    bool Shutdown() override { return true; }
    bool Restart() override { return true; }
};

void insertRows(const QString& db, int count, bool due)
{
    sqlite3* handle = nullptr;
    sqlite3_open(QFile::encodeName(db).constData(), &handle);
    sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle,
                       "INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT, EVENTPATH, NOTES) "
                       "VALUES (?, ?, ?, 'Only Alarm', '', 'notes of a typical event')",
                       -1, &stmt, nullptr);
    for (int i = 0; i < count; ++i) {
        const QByteArray subject = (due ? "due " : "event ") + QByteArray::number(i);
        const QByteArray date = due ? "22.12.2026" : QDate(2027, 1, 1).addDays(i % 365).toString("dd.MM.yyyy").toUtf8();
        const QByteArray time = due ? "09:05" : QTime(0, 0).addSecs(60 * (i % 1440)).toString("HH:mm").toUtf8();
        sqlite3_bind_text(stmt, 1, subject.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 3, time.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
}

void DispatchRun(benchmark::State& state)
{
    QTemporaryDir dir;
    QStringList report;
    initWorkingFolder(dir.path(), &report);
    QDir::setCurrent(dir.path());
    insertRows(dir.filePath("qrd.mdb"), int(state.range(0)) - int(state.range(1)), false);

    Connection connection;
    connection.setConnected(true);
    Cursor list(connection);
    Cursor controller(connection);
    list.Open();
    controller.Open();
    CountingActions actions;
    QTimer timer;
    Dispatcher dispatcher(list, controller, actions, timer, "alarm.wav");
    for (auto _ : state) {
        state.PauseTiming();
        insertRows(dir.filePath("qrd.mdb"), int(state.range(1)), true);
        dispatcher.minuteChanged({}, {}, "22.12.2026", "09:05");
        state.ResumeTiming();
        dispatcher.run();
    }
    state.counters["alerts"] = actions.alerts;
}

} // namespace

BENCHMARK(DispatchRun)->Args({10000, 100})->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
