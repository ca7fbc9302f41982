// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// One dispatch run: 100 rows due in one minute among 10,000, on a real qrd.mdb, with actions that do nothing
// but count. Includes every RefreshCursors of the run, and the look for warnings the run ends with; that look
// alone over a table where every hundredth row has a warning.

#include "BenchTables.h"
#include "events/AdvanceWarnings.h"
#include "scheduler/Dispatcher.h"
#include "store/Connection.h"
#include "store/Cursor.h"
#include "store/StoreRefresh.h"
#include "store/WorkFolderInit.h"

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
    void AddAlertMessage(const kelvory::AlertEvent&) override { ++alerts; }
    void AddAlertNote(const QString&) override {}
    void ShowAlert() override {}
    QString RunProgram(const QString&) override { return {}; }
    void OpenWebsite(const QString&, const QString&) override {}
    bool KillProgram(const QString&) override { return false; }
    void DownloadFile(const QString&) override {}
    QString PlayAlarmSound(const QString&, const QString&) override { return {}; }
    QString Shutdown() override { return {}; }
    QString Restart() override { return {}; }
};

void DispatchRun(benchmark::State& state)
{
    QTemporaryDir dir;
    QStringList report;
    initWorkingFolder(dir.path(), &report);
    QDir::setCurrent(dir.path());
    bench::fillTable(dir.filePath("qrd.mdb"), int(state.range(0)) - int(state.range(1)));

    bench::OpenStore store;
    Cursor& list = store.list;
    Cursor& controller = store.controller;
    CountingActions actions;
    QTimer timer;
    StoreRefresh refresh(store.connection, list, controller);
    Dispatcher dispatcher(refresh, actions, timer, "alarm.wav", programClock());
    for (auto _ : state) {
        state.PauseTiming();
        bench::fillTable(dir.filePath("qrd.mdb"), int(state.range(1)), "22.12.2026", "09:05");
        dispatcher.minuteChanged({}, {}, "22.12.2026", "09:05");
        state.ResumeTiming();
        dispatcher.run();
    }
    state.counters["alerts"] = actions.alerts;
}

// The warnings' look over the table that each run ends with: rows rows, every hundredth with a warning.
void WarningScan(benchmark::State& state)
{
    QTemporaryDir dir;
    QStringList report;
    initWorkingFolder(dir.path(), &report);
    QDir::setCurrent(dir.path());
    bench::fillTable(dir.filePath("qrd.mdb"), int(state.range(0)));
    {
        sqlite3* db = nullptr;
        sqlite3_open(dir.filePath("qrd.mdb").toUtf8().constData(), &db);
        sqlite3_exec(db, "UPDATE QRD SET ADVANCE = '15' WHERE rowid % 100 = 0", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    bench::OpenStore store;
    TimeFormats formats;
    formats.dateFormat = QStringLiteral("%d.%m.%Y");
    formats.timeFormat = QStringLiteral("%H:%M:%S");
    const Snapshot rows = store.connection.snapshot();
    size_t due = 0;
    for (auto _ : state)
        due += AdvanceWarnings::due(rows, QDateTime(QDate(2026, 12, 22), QTime(9, 5)), formats).size();
    benchmark::DoNotOptimize(due);
}

} // namespace

BENCHMARK(WarningScan)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(DispatchRun)->Args({10000, 100})->Args({100000, 2000})->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
