#include "ListFixture.h"
#include "MainWindowFixture.h"
#include "exchange/CsvImport.h"
#include "exchange/CsvWriter.h"

#include <benchmark/benchmark.h>

// The largest list to a spreadsheet and back: the CSV text written, the import planned against an empty list,
// and the planned games appended to the main window's empty list until it has been drawn again.
namespace {

const std::string& largestCsv()
{
    static const std::string csv = [] {
        GameList list;
        fillRealisticList(list);
        return CsvWriter::write(list);
    }();
    return csv;
}

void BM_CsvWriteLargest(benchmark::State& state)
{
    GameList list;
    fillRealisticList(list);
    for (auto _ : state)
        benchmark::DoNotOptimize(CsvWriter::write(list));
}
BENCHMARK(BM_CsvWriteLargest)->Unit(benchmark::kMillisecond);

void BM_CsvPlanLargest(benchmark::State& state)
{
    const GameList empty;
    for (auto _ : state)
        benchmark::DoNotOptimize(CsvImport::plan(largestCsv(), empty));
}
BENCHMARK(BM_CsvPlanLargest)->Unit(benchmark::kMillisecond);

void BM_CsvImportIntoWindowLargest(benchmark::State& state)
{
    MainWindowFixture fixture(0);
    const CsvImport::Plan plan = CsvImport::plan(largestCsv(), fixture.window().document().list());
    for (auto _ : state) {
        state.PauseTiming();
        fixture.restoreDataSav();
        fixture.action("N31")->trigger();
        fixture.settle();
        state.ResumeTiming();
        benchmark::DoNotOptimize(fixture.window().document().import(plan.games));
        fixture.settle();
    }
}
BENCHMARK(BM_CsvImportIntoWindowLargest)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
