// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// Reading and checking 100,000 stored date and minute texts, as kelvory-ctl list and the list's sorting do at
// start: the C library's texts through the reader, and those of the earlier renderer beside them.
//   texts_bench                     the locales of the system (de_DE, en_US, ko_KR)
//   LOCPATH=DIR texts_bench         also th_TH, fa_IR and my_MM from a folder table_locales.sh generated
#include "events/DueTexts.h"
#include "events/LegacyTexts.h"
#include "events/TimeTexts.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace kelvory;

namespace {

constexpr int kRows = 100000;

struct Rows
{
    QStringList dates;
    QStringList minutes;
};

Rows rows(const TimeFormats& f, bool legacy)
{
    Rows out;
    const QDate first(2026, 12, 25);
    for (int i = 0; i < kRows; ++i) {
        const QDate day = first.addDays(i % 730);
        const QTime time((i * 7) % 24, (i * 13) % 60);
        out.dates << (legacy ? LegacyTexts::dateText(day, f) : TimeTexts::dateText(day, f));
        out.minutes << (legacy ? LegacyTexts::minuteText(time, f) : TimeTexts::minuteText(time, f));
    }
    return out;
}

void DueCheck(benchmark::State& state, const char* locale, bool legacy)
{
    TimeFormats f;
    if (!TimeFormats::fromLocale(locale, &f)) {
        state.SkipWithError("locale not generated");
        return;
    }
    const Rows r = rows(f, legacy);
    const QDate today(2026, 12, 25);
    for (auto _ : state) {
        int due = 0;
        for (int i = 0; i < kRows; ++i)
            due += DueTexts::check(r.dates[i], r.minutes[i], f, today).canFallDue();
        if (due != kRows)
            state.SkipWithError("a row does not fall due");
        benchmark::DoNotOptimize(due);
    }
    state.counters["rows"] = kRows;
}

/// The same check as the earlier renderer and reader made it, for comparison.
void EarlierEngine(benchmark::State& state, const char* locale)
{
    TimeFormats f;
    if (!TimeFormats::fromLocale(locale, &f)) {
        state.SkipWithError("locale not generated");
        return;
    }
    const Rows r = rows(f, true);
    const QDate today(2026, 12, 25);
    for (auto _ : state) {
        int due = 0;
        for (int i = 0; i < kRows; ++i) {
            const QDate day = LegacyTexts::readDate(r.dates[i], f, today);
            const QTime time = LegacyTexts::readTime(r.minutes[i], f);
            due += LegacyTexts::dateText(day, f) == r.dates[i] && LegacyTexts::minuteText(time, f) == r.minutes[i];
        }
        if (due != kRows)
            state.SkipWithError("a row does not fall due");
        benchmark::DoNotOptimize(due);
    }
    state.counters["rows"] = kRows;
}

} // namespace

BENCHMARK_CAPTURE(EarlierEngine, de_DE, "de_DE.UTF-8")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EarlierEngine, en_US, "en_US.UTF-8")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DueCheck, de_DE, "de_DE.UTF-8", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DueCheck, en_US, "en_US.UTF-8", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DueCheck, ko_KR, "ko_KR.UTF-8", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DueCheck, th_TH, "th_TH.UTF-8", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DueCheck, th_TH_earlier, "th_TH.UTF-8", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DueCheck, fa_IR, "fa_IR.UTF-8", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DueCheck, fa_IR_earlier, "fa_IR.UTF-8", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DueCheck, my_MM, "my_MM.UTF-8", false)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
