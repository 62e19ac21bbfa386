#include "history/AddedGame.h"

#include "list/GameList.h"
#include "list/ListFile.h"

AddedGame::AddedGame(std::size_t index, GameFields fields)
    : index_(index)
    , fields_(std::move(fields))
{}

void AddedGame::applyForward(GameList& list)
{
    index_ = list.count();
    list.append(index_ + 1, fields_);
}

void AddedGame::applyBackward(GameList& list)
{
    list.remove(index_);
}

IoResult AddedGame::writeForward(GameList&, ListFile& file)
{
    return file.AppendListRecord(fields_);
}

void AddedGame::reordered(const std::vector<std::size_t>& newIndexOf, bool done)
{
    // Once undone, the game is no longer in the list; a redo adds it at the end again.
    if (done && index_ < newIndexOf.size())
        index_ = newIndexOf[index_];
}
