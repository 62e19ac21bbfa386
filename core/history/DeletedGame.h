#pragma once

#include "history/ListStep.h"
#include "list/GameRecord.h"

// A game removed from its row; taking it back puts it into the same row, selected.
class DeletedGame final : public ListStep {
public:
    DeletedGame(std::size_t index, GameFields fields);

    void applyForward(GameList& list) override;
    void applyBackward(GameList& list) override;
    void reordered(const std::vector<std::size_t>& newIndexOf, bool done) override;

private:
    std::size_t index_;
    GameFields fields_;
};
