#include "ListDocumentProbe.h"
#include "ListFixture.h"
#include "document/ListDocument.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// A delete in the middle of the largest list, beside the undo that takes it back: both change the list by one
// game and write the whole file once, so the undo should cost no more than the delete.
namespace {

struct LargestListWithHistory {
    LargestListWithHistory()
    {
        QFile file(listFile.primaryListPath());
        const std::string bytes = realisticListBytes();
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
            std::abort();
        file.close();
        document.reload();
    }

    void deleteMiddle()
    {
        list.select(list.count() / 2);
        if (!document.removeSelected())
            std::abort();
    }

    void undo()
    {
        if (!document.undo())
            std::abort();
    }

    QTemporaryDir folder;
    ListDocument document{folder.path()};
    GameList& list = ListDocumentProbe::list(document);
    const ListFile& listFile = document.file();
};

void BM_DeleteLargest(benchmark::State& state)
{
    LargestListWithHistory f;
    for (auto _ : state) {
        f.deleteMiddle();
        state.PauseTiming();
        f.undo();
        state.ResumeTiming();
    }
    state.counters["games"] = static_cast<double>(f.list.count());
}
BENCHMARK(BM_DeleteLargest)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_UndoDeleteLargest(benchmark::State& state)
{
    LargestListWithHistory f;
    for (auto _ : state) {
        state.PauseTiming();
        f.deleteMiddle();
        state.ResumeTiming();
        f.undo();
    }
    state.counters["games"] = static_cast<double>(f.list.count());
}
BENCHMARK(BM_UndoDeleteLargest)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace
