// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// Rebuilding the main window's event list: RefreshCursors with the list model and its view attached, on
// tables of 10,000 and 100,000 rows; and painting the visible rows.

#include "BenchTables.h"
#include "platform/RegionalFormats.h"
#include "store/Connection.h"
#include "store/Cursor.h"
#include "store/StoreOps.h"
#include "store/WorkFolderInit.h"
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
    bench::fillTable(dir.filePath("qrd.mdb"), int(state.range(0)));
    QDir::setCurrent(dir.path());
    bench::OpenStore store;
    Connection& connection = store.connection;
    Cursor& list = store.list;
    Cursor& controller = store.controller;
    EventListModel model(list, german(), programClock());
    QTableView view;
    view.resize(450, 221);
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setDefaultSectionSize(22);
    view.setModel(&model);
    QPixmap canvas(view.size());
    for (auto _ : state) {
        state.PauseTiming();
        connection.forgetSharedRead(); // as after the write that precedes every refresh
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
