/*
 * A sort reorders the list in memory only; its order is kept so that redo and undo permute fields
 * directly, and writeBackward rewrites only if the bound file or its write count changed since.
 */
#include "history/SortedList.h"

#include "list/GameList.h"
#include "list/ListFile.h"
#include "sorting/SortGameList.h"

SortedList::SortedList(Field key)
    : key_(key)
{}

QString SortedList::name() const
{
    switch (key_) {
    case Field::Genre:
        return QStringLiteral("сортировка по жанру");
    case Field::Difficulty:
        return QStringLiteral("сортировка по уровню сложности");
    case Field::Discs:
        return QStringLiteral("сортировка по количеству CD");
    case Field::Date:
        return QStringLiteral("сортировка по дате");
    case Field::Title:
        break;
    }
    return QStringLiteral("сортировка по названию");
}

void SortedList::applyForward(GameList& list)
{
    // The kept order is reused only when it fits the list's row count; on the first run it is
    // empty.
    if (!order_.empty() && order_.size() == list.count()) {
        list.permuteFields({order_.begin(), order_.end()});
        return;
    }
    const std::vector<std::size_t> order = SortGameList(list, key_);
    order_.assign(order.begin(), order.end());
}

void SortedList::applyBackward(GameList& list)
{
    // Inverts the permutation: order_ {2,0,1} gives back {1,2,0}, so game 0 receives what now sits
    // in row 1, its pre-sort contents.
    std::vector<std::size_t> back(order_.size());
    for (std::size_t i = 0; i < order_.size(); ++i)
        back[order_[i]] = i;
    list.permuteFields(back);
}

PendingWrite SortedList::writeForward(GameList&, ListFile& file)
{
    sortedFile_ = file.boundListPath();
    writesWhenSorted_ = file.writesStarted(sortedFile_);
    return PendingWrite::nothing();
}

PendingWrite SortedList::writeBackward(GameList& list, ListFile& file)
{
    // The order before the sort is still the file's own as long as nothing wrote that file since.
    if (file.boundListPath() == sortedFile_ && file.writesStarted(sortedFile_) == writesWhenSorted_)
        return PendingWrite::nothing();
    return file.startRewrite(list);
}
