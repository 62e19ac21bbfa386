#pragma once

#include "history/ListStep.h"
#include "list/GameStore.h"

// Every game removed at once; the file is emptied.
class ClearedList final : public ListStep {
public:
    explicit ClearedList(GameStore games);

    QString name() const override;
    void applyForward(GameList& list) override;
    void applyBackward(GameList& list) override;
    PendingWrite writeForward(GameList& list, ListFile& file) override;

private:
    GameStore games_;
};
