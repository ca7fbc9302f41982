// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// One dispatch run: 100 rows due in one minute among 10,000, on a real qrd.mdb, with actions that do nothing
// but count. Includes every RefreshCursors of the run.

#include "BenchTables.h"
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

// Answers with an empty text or false where a result is wanted, so the timed run holds the work of
// the dispatcher and the store but no program start, download or sound.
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
    // Declared first so that it is destroyed last: the cursors and the connection are gone before
    // the folder is removed.
    QTemporaryDir dir;
    QStringList report;
    initWorkingFolder(dir.path(), &report);
    QDir::setCurrent(dir.path());
    // With 10,000 and 100 this asks for 9,900 rows, dated from 01.01.2027 on, so none of them
    // falls in the minute of 22.12.2026 dispatched below.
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
        // Each pass gets its own due rows, added outside the timing; their date and minute must
        // match the ones given to minuteChanged.
        bench::fillTable(dir.filePath("qrd.mdb"), int(state.range(1)), "22.12.2026", "09:05");
        dispatcher.minuteChanged({}, {}, "22.12.2026", "09:05");
        state.ResumeTiming();
        dispatcher.run();
    }
    // A sum over all passes, since the actions object outlives the loop.
    state.counters["alerts"] = actions.alerts;
}

} // namespace

// The arguments are the rows in all and the due ones among them. Three passes are fixed, and each
// adds another batch to the same file.
BENCHMARK(DispatchRun)->Args({10000, 100})->Args({100000, 2000})->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
