#include "Statistics.h"

#include "Cp1251.h"
#include "GameList.h"
#include "Vocabulary.h"

#include <array>
#include <cassert>
#include <unordered_map>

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
    const std::vector<Text>& levels = DifficultyLevels();
    for (std::size_t level = 0; level < kLevelWeights.size(); ++level) {
        if (difficulty == levels[level])
            return kLevelWeights[level];
    }
    return kOtherWeight;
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

    // Genre text -> its entry in the tally; the views point into the list, which does not change meanwhile.
    std::unordered_map<std::string_view, std::size_t> entryOf;
    for (std::size_t i = 0; i < games; ++i) {
        const Text& genre = list.field(i, Field::Genre);
        const auto [found, isNew] = entryOf.try_emplace(genre, result.genreTally.size());
        if (isNew)
            result.genreTally.push_back(GenreCount{genre, 0});
        ++result.genreTally[found->second].count;
        result.score += static_cast<std::uint64_t>(DifficultyWeight(list.field(i, Field::Difficulty)));
        if (progress)
            progress->advance();
    }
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
