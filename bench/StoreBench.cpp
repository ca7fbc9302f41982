// Store operations on tables of 1,000, 10,000 and 100,000 rows, on a real qrd.mdb in a temporary folder.

#include "InitTool.h"
#include "store/Connection.h"
#include "store/Cursor.h"
#include "store/StoreOps.h"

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
    explicit Table(int rows)
    {
        QStringList report;
        initWorkingFolder(m_dir.path(), &report);
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(m_dir.filePath("qrd.mdb")).constData(), &db);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT, EVENTPATH, SOUNDPATH, PRIORITY, "
                           "NOTES, COMPLETE) VALUES (?, ?, ?, 'Run Program', '/usr/bin/true', '', '2', ?, '')",
                           -1, &stmt, nullptr);
        for (int i = 0; i < rows; ++i) {
            const QByteArray subject = "Meeting number " + QByteArray::number(i);
            const QByteArray date = QDate(2027, 1, 1).addDays(i % 365).toString("dd.MM.yyyy").toUtf8();
            const QByteArray time = QTime(0, 0).addSecs(60 * (i % 1440)).toString("HH:mm").toUtf8();
            const QByteArray notes = "Bring the slides and the figures for quarter " + QByteArray::number(i % 4);
            sqlite3_bind_text(stmt, 1, subject.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt, 2, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt, 3, time.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt, 4, notes.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

Table& table(int rows)
{
    static std::map<int, std::unique_ptr<Table>> tables;
    auto& t = tables[rows];
    if (!t)
        t = std::make_unique<Table>(rows);
    QDir::setCurrent(t->path());
    return *t;
}

struct Store
{
    Store()
    {
        connection.setConnected(true);
        list.Open();
        controller.Open();
    }
    Connection connection;
    Cursor list{connection};
    Cursor controller{connection};
};

void OpenListCursor(benchmark::State& state)
{
    table(int(state.range(0)));
    Connection connection;
    connection.setConnected(true);
    Cursor list(connection);
    for (auto _ : state) {
        list.Open();
        benchmark::DoNotOptimize(list.RecordCount());
        state.PauseTiming();
        list.Close();
        connection.noteWrite(); // as after a write: the next open reads the file
        state.ResumeTiming();
    }
}

void Refresh(benchmark::State& state)
{
    table(int(state.range(0)));
    Store store;
    store.controller.setFilter("(COMPLETIONDATE='01.02.2027') and (TIME='09:05')");
    store.controller.setFiltered(true);
    for (auto _ : state) {
        // Every refresh in the program follows a write, so the first open reads the file again.
        state.PauseTiming();
        store.connection.noteWrite();
        state.ResumeTiming();
        RefreshCursors(store.list, store.controller);
    }
}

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
BENCHMARK(PostEdit)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteRow)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
