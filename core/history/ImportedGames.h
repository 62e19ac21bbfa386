#pragma once

#include "history/ListStep.h"
#include "list/GameRecord.h"

#include <vector>

// Games appended at the end of the list together, as an import brings them; the file took them in one append.
class ImportedGames final : public ListStep {
public:
    // firstIndex is where the first of the games stands now; the others follow it.
    ImportedGames(std::size_t firstIndex, std::vector<GameFields> games);

    void applyForward(GameList& list) override;
    void applyBackward(GameList& list) override;
    IoResult writeForward(GameList& list, ListFile& file) override;
    void reordered(const std::vector<std::size_t>& newIndexOf, bool done) override;

private:
    // Where each game stands, in the order of games_.
    std::vector<std::size_t> indexes_;
    std::vector<GameFields> games_;
};
