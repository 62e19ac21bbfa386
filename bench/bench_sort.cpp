#include "ExchangeSort.h"
#include "ListDocumentProbe.h"
#include "ListFixture.h"
#include "document/ListDocument.h"
#include "list/GameList.h"
#include "list/ListFile.h"
#include "sorting/SortGameList.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

// Sorting the largest list by each key beside two floors, a plain stable sort of the same keys and the moving
// of the games into a new order, the exchange sort that the fast one replaces (on a smaller list: it is
// quadratic), and a move, which rewrites the whole file.
namespace {

constexpr Field kSortKeys[] = {Field::Title, Field::Genre, Field::Difficulty, Field::Discs};

Field sortKey(const benchmark::State& state)
{
    return kSortKeys[state.range(0)];
}

GameStore realisticGames(std::size_t count)
{
    GameList list;
    fillRealisticList(list, count);
    return list.takeAll();
}

const GameStore& largestGames()
{
    static const GameStore games = realisticGames(kLargestList);
    return games;
}

// The quadratic exchange sort is timed on the first 4,096 games only.
const GameStore& firstGames()
{
    static const GameStore games = realisticGames(4096);
    return games;
}

// Sorts a fresh copy of the games in each iteration; only the sort is timed.
template <typename Sort> void timeSort(benchmark::State& state, const GameStore& games, Sort sort)
{
    GameList list;
    for (auto _ : state) {
        state.PauseTiming();
        list.replaceAll(games);
        state.ResumeTiming();
        sort(list, sortKey(state));
    }
    state.counters["games"] = static_cast<double>(games.count());
}

void BM_SortGameList(benchmark::State& state)
{
    timeSort(state, largestGames(), SortGameList);
}
BENCHMARK(BM_SortGameList)->DenseRange(0, 3)->ArgName("key")->Unit(benchmark::kMillisecond);

// As the user sorts: the list already sorted by another key, so that its texts lie scattered in memory.
void BM_SortGameListAfterAnotherSort(benchmark::State& state)
{
    const Field key = sortKey(state);
    const Field before = key == Field::Title ? Field::Genre : Field::Title;
    GameList list;
    for (auto _ : state) {
        state.PauseTiming();
        list.replaceAll(largestGames());
        SortGameList(list, before);
        state.ResumeTiming();
        SortGameList(list, key);
    }
}
BENCHMARK(BM_SortGameListAfterAnotherSort)->DenseRange(0, 3)->ArgName("key")->Unit(benchmark::kMillisecond);

void BM_StableSortOfTheKeys(benchmark::State& state)
{
    const auto& games = largestGames();
    std::vector<std::string_view> keys;
    for (std::size_t i = 0; i < games.count(); ++i)
        keys.push_back(games.field(i, sortKey(state)));
    std::vector<std::size_t> order(keys.size());
    for (auto _ : state) {
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::ranges::stable_sort(
            order, [&keys](std::size_t a, std::size_t b) { return CompareSortKeys(keys[a], keys[b]) < 0; });
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_StableSortOfTheKeys)->DenseRange(0, 3)->ArgName("key")->Unit(benchmark::kMillisecond);

// The part of every sort that moves the games: a shuffle applied with the same one pass over the list.
void BM_PermuteFields(benchmark::State& state)
{
    std::vector<std::size_t> order(largestGames().count());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::shuffle(order, std::mt19937(1));
    GameList list;
    for (auto _ : state) {
        state.PauseTiming();
        list.replaceAll(largestGames());
        state.ResumeTiming();
        list.permuteFields(order);
    }
}
BENCHMARK(BM_PermuteFields)->Unit(benchmark::kMillisecond);

void BM_ExchangeSort4096(benchmark::State& state)
{
    timeSort(state, firstGames(), exchangeSort);
}
BENCHMARK(BM_ExchangeSort4096)->DenseRange(0, 3)->ArgName("key")->Unit(benchmark::kMillisecond);

void BM_SortGameList4096(benchmark::State& state)
{
    timeSort(state, firstGames(), SortGameList);
}
BENCHMARK(BM_SortGameList4096)->DenseRange(0, 3)->ArgName("key")->Unit(benchmark::kMillisecond);

// Each move exchanges two games and writes the whole list atomically; the game goes down and up in turn.
void BM_MoveGame(benchmark::State& state)
{
    QTemporaryDir folder;
    ListDocument document(folder.path());
    GameList& list = ListDocumentProbe::list(document);
    list.replaceAll(largestGames());
    list.select(list.count() / 2);
    bool down = true;
    for (auto _ : state) {
        using Direction = ListDocument::MoveDirection;
        const IoResult result = document.moveSelected(down ? Direction::Down : Direction::Up);
        if (!result.ok())
            state.SkipWithError("the move could not write the list");
        down = !down;
    }
    state.counters["games"] = static_cast<double>(list.count());
}
BENCHMARK(BM_MoveGame)->Unit(benchmark::kMillisecond);

} // namespace
