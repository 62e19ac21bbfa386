#pragma once

#include "history/ListStep.h"
#include "list/GameRecord.h"

// The five fields of one game replaced.
class EditedGame final : public ListStep {
public:
    EditedGame(std::size_t index, GameFields before, GameFields after);

    void applyForward(GameList& list) override;
    void applyBackward(GameList& list) override;
    void reordered(const std::vector<std::size_t>& newIndexOf, bool done) override;

private:
    void show(GameList& list, const GameFields& fields) const;

    std::size_t index_;
    GameFields before_;
    GameFields after_;
};
