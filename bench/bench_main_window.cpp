#include "ListFixture.h"
#include "Unit1/TForm1.h"
#include "io/AtomicFile.h"
#include "widgets/QtDialogs.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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
    writeFileAtomically(QDir(folder.path()).filePath(QStringLiteral("Data.sav")),
                        ListFormat::serialize(list));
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

// Deleting a game from the middle of the largest list: the removal, the renumbering and the rewrite.
void BM_DeleteGameLargest(benchmark::State& state)
{
    QTemporaryDir folder;
    GameList list;
    fillRealisticList(list);
    const std::string bytes = ListFormat::serialize(list);
    const QString dataSav = QDir(folder.path()).filePath(QStringLiteral("Data.sav"));
    QtDialogs dialogs;
    for (auto _ : state) {
        state.PauseTiming();
        writeFileAtomically(dataSav, bytes);
        TForm1 window(dialogs, folder.path());
        window.show();
        QApplication::processEvents();
        window.listView()->selectRow(static_cast<int>(kLargestList / 2));
        auto* remove = window.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        state.ResumeTiming();
        remove->click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_DeleteGameLargest)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
