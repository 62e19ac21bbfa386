#include "list/GameList.h"

#include "list/GameListObserver.h"

#include <algorithm>
#include <cassert>
#include <utility>

void GameList::setField(std::size_t index, Field f, Text text)
{
    games_[index].field(f) = std::move(text);
    notifyChanged(index, index);
}

void GameList::setPosition(std::size_t index, std::size_t position)
{
    games_[index].position = position;
    notifyChanged(index, index);
}

void GameList::append(std::size_t position, GameFields fields)
{
    const std::size_t row = games_.size();
    if (observer_)
        observer_->gamesAboutToBeInserted(row, row);
    games_.push_back(GameRecord{position, std::move(fields)});
    if (observer_)
        observer_->gamesInserted();
    notifyInserted();
}

void GameList::replaceAll(std::vector<GameRecord> games)
{
    if (observer_)
        observer_->listAboutToBeReset();
    selected_.reset();
    games_ = std::move(games);
    if (observer_)
        observer_->listReset();
    if (onInserted_) {
        for (std::size_t n = 1; n <= games_.size(); ++n)
            onInserted_(n);
    }
}

void GameList::removeSelected()
{
    if (!selected_)
        return;
    const std::size_t row = *selected_;
    if (observer_)
        observer_->gamesAboutToBeRemoved(row, row);
    selected_.reset();
    games_.erase(games_.begin() + static_cast<std::ptrdiff_t>(row));
    if (observer_) {
        observer_->gamesRemoved();
        observer_->selectionChanged();
    }
}

void GameList::clear()
{
    if (observer_)
        observer_->listAboutToBeReset();
    games_.clear();
    selected_.reset();
    if (observer_)
        observer_->listReset();
}

void GameList::renumber()
{
    for (std::size_t i = 0; i < games_.size(); ++i)
        games_[i].position = i + 1;
    if (!games_.empty())
        notifyChanged(0, games_.size() - 1);
}

void GameList::exchangeFields(std::size_t i, std::size_t j)
{
    std::swap(games_[i].fields, games_[j].fields);
    notifyChanged(std::min(i, j), std::max(i, j));
}

void GameList::permuteFields(const std::vector<std::size_t>& order)
{
    assert(order.size() == games_.size());
    // Follow each cycle of the permutation, so every game's fields move once.
    std::vector<bool> placed(order.size());
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (placed[start])
            continue;
        GameFields first = std::move(games_[start].fields);
        std::size_t i = start;
        while (order[i] != start) {
            games_[i].fields = std::move(games_[order[i]].fields);
            placed[i] = true;
            i = order[i];
        }
        games_[i].fields = std::move(first);
        placed[i] = true;
    }
    if (!games_.empty())
        notifyChanged(0, games_.size() - 1);
}

void GameList::select(std::optional<std::size_t> index)
{
    if (index && *index >= games_.size())
        index.reset();
    if (selected_ == index)
        return;
    selected_ = index;
    if (observer_)
        observer_->selectionChanged();
}

void GameList::notifyChanged(std::size_t first, std::size_t last)
{
    if (observer_)
        observer_->gamesChanged(first, last);
}

void GameList::notifyInserted()
{
    if (onInserted_)
        onInserted_(games_.size());
}
