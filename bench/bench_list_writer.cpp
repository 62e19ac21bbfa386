#include "ListFixture.h"
#include "io/AtomicFile.h"
#include "list/GameList.h"
#include "list/ListFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

// A whole-list rewrite of the largest list through the background writer, as a delete, an edit or a move of
// the main window makes it, to a file on the disk that holds the build: what the window thread waits for
// (the bytes of the list and the hand-over), and the time until the new list is on the disk, flushed and
// renamed with its folder flushed. The iteration time is the latter.
namespace {

using Clock = std::chrono::steady_clock;

void BM_BackgroundRewriteOfTheLargestList(benchmark::State& state)
{
    QTemporaryDir folder(
        QDir(QStringLiteral(LUDARIUM_BENCH_DISK_FOLDER)).filePath(QStringLiteral("bench-XXXXXX")));
    if (!folder.isValid()) {
        state.SkipWithError("no folder on the build's disk");
        return;
    }
    ListFile listFile(folder.path());
    if (!writeFileAtomically(listFile.primaryListPath(), realisticListBytes())) {
        state.SkipWithError("the list could not be written");
        return;
    }
    GameList list;
    listFile.LoadListFile(list);
    bool failed = false;
    listFile.writer().runInBackground([&failed](const QString&) { failed = true; });

    Clock::duration windowWaits{};
    for (auto _ : state) {
        const auto started = Clock::now();
        if (!listFile.RewriteListFile(list)) {
            state.SkipWithError("the rewrite failed");
            break;
        }
        const auto handedOver = Clock::now();
        listFile.writer().waitUntilWritten();
        const auto onDisk = Clock::now();
        windowWaits += handedOver - started;
        state.SetIterationTime(std::chrono::duration<double>(onDisk - started).count());
    }
    if (failed)
        state.SkipWithError("a write failed");
    const auto iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["window_ms"] = std::chrono::duration<double, std::milli>(windowWaits).count() / iterations;
    state.counters["games"] = static_cast<double>(list.count());
}
BENCHMARK(BM_BackgroundRewriteOfTheLargestList)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
