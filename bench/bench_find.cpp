#include "ListFixture.h"
#include "MainWindowFixture.h"
#include "search/GameSearch.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

// Finding a game on the largest list: each keystroke in the find field must answer within a frame (16 ms).
namespace {

// The search alone, for a text found only in the last game's title, and for one that no title holds, which
// also searches every genre.
void BM_FindGameLargest(benchmark::State& state)
{
    GameList list;
    fillRealisticList(list);
    const Text lastTitle(list.field(list.count() - 1, Field::Title));
    const Text needle = state.range(0) == 0 ? lastTitle : Text("zzqx");
    for (auto _ : state)
        benchmark::DoNotOptimize(GameSearch::findGame(list, needle, 0));
}
BENCHMARK(BM_FindGameLargest)->Arg(0)->Arg(1)->ArgName("nothing_found")->Unit(benchmark::kMillisecond);

// One keystroke in the find field, from the key until the window has been drawn again: the text grows by a
// letter that keeps the last game the only match, or that matches nothing.
void BM_FindKeystrokeLargest(benchmark::State& state)
{
    MainWindowFixture fixture;
    QTest::keyClick(fixture.window().listView(), Qt::Key_F, Qt::ControlModifier);
    auto* edit = fixture.control<QLineEdit>("FindEdit");
    const QString typed = state.range(0) == 0 ? QStringLiteral(" 65534") : QStringLiteral("zzqx");
    fixture.settle();
    qsizetype next = 0;
    for (auto _ : state) {
        if (next == typed.size()) {
            state.PauseTiming();
            edit->clear();
            next = 0;
            fixture.settle();
            state.ResumeTiming();
        }
        QTest::keyClick(edit, typed[next++].toLatin1());
        fixture.settle();
    }
}
BENCHMARK(BM_FindKeystrokeLargest)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("nothing_found")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

} // namespace
