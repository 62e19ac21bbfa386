#include "ListFixture.h"
#include "document/ListDocument.h"
#include "io/AtomicFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

// An edit of a game in the middle of the largest list, which writes the whole list, given to the list
// document with its writer in the background, as the main window gives it, to a file on the disk that holds
// the build: what the window thread waits for (the change applied, the bytes of the list and the hand-over),
// and the time until the new list is on the disk, flushed and renamed with its folder flushed, and the
// document has settled the step. The iteration time is the latter.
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
    ListDocument document(folder.path());
    if (!writeFileAtomically(document.file().primaryListPath(), realisticListBytes()) ||
        document.reload().outcome != ListFile::LoadOutcome::Loaded) {
        state.SkipWithError("the list could not be loaded");
        return;
    }
    document.writeInBackground();
    const std::size_t middle = document.list().count() / 2;
    GameFields fields = document.list().game(middle).fields;
    const Text title = fields[0];
    bool renamed = false;

    bool failed = false;
    Clock::duration windowWaits{};
    for (auto _ : state) {
        renamed = !renamed;
        fields[0] = renamed ? title + " (2)" : title;
        const auto started = Clock::now();
        failed = !document.edit(middle, fields) || failed;
        const auto handedOver = Clock::now();
        failed = !document.settle() || failed;
        const auto onDisk = Clock::now();
        windowWaits += handedOver - started;
        state.SetIterationTime(std::chrono::duration<double>(onDisk - started).count());
    }
    if (failed)
        state.SkipWithError("a write failed");
    const auto iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["window_ms"] = std::chrono::duration<double, std::milli>(windowWaits).count() / iterations;
    state.counters["games"] = static_cast<double>(document.list().count());
}
BENCHMARK(BM_BackgroundRewriteOfTheLargestList)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
