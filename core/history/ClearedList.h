#pragma once

#include "history/ListStep.h"
#include "list/GameStore.h"

// Every game removed at once; the file was emptied.
class ClearedList final : public ListStep {
public:
    explicit ClearedList(GameStore games);

    void applyForward(GameList& list) override;
    void applyBackward(GameList& list) override;
    IoResult writeForward(GameList& list, ListFile& file) override;

private:
    GameStore games_;
};
