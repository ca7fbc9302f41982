// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// Store operations on tables of 1,000, 10,000 and 100,000 rows, on a real qrd.mdb in a temporary folder.

#include "BenchTables.h"
#include "store/Connection.h"
#include "store/Cursor.h"
#include "store/StoreOps.h"
#include "store/WorkFolderInit.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <memory>

using namespace kelvory;

namespace {

/// One working folder per table size, filled once with rows shaped like real events.
class Table
{
  public:
    // The folder is initialised before the fill because fillTable only inserts and makes no table
    // itself.
    explicit Table(int rows)
    {
        QStringList report;
        initWorkingFolder(m_dir.path(), &report);
        bench::fillTable(m_dir.filePath("qrd.mdb"), rows);
    }
    QString path() const { return m_dir.path(); }

  private:
    QTemporaryDir m_dir;
};

// Builds the table of a size at its first use and hands out the same one afterwards, so repeated
// calls by the benchmark library don't fill it again. What one benchmark writes is therefore still
// there for the next. Call it before making a Store: it also switches the working directory, where
// the cursors' qrd.mdb is found, and does so on every call because the last one may have chosen
// another size.
Table& table(int rows)
{
    static std::map<int, std::unique_ptr<Table>> tables;
    auto& t = tables[rows];
    if (!t)
        t = std::make_unique<Table>(rows);
    QDir::setCurrent(t->path());
    return *t;
}

using Store = bench::OpenStore;

void OpenListCursor(benchmark::State& state)
{
    table(int(state.range(0)));
    Connection connection;
    connection.setConnected(true);
    Cursor list(connection);
    for (auto _ : state) {
        list.Open();
        benchmark::DoNotOptimize(list.RecordCount());
        // Closing and forgetting the read stay out of the figure, which covers the open and the
        // record count.
        state.PauseTiming();
        list.Close();
        connection.forgetSharedRead(); // as after a write: the next open reads the file
        state.ResumeTiming();
    }
}

void Refresh(benchmark::State& state)
{
    table(int(state.range(0)));
    Store store;
    // Row numbers for 01.02.2027 leave 31 when divided by 365, and those for 09:05 leave 545 when
    // divided by 1,440. The first kind ends in 1 or 6, the second in 0 or 5, so no row of
    // fillTable meets both conditions.
    store.controller.setFilter("(COMPLETIONDATE='01.02.2027') and (TIME='09:05')");
    store.controller.setFiltered(true);
    for (auto _ : state) {
        // Every refresh in the program follows a write, so the first open reads the file again.
        state.PauseTiming();
        store.connection.forgetSharedRead();
        state.ResumeTiming();
        RefreshCursors(store.list, store.controller);
    }
}

// Unlike Refresh, this doesn't forget the shared read between passes, so it times a refresh with
// no write before it.
void RefreshUnchanged(benchmark::State& state)
{
    table(int(state.range(0)));
    Store store;
    for (auto _ : state)
        RefreshCursors(store.list, store.controller);
}

void LocateMissing(benchmark::State& state)
{
    table(int(state.range(0)));
    Store store;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.list.Locate("COMPLETE", "TRUE"));
}

void PostEdit(benchmark::State& state)
{
    table(int(state.range(0)));
    Store store;
    store.list.setRecNo(store.list.RecordCount() / 2);
    int n = 0;
    for (auto _ : state) {
        store.list.Edit();
        // The number grows with each pass, so no Post stores the text that the pass before it
        // stored.
        store.list.setFieldText("NOTES", QString::number(++n));
        store.list.Post();
    }
}

void DeleteRow(benchmark::State& state)
{
    table(int(state.range(0)));
    Store store;
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass adds the row it is about to delete, untimed, so the shared table doesn't
        // shrink as the passes go on.
        store.list.Insert();
        store.list.setFieldText("SUBJECT", "to delete");
        store.list.Post();
        state.ResumeTiming();
        store.list.Delete();
    }
}

} // namespace

BENCHMARK(OpenListCursor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Refresh)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshUnchanged)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LocateMissing)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// PostEdit and DeleteRow write to the shared tables; registered last, they run by default after
// the benchmarks that only read.
BENCHMARK(PostEdit)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteRow)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
