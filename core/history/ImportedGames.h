#pragma once

#include "history/ListStep.h"

#include <vector>

// Games appended at the end of the list together, as an import brings them; the file takes them in one
// append, all or none.
class ImportedGames final : public ListStep {
public:
    explicit ImportedGames(std::vector<GameFields> games);

    QString name() const override;
    void applyForward(GameList& list) override;
    void applyBackward(GameList& list) override;
    PendingWrite writeForward(GameList& list, ListFile& file) override;

private:
    std::vector<GameFields> games_;
};
