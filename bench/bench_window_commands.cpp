#include "MainWindowFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <string>

// The main window's commands with 100 games and with the largest list, each from its menu item or control
// until the window has been drawn again; the commands that write the list wait until it is on the disk.
// What the user waits for should hardly grow with the list: a command at the largest list is meant to cost
// at most twice what it costs with 100 games.
namespace {

enum Command { SortTitle, SortGenre, SortDifficulty, SortDiscs, Refresh, Delete, MoveDown };

const char* sortItem(Command command)
{
    static const char* const items[] = {"N28", "N29", "N30", "CD1"};
    return items[command - SortTitle];
}

void timeCommand(benchmark::State& state, Command command, std::size_t games)
{
    MainWindowFixture fixture(games);
    const int middle = static_cast<int>(games / 2);
    auto* remove = fixture.control<QPushButton>("BitBtn1");
    auto* down = fixture.control<QLabel>("Image3");
    for (auto _ : state) {
        // Each command starts from the list in its file's order; a delete from the whole list.
        state.PauseTiming();
        if (command == Delete)
            fixture.restoreDataSav();
        if (command != MoveDown || fixture.window().document().list().selectedCount() == 0) {
            fixture.action("N31")->trigger();
            fixture.window().listView()->selectRow(middle);
        }
        fixture.settle();
        state.ResumeTiming();
        switch (command) {
        case Refresh:
            fixture.action("N31")->trigger();
            break;
        case Delete:
            remove->click();
            break;
        case MoveDown:
            MainWindowFixture::click(down);
            break;
        default:
            fixture.action(sortItem(command))->trigger();
            break;
        }
        fixture.settle();
    }
}
const bool registered = [] {
    static const char* const names[] = {"sort by title", "sort by genre", "sort by difficulty",
                                        "sort by discs", "refresh",       "delete",
                                        "move down"};
    for (int command = SortTitle; command <= MoveDown; ++command) {
        for (const std::size_t games : {std::size_t{100}, kLargestList}) {
            const std::string name =
                std::string("BM_WindowCommand/") + names[command] + "/games:" + std::to_string(games);
            benchmark::RegisterBenchmark(name.c_str(), timeCommand, static_cast<Command>(command), games)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(15);
        }
    }
    return true;
}();

} // namespace
