#pragma once

#include "history/ListStep.h"

// A game removed from its row; taking it back puts it into the same row, selected.
class DeletedGame final : public ListStep {
public:
    DeletedGame(std::size_t index, GameFields fields);

    QString name() const override;
    void applyForward(GameList& list) override;
    void applyBackward(GameList& list) override;

private:
    std::size_t index_;
    GameFields fields_;
};
