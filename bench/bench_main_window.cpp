#include "MainWindowFixture.h"
#include "Unit1/TForm1.h"
#include "io/AtomicFile.h"
#include "widgets/QtDialogs.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <memory>

// The main window with an empty list and with the largest one: creating it (which loads Data.sav) and showing
// it must cost about the same, since the view draws only the rows on screen. Closing the program is not
// timed.
namespace {

void showMainWindow(benchmark::State& state, std::size_t games)
{
    QTemporaryDir folder;
    GameList list;
    fillRealisticList(list, games);
    if (!writeFileAtomically(QDir(folder.path()).filePath(QStringLiteral("Data.sav")),
                             ListFormat::serialize(list)))
        std::abort();
    QtDialogs dialogs;
    for (auto _ : state) {
        auto window = std::make_unique<TForm1>(dialogs, folder.path());
        window->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window->grab());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void BM_ShowMainWindowEmpty(benchmark::State& state)
{
    showMainWindow(state, 0);
}
BENCHMARK(BM_ShowMainWindowEmpty)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_ShowMainWindowLargest(benchmark::State& state)
{
    showMainWindow(state, kLargestList);
}
BENCHMARK(BM_ShowMainWindowLargest)->Unit(benchmark::kMillisecond)->MinTime(2);

// Deleting a game from the middle of the largest list: the removal, the renumbering, the rewrite and the
// window drawn again.
void BM_DeleteGameLargest(benchmark::State& state)
{
    MainWindowFixture fixture;
    auto* remove = fixture.control<QPushButton>("BitBtn1");
    for (auto _ : state) {
        state.PauseTiming();
        fixture.window().listView()->selectRow(static_cast<int>(kLargestList / 2));
        fixture.settle();
        state.ResumeTiming();
        remove->click();
        fixture.settle();
    }
}
BENCHMARK(BM_DeleteGameLargest)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
