#include "MainWindowFixture.h"

#include <QLabel>
#include <QTableView>

#include <benchmark/benchmark.h>

// The main window's commands on the largest list, each from its menu item or control until the window has
// been drawn again: sorting by each key, refreshing, and moving a game down.
namespace {

void BM_SortCommandLargest(benchmark::State& state)
{
    static const char* const items[] = {"N28", "N29", "N30", "CD1"};
    const char* item = items[state.range(0)];
    MainWindowFixture fixture;
    for (auto _ : state) {
        state.PauseTiming();
        fixture.action("N31")->trigger();
        fixture.settle();
        state.ResumeTiming();
        fixture.action(item)->trigger();
        fixture.settle();
    }
}
BENCHMARK(BM_SortCommandLargest)
    ->DenseRange(0, 3)
    ->ArgName("item")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

void BM_RefreshLargest(benchmark::State& state)
{
    MainWindowFixture fixture;
    for (auto _ : state) {
        fixture.action("N31")->trigger();
        fixture.settle();
    }
}
BENCHMARK(BM_RefreshLargest)->Unit(benchmark::kMillisecond)->Iterations(15);

// The selected game moves one row down at each click; the whole list is written each time.
void BM_MoveGameDownLargest(benchmark::State& state)
{
    MainWindowFixture fixture;
    fixture.window().listView()->selectRow(static_cast<int>(kLargestList / 2));
    fixture.settle();
    auto* down = fixture.control<QLabel>("Image3");
    for (auto _ : state) {
        MainWindowFixture::click(down);
        fixture.settle();
    }
}
BENCHMARK(BM_MoveGameDownLargest)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

namespace {

// A delete from the middle of the list, by the menu item, until the window has been drawn again; beside it
// the same at a hundred games, which the largest list should cost about as much as. The undo that brings the
// game back is not timed.
void BM_DeleteCommand(benchmark::State& state)
{
    const auto games = static_cast<std::size_t>(state.range(0));
    MainWindowFixture fixture(games);
    for (auto _ : state) {
        state.PauseTiming();
        fixture.window().listView()->selectRow(static_cast<int>(games / 2));
        fixture.settle();
        state.ResumeTiming();
        fixture.action("N6")->trigger();
        fixture.settle();
        state.PauseTiming();
        fixture.action("N32")->trigger();
        fixture.settle();
        state.ResumeTiming();
    }
    if (fixture.window().document().list().count() != games)
        state.SkipWithError("the undo did not bring the game back");
}
BENCHMARK(BM_DeleteCommand)
    ->Arg(100)
    ->Arg(kLargestList)
    ->ArgName("games")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

} // namespace
