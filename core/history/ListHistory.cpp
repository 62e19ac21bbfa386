#include "history/ListHistory.h"

#include "list/GameList.h"

ListHistory::ListHistory(GameList& list, ListFile& file, std::size_t depth)
    : list_(list)
    , file_(file)
    , depth_(depth)
{
    list_.setReorderHandler([this](const std::vector<std::size_t>& order) { reordered(order); });
}

ListHistory::~ListHistory()
{
    list_.setReorderHandler({});
}

void ListHistory::record(std::unique_ptr<ListStep> step)
{
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    steps_.push_back(std::move(step));
    if (steps_.size() > depth_)
        steps_.pop_front();
    done_ = steps_.size();
    changed();
}

void ListHistory::startNew()
{
    steps_.clear();
    done_ = 0;
    changed();
}

IoResult ListHistory::undo()
{
    if (!canUndo())
        return IoResult::success();
    ListStep& step = *steps_[done_ - 1];
    step.applyBackward(list_);
    IoResult result = step.writeBackward(list_, file_);
    if (!result) {
        step.applyForward(list_);
        list_.renumber();
        result.error += QStringLiteral("\nОтмена не выполнена: список и файл остались прежними.");
        return result;
    }
    --done_;
    changed();
    return result;
}

IoResult ListHistory::redo()
{
    if (!canRedo())
        return IoResult::success();
    ListStep& step = *steps_[done_];
    step.applyForward(list_);
    IoResult result = step.writeForward(list_, file_);
    if (!result) {
        step.applyBackward(list_);
        list_.renumber();
        result.error += QStringLiteral("\nПовтор не выполнен: список и файл остались прежними.");
        return result;
    }
    ++done_;
    changed();
    return result;
}

void ListHistory::reordered(const std::vector<std::size_t>& order)
{
    if (steps_.empty())
        return;
    // Game i received what game order[i] held.
    std::vector<std::size_t> newIndexOf(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        newIndexOf[order[i]] = i;
    for (std::size_t i = 0; i < steps_.size(); ++i)
        steps_[i]->reordered(newIndexOf, i < done_);
}

void ListHistory::changed()
{
    if (onChanged_)
        onChanged_();
}
