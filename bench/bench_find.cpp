#include "ListFixture.h"
#include "MainWindowFixture.h"
#include "Unit1/FindBar.h"
#include "search/GameSearch.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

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
    fixture.control<FindBar>("FindBar")->openField();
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
        const QChar letter = typed[next++];
        QKeyEvent press(QEvent::KeyPress, letter.toUpper().unicode(), Qt::NoModifier, QString(letter));
        QApplication::sendEvent(edit, &press);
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
