#pragma once

#include "history/ListStep.h"
#include "list/GameRecord.h"

// A game added at the end of the list; the file took it as one appended record.
class AddedGame final : public ListStep {
public:
    // index is where the game stands now, the last row.
    AddedGame(std::size_t index, GameFields fields);

    void applyForward(GameList& list) override;
    void applyBackward(GameList& list) override;
    IoResult writeForward(GameList& list, ListFile& file) override;
    void reordered(const std::vector<std::size_t>& newIndexOf, bool done) override;

private:
    std::size_t index_;
    GameFields fields_;
};
