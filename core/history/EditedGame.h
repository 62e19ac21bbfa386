/*
 * Declares an edit step holding the row and both field sets; an edit that leaves them equal is
 * still written but counts as no step to take back.
 */
#pragma once

#include "history/ListStep.h"

// The five fields of one game replaced.
class EditedGame final : public ListStep {
public:
    EditedGame(std::size_t index, GameFields before, GameFields after);

    QString name() const override;
    void applyForward(GameList& list) override;
    void applyBackward(GameList& list) override;
    bool changesGames() const override { return before_ != after_; }

private:
    void show(GameList& list, const GameFields& fields) const;

    std::size_t index_;
    GameFields before_;
    GameFields after_;
};
