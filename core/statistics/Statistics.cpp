#include "statistics/Statistics.h"

#include "list/GameList.h"
#include "list/Vocabulary.h"
#include "text/Cp1251.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>

// The genre hash runs once for every game; inlined, a short text costs a few instructions.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace {

// Only the first four levels double; the fifth and sixth do not, and everything else weighs 15, not 16.
constexpr std::array<int, 6> kLevelWeights = {1, 2, 4, 8, 10, 12};
constexpr int kOtherWeight = 15;

// A rank is reached when (score > scoreFactor * games + scoreAddend and games > moreGamesThan) or
// games > gamesAloneMoreThan.
struct RankCondition {
    std::uint64_t scoreFactor;
    std::uint64_t scoreAddend;
    std::size_t moreGamesThan;
    std::size_t gamesAloneMoreThan;
};

constexpr std::array<RankCondition, StatusRank::kHighest> kRankConditions = {{
    {1, 3, 3, 15},
    {2, 0, 5, 20},
    {3, 0, 12, 35},
    {4, 0, 20, 40},
    {5, 0, 40, 70},
    {6, 0, 55, 90},
    {7, 0, 65, 110},
    {8, 0, 75, 130},
    {9, 0, 90, 150},
    {10, 0, 130, 250},
}};

bool holds(const RankCondition& condition, std::uint64_t score, std::size_t gamesCount)
{
    const std::uint64_t threshold = condition.scoreFactor * gamesCount + condition.scoreAddend;
    return (score > threshold && gamesCount > condition.moreGamesThan) ||
           gamesCount > condition.gamesAloneMoreThan;
}

// Finds a difficulty's weight with one comparison of texts. No two weighed levels share both their length and
// their last letter, so these pick the one level that the text can be; the weight runs for every game of the
// list, and a search through the levels would mispredict a branch or two on each.
class LevelFinder {
public:
    LevelFinder()
    {
        levelAt_.fill(kNone);
        const std::vector<Text>& levels = DifficultyLevels();
        for (std::size_t level = 0; level < kLevelWeights.size(); ++level) {
            names_[level] = levels[level];
            assert(levelAt_[key(names_[level])] == kNone);
            levelAt_[key(names_[level])] = static_cast<std::uint8_t>(level);
        }
    }

    int weight(std::string_view difficulty) const
    {
        if (difficulty.empty())
            return kOtherWeight;
        const std::uint8_t level = levelAt_[key(difficulty)];
        return level != kNone && difficulty == names_[level] ? kLevelWeights[level] : kOtherWeight;
    }

private:
    static constexpr std::uint8_t kNone = UINT8_MAX;
    static constexpr std::size_t kLengths = 16;

    static std::size_t key(std::string_view text)
    {
        return (text.size() % kLengths) * 256 + static_cast<unsigned char>(text.back());
    }

    std::array<std::string_view, kLevelWeights.size()> names_;
    std::array<std::uint8_t, kLengths * 256> levelAt_;
};

// Whether two texts of the same length hold the same bytes. A genre is a word or two, so texts of up to 16
// bytes are compared with two overlapping loads from each side rather than a call.
bool sameBytes(const char* a, const char* b, std::size_t size)
{
    const auto load64 = [](const char* at) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        return word;
    };
    const auto load32 = [](const char* at) {
        std::uint32_t word;
        std::memcpy(&word, at, sizeof word);
        return word;
    };
    if (size >= 8 && size <= 16)
        return ((load64(a) ^ load64(b)) | (load64(a + size - 8) ^ load64(b + size - 8))) == 0;
    if (size >= 4 && size < 8)
        return ((load32(a) ^ load32(b)) | (load32(a + size - 4) ^ load32(b + size - 4))) == 0;
    if (size < 4) {
        for (std::size_t i = 0; i < size; ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }
    return std::memcmp(a, b, size) == 0;
}

// Finds the tally entry of a genre text, appending it the first time the text is met, in constant time:
// open addressing over a power-of-two table. A slot holds the high half of the text's hash beside the entry
// number, eight bytes, so that the table of a few thousand genres stays in the cache while the list streams
// by, and texts are compared only when the hashes agree.
class GenreIndex {
public:
    explicit GenreIndex(GenreTally& tally)
        : tally_(tally)
        , slots_(kInitialSlots)
    {}

    GenreCount& entry(std::string_view genre)
    {
        const std::uint64_t hash = hashOf(genre);
        const auto tag = static_cast<std::uint32_t>(hash >> 32);
        std::size_t at = hash & (slots_.size() - 1);
        for (;; at = (at + 1) & (slots_.size() - 1)) {
            const Slot& slot = slots_[at];
            if (slot.entry == kEmpty)
                break;
            if (slot.tag == tag) {
                GenreCount& found = tally_[slot.entry];
                if (found.genre.size() == genre.size() &&
                    sameBytes(found.genre.data(), genre.data(), genre.size()))
                    return found;
            }
        }
        // A list that held four billion genres would not fit in memory, so the entry number fits.
        slots_[at] = Slot{tag, static_cast<std::uint32_t>(tally_.size())};
        tally_.push_back(GenreCount{Text(genre), 0});
        // At most half full, so that a probe ends soon.
        if (2 * tally_.size() > slots_.size())
            grow();
        return tally_.back();
    }

private:
    static constexpr std::uint32_t kEmpty = UINT32_MAX;
    static constexpr std::size_t kInitialSlots = 64;

    struct Slot {
        std::uint32_t tag = 0;
        std::uint32_t entry = kEmpty;
    };

    static std::uint64_t hashOf(std::string_view genre) { return XXH3_64bits(genre.data(), genre.size()); }

    void grow()
    {
        std::vector<Slot> old(2 * slots_.size());
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.entry == kEmpty)
                continue;
            std::size_t at = hashOf(tally_[slot.entry].genre) & (slots_.size() - 1);
            while (slots_[at].entry != kEmpty)
                at = (at + 1) & (slots_.size() - 1);
            slots_[at] = slot;
        }
    }

    GenreTally& tally_;
    std::vector<Slot> slots_;
};

// The finder is built once, on the first use.
const LevelFinder& levelFinder()
{
    static const LevelFinder levels;
    return levels;
}

} // namespace

const Text& StatusRank::title() const
{
    static const std::array<Text, kHighest + 1> titles = {
        Cp1251::fromUtf8("Ламер! :o)"),      Cp1251::fromUtf8("Новичок"),
        Cp1251::fromUtf8("Любитель"),        Cp1251::fromUtf8("Игроман"),
        Cp1251::fromUtf8("Мастер"),          Cp1251::fromUtf8("Живодёр"),
        Cp1251::fromUtf8("Убийца"),          Cp1251::fromUtf8("Маньяк"),
        Cp1251::fromUtf8("Кандидат в отцы"), Cp1251::fromUtf8("О т е ц "),
        Cp1251::fromUtf8("W i z a r d !!!"),
    };
    assert(rank_ >= kLowest && rank_ <= kHighest);
    return titles[static_cast<std::size_t>(rank_)];
}

int DifficultyWeight(std::string_view difficulty)
{
    return levelFinder().weight(difficulty);
}

StatusRank ChooseStatusRank(std::uint64_t score, std::size_t gamesCount)
{
    // Every rank's condition implies those below it; a later rank simply replaces an earlier one.
    StatusRank status;
    for (int rank = 1; rank <= StatusRank::kHighest; ++rank) {
        if (holds(kRankConditions[static_cast<std::size_t>(rank - 1)], score, gamesCount))
            status = StatusRank(rank);
    }
    return status;
}

GameStatistics CalculateStatistics(const GameList& list, StatisticsProgress* progress)
{
    GameStatistics result;
    const std::size_t games = list.count();
    if (games == 0)
        return result;
    if (progress)
        progress->begin(games);

    // One walk through the list gives every figure: each genre text is hashed once and counted in its entry,
    // and each difficulty weighed.
    const LevelFinder& levels = levelFinder();
    GenreIndex index(result.genreTally);
    std::uint64_t score = 0;
    for (std::size_t i = 0; i < games; ++i) {
        ++index.entry(list.field(i, Field::Genre)).count;
        score += static_cast<std::uint64_t>(levels.weight(list.field(i, Field::Difficulty)));
        if (progress)
            progress->advance();
    }
    result.score = score;
    result.gamesCount = games;
    result.genresCount = result.genreTally.size();
    result.status = ChooseStatusRank(result.score, result.gamesCount);
    return result;
}

Text formatShare(std::size_t count, std::size_t total)
{
    assert(total > 0);
    // Hundredths of a percent, rounded half up in exact integers: a binary double would turn 3.125 into 3.12.
    const std::uint64_t hundredths =
        (std::uint64_t{20000} * count + total) / (std::uint64_t{2} * static_cast<std::uint64_t>(total));
    const std::uint64_t fraction = hundredths % 100;
    return std::to_string(hundredths / 100) + (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
}
