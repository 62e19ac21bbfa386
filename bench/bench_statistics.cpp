#include "ListDocumentProbe.h"
#include "MainWindowFixture.h"
#include "Unit2/TForm2.h"
#include "statistics/Statistics.h"
#include "widgets/QtDialogs.h"
#include "widgets/ShadowLabel.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <random>
#include <string_view>

// The statistics of the largest list with 20 to 2,000 distinct genres, beside a floor that only hashes every
// genre text once; and the statistics window filled from that list: computation, genre list and pie, drawn.
namespace {

// The largest list, its genres spread over this many distinct texts: the add dialog's twenty, then numbered
// variants of them.
GameList& listWithGenres(std::size_t genres)
{
    static std::map<std::size_t, GameList> lists;
    auto [found, isNew] = lists.try_emplace(genres);
    if (isNew) {
        fillRealisticList(found->second);
        const auto& names = AddDialogGenres();
        std::mt19937 random(7);
        for (std::size_t i = 0; i < found->second.count(); ++i) {
            const std::size_t k = random() % genres;
            Text genre = names[k % names.size()];
            if (k >= names.size())
                genre += ' ' + std::to_string(k / names.size());
            found->second.setField(i, Field::Genre, std::move(genre));
        }
    }
    return found->second;
}

void BM_HashEveryGenre(benchmark::State& state)
{
    const GameList& list = listWithGenres(static_cast<std::size_t>(state.range(0)));
    const std::hash<std::string_view> hash;
    for (auto _ : state) {
        std::size_t sum = 0;
        for (std::size_t i = 0; i < list.count(); ++i)
            sum += hash(list.field(i, Field::Genre));
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_HashEveryGenre)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_CalculateStatistics(benchmark::State& state)
{
    const GameList& list = listWithGenres(static_cast<std::size_t>(state.range(0)));
    std::size_t genres = 0;
    for (auto _ : state) {
        const GameStatistics statistics = CalculateStatistics(list);
        genres = statistics.genresCount;
        benchmark::DoNotOptimize(statistics.score);
    }
    state.counters["genres"] = static_cast<double>(genres);
}
BENCHMARK(BM_CalculateStatistics)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// What the user waits for when the window opens: the gauge's run through the list, the genre list, the pie
// and the drawing of the whole window.
void BM_OpenStatisticsWindow(benchmark::State& state)
{
    QWidget mainWindow;
    QtDialogs dialogs;
    QTemporaryDir folder;
    ListDocument document(folder.path());
    ListDocumentProbe::list(document).replaceAll(
        listWithGenres(static_cast<std::size_t>(state.range(0))).copyAll());
    TForm2 window(&mainWindow, document, dialogs);
    window.show();
    for (auto _ : state) {
        window.FormActivate();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_OpenStatisticsWindow)->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond);

// The command as the user meets it, with a thousand games and at the largest list: "Статистика" chosen in the
// main window until the statistics window, shown and filled, has been drawn. On a real display the window
// becomes active only once the window manager has given it the focus, so the events are handled until it has
// been filled.
void BM_OpenStatisticsFromMainWindow(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    MainWindowFixture fixture(count);
    QtDialogs dialogs;
    TForm2 statistics(&fixture.window(), fixture.window().document(), dialogs);
    TForm1::ChildWindows children;
    children.statistics = &statistics;
    fixture.window().setChildWindows(children);
    auto* games = statistics.findChild<ShadowLabel*>(QStringLiteral("lbgames"));
    const QString filled = QString::number(count);
    for (auto _ : state) {
        fixture.action("N12")->trigger();
        QDeadlineTimer deadline(5000);
        while (games->text() != filled && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        benchmark::DoNotOptimize(statistics.grab());
        if (games->text() != filled) {
            state.SkipWithError("the statistics window was not filled");
            break;
        }
        state.PauseTiming();
        games->setText(QString());
        statistics.close();
        fixture.settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenStatisticsFromMainWindow)
    ->Arg(1000)
    ->Arg(kLargestList)
    ->ArgName("games")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

} // namespace
