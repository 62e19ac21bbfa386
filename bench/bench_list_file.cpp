#include "ListFixture.h"
#include "document/ListDocument.h"
#include "io/AtomicFile.h"
#include "list/GameList.h"
#include "list/ListFile.h"
#include "sorting/SortGameList.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include <sys/resource.h>

// Loading and writing the largest list, each beside a floor that does only the unavoidable part of the work:
// reading the same bytes and counting their line ends, or writing the same bytes through the same atomic
// method. The writes are the window's: a change given to the list document, which writes it at once. The
// reading cases count, per iteration, the page faults (fresh pages that the allocator had to ask the system
// for) and the allocations made through operator new (every std::string or vector that grows).
namespace {

long minorPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

std::atomic<long> allocations{0};

// Counts from its creation to the end of the benchmark.
class AllocationCounters {
public:
    explicit AllocationCounters(benchmark::State& state)
        : state_(state)
        , faults_(minorPageFaults())
        , allocations_(allocations.load())
    {}
    ~AllocationCounters()
    {
        const auto iterations =
            static_cast<double>(std::max<benchmark::IterationCount>(state_.iterations(), 1));
        state_.counters["page_faults"] = static_cast<double>(minorPageFaults() - faults_) / iterations;
        state_.counters["allocations"] = static_cast<double>(allocations.load() - allocations_) / iterations;
    }
    AllocationCounters(const AllocationCounters&) = delete;
    AllocationCounters& operator=(const AllocationCounters&) = delete;

private:
    benchmark::State& state_;
    long faults_;
    long allocations_;
};

struct LargestListFile {
    QTemporaryDir folder;
    ListFile listFile{folder.path()};
    GameList list;
    std::string bytes = realisticListBytes();

    LargestListFile()
    {
        if (!writeFileAtomically(listFile.primaryListPath(), bytes))
            std::abort();
        listFile.LoadListFile(list);
    }
};

LargestListFile& fixture()
{
    static LargestListFile instance;
    return instance;
}

void BM_ReadAndCountLineEnds(benchmark::State& state)
{
    auto& f = fixture();
    const AllocationCounters counters(state);
    for (auto _ : state) {
        QFile file(f.listFile.primaryListPath());
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(std::count(bytes.begin(), bytes.end(), '\r'));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_ReadAndCountLineEnds)->Unit(benchmark::kMillisecond);

// The load at start-up, into a list that holds nothing yet.
void BM_LoadListFile(benchmark::State& state)
{
    auto& f = fixture();
    std::size_t games = 0;
    const AllocationCounters counters(state);
    for (auto _ : state) {
        GameList list;
        f.listFile.LoadListFile(list);
        games = list.count();
        state.PauseTiming();
        list = GameList();
        state.ResumeTiming();
    }
    state.counters["games"] = static_cast<double>(games);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_LoadListFile)->Unit(benchmark::kMillisecond);

// A refresh: the list that is replaced holds the largest list already.
void BM_LoadListFileIntoFullList(benchmark::State& state)
{
    auto& f = fixture();
    const AllocationCounters counters(state);
    for (auto _ : state)
        f.listFile.LoadListFile(f.list);
    state.counters["games"] = static_cast<double>(f.list.count());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_LoadListFileIntoFullList)->Unit(benchmark::kMillisecond);

void BM_AtomicWriteOfTheSameBytes(benchmark::State& state)
{
    auto& f = fixture();
    const QString path = f.folder.filePath(QStringLiteral("plain.lu"));
    for (auto _ : state) {
        if (!writeFileAtomically(path, f.bytes)) {
            state.SkipWithError("the write failed");
            break;
        }
    }
}
BENCHMARK(BM_AtomicWriteOfTheSameBytes)->Unit(benchmark::kMillisecond);

// The bytes of the whole list, built on the window's thread for every rewrite: of the list as read, whose
// texts lie line after line as in the file, and of the list sorted by genre, whose games lie scattered.
void BM_SerializeLargest(benchmark::State& state)
{
    auto& f = fixture();
    GameList sorted;
    const GameList* list = &f.list;
    if (state.range(0) == 1) {
        sorted.replaceAll(f.list.copyAll());
        SortGameList(sorted, Field::Genre);
        list = &sorted;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ListFormat::serialize(*list));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_SerializeLargest)->Arg(0)->Arg(1)->ArgName("sorted")->Unit(benchmark::kMillisecond);

// The list document on a list of games of its own, loaded as at start-up.
struct ListDocumentFolder {
    explicit ListDocumentFolder(std::size_t games)
    {
        if (!writeFileAtomically(document.file().primaryListPath(), realisticListBytes(games)) ||
            document.reload().outcome != ListFile::LoadOutcome::Loaded)
            std::abort();
    }

    QTemporaryDir folder;
    ListDocument document{folder.path()};
};

// An edit of a game in the middle of the largest list: the whole list written through the document.
void BM_RewriteListFile(benchmark::State& state)
{
    ListDocumentFolder f(kLargestList);
    const std::size_t middle = kLargestList / 2;
    GameFields fields = f.document.list().game(middle).fields;
    const Text title = fields[0];
    bool renamed = false;
    for (auto _ : state) {
        renamed = !renamed;
        fields[0] = renamed ? title + " (2)" : title;
        if (!f.document.edit(middle, fields))
            state.SkipWithError("the write failed");
    }
}
BENCHMARK(BM_RewriteListFile)->Unit(benchmark::kMillisecond);

// An add to a list one game short of the largest: the new game written at the end of the file through the
// document, which takes it back between the iterations.
void BM_AppendListRecord(benchmark::State& state)
{
    ListDocumentFolder f(kLargestList - 1);
    const GameFields game = {"A new game", "RPG", "Normal", "01.02.2003", "2"};
    for (auto _ : state) {
        if (!f.document.add(game))
            state.SkipWithError("the write failed");
        state.PauseTiming();
        if (!f.document.undo())
            state.SkipWithError("the undo failed");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AppendListRecord)->Unit(benchmark::kMillisecond);

} // namespace

// Every allocation of this program's own code through operator new is counted; the memory comes from malloc
// as before.
void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
