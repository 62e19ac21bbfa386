/*
 * Wraps a GameStore and reports each change to one observer. For inserts, removals and resets, an
 * about-to call comes before the store changes and a done call after it. It also keeps the single
 * selected index pointing at the same game while rows shift.
 */
#include "list/GameList.h"

#include "list/GameListObserver.h"

#include <algorithm>
#include <utility>

void GameList::setField(std::size_t index, Field f, std::string_view text)
{
    games_.setField(index, f, text);
    notifyChanged(index, index);
}

void GameList::append(std::size_t position, const GameFields& fields)
{
    // An append always lands after the last game, so the announced row is the count before it:
    // with 3 games, row 3.
    const std::size_t row = games_.count();
    if (observer_)
        observer_->gamesAboutToBeInserted(row, row);
    games_.append(position, fields);
    if (observer_)
        observer_->gamesInserted(row, row);
}

void GameList::insert(std::size_t index, const GameFields& fields)
{
    if (observer_)
        observer_->gamesAboutToBeInserted(index, index);
    games_.insert(index, index + 1, fields);
    // A selected game at or after the new row moves down one: selected 4, insert at 2, selection
    // becomes 5.
    if (selected_ && *selected_ >= index)
        ++*selected_;
    if (observer_)
        observer_->gamesInserted(index, index);
}

void GameList::replaceAll(GameStore games)
{
    if (observer_)
        observer_->listAboutToBeReset();
    selected_.reset();
    games_ = std::move(games);
    if (observer_)
        observer_->listReset();
}

GameStore GameList::takeAll()
{
    if (observer_)
        observer_->listAboutToBeReset();
    // The exchange leaves an empty store behind, so the list is valid and empty when the observer
    // hears listReset.
    GameStore games = std::exchange(games_, GameStore());
    selected_.reset();
    if (observer_)
        observer_->listReset();
    return games;
}

void GameList::remove(std::size_t index)
{
    // Decided before the view hears of the removal, which may change the selection while it happens.
    const bool wasSelected = selected_ == index;
    std::optional<std::size_t> selectedAfter = wasSelected ? std::nullopt : selected_;
    if (selectedAfter && *selectedAfter > index)
        --*selectedAfter;
    if (observer_)
        observer_->gamesAboutToBeRemoved(index, index);
    // This is assigned after the about-to call, so a selection made by the view during that call
    // gives way to the value worked out from the old one: selected 5, remove 2, selection becomes
    // 4.
    selected_ = selectedAfter;
    games_.erase(index);
    if (observer_) {
        observer_->gamesRemoved(index, index);
        // Only losing the selected game is announced; a shifted index still names the same game.
        if (wasSelected)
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
    for (std::size_t i = 0; i < games_.count(); ++i)
        games_.setPosition(i, i + 1);
    // The guard keeps count() - 1 from wrapping on an empty list. Every row is reported because
    // any position, say 1, 3, 4 becoming 1, 2, 3, may have changed.
    if (!games_.isEmpty())
        notifyChanged(0, games_.count() - 1);
}

void GameList::exchangeFields(std::size_t i, std::size_t j)
{
    games_.exchangeFields(i, j);
    // Only two rows changed, but the whole span between them is reported as moved.
    if (observer_)
        observer_->gamesMoved(std::min(i, j), std::max(i, j));
}

void GameList::permuteFields(const std::vector<std::size_t>& order)
{
    games_.permuteFields(order);
    if (observer_ && !games_.isEmpty())
        observer_->gamesMoved(0, games_.count() - 1);
}

void GameList::select(std::optional<std::size_t> index)
{
    // An index past the end clears the selection instead of storing it. An unchanged selection
    // sends no signal.
    if (index && *index >= games_.count())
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
