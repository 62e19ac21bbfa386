#pragma once

#include "history/ListStep.h"

// A game moved one row, from its row to a neighbour's; the selection goes with it.
class MovedGame final : public ListStep {
public:
    MovedGame(std::size_t from, std::size_t to, Text title);

    QString name() const override;
    void applyForward(GameList& list) override;
    void applyBackward(GameList& list) override;

private:
    std::size_t from_;
    std::size_t to_;
    Text title_;
};
