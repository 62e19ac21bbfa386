#pragma once

#include "history/ListStep.h"

// A game added at the end of the list; the file takes it as one appended record, or as the whole list when
// its last game is torn.
class AddedGame final : public ListStep {
public:
    explicit AddedGame(GameFields fields);

    QString name() const override;
    void applyForward(GameList& list) override;
    void applyBackward(GameList& list) override;
    PendingWrite writeForward(GameList& list, ListFile& file) override;

private:
    GameFields fields_;
};
