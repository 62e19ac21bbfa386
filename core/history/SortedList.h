#pragma once

#include "history/ListStep.h"

#include <cstdint>
#include <vector>

// The games ordered by one field. A sort writes nothing: the file keeps its order until the next write of the
// whole list. Taking a sort back restores the order before it, and writes it only when the file has been
// written since the sort.
class SortedList final : public ListStep {
public:
    explicit SortedList(Field key);

    QString name() const override;
    void applyForward(GameList& list) override;
    void applyBackward(GameList& list) override;
    PendingWrite writeForward(GameList& list, ListFile& file) override;
    PendingWrite writeBackward(GameList& list, ListFile& file) override;
    std::optional<Field> sortKey() const override { return key_; }

private:
    Field key_;
    // Game i received what game order_[i] held; kept from the first sort, so a redo needs no comparisons.
    std::vector<std::uint32_t> order_;
    // The file that the list belonged to when the sort was made, and the count of its writes then.
    QString sortedFile_;
    std::uint64_t writesWhenSorted_ = 0;
};
