#include "document/ListDocument.h"

#include "history/AddedGame.h"
#include "history/ClearedList.h"
#include "history/DeletedGame.h"
#include "history/EditedGame.h"
#include "history/ImportedGames.h"
#include "history/MadePrimary.h"
#include "history/MovedGame.h"
#include "history/SortedList.h"

ListDocument::ListDocument(QString programFolder)
    : file_(std::move(programFolder))
    , workingList_(list_, file_)
{}

ListDocument::~ListDocument()
{
    settle();
}

ListFile::LoadResult ListDocument::reload()
{
    settle();
    return loaded(file_.LoadListFile(list_));
}

ListFile::LoadResult ListDocument::backToPrimary()
{
    settle();
    return loaded(workingList_.backToPrimary());
}

ListFile::LoadResult ListDocument::loaded(ListFile::LoadResult result)
{
    history_.startNew();
    changed();
    return result;
}

IoResult ListDocument::add(const GameFields& fields)
{
    return doStep(std::make_unique<AddedGame>(fields));
}

IoResult ListDocument::edit(std::size_t index, const GameFields& fields)
{
    if (index >= list_.count())
        return IoResult::success();
    return doStep(std::make_unique<EditedGame>(index, list_.game(index).fields, fields));
}

IoResult ListDocument::removeSelected()
{
    if (!canRemoveSelected())
        return IoResult::success();
    const std::size_t index = *list_.selectedIndex();
    return doStep(std::make_unique<DeletedGame>(index, list_.game(index).fields));
}

IoResult ListDocument::clear()
{
    return doStep(std::make_unique<ClearedList>(list_.copyAll()));
}

bool ListDocument::canMoveSelected(MoveDirection direction) const
{
    if (list_.selectedCount() != 1)
        return false;
    const std::size_t selected = *list_.selectedIndex();
    return direction == MoveDirection::Down ? selected + 1 < list_.count() : selected > 0;
}

IoResult ListDocument::moveSelected(MoveDirection direction)
{
    if (!canMoveSelected(direction))
        return IoResult::success();
    const std::size_t selected = *list_.selectedIndex();
    const std::size_t neighbour = direction == MoveDirection::Down ? selected + 1 : selected - 1;
    return doStep(
        std::make_unique<MovedGame>(selected, neighbour, Text(list_.field(selected, Field::Title))));
}

IoResult ListDocument::import(std::vector<GameFields> games)
{
    if (games.empty())
        return IoResult::success();
    return doStep(std::make_unique<ImportedGames>(std::move(games)));
}

IoResult ListDocument::makePrimary()
{
    if (IoResult previous = settle(); !previous)
        return previous;
    IoResult result = doStep(MadePrimary::before(workingList_, file_));
    if (result)
        result = settle();
    // Data.sav stays the list's file after a failed write too, and the commands stay there to try again.
    if (!result) {
        workingList_.bindToPrimaryFile();
        changed();
    }
    return result;
}

IoResult ListDocument::sort(Field key)
{
    return doStep(std::make_unique<SortedList>(key));
}

IoResult ListDocument::undo()
{
    if (IoResult previous = settle(); !previous)
        return previous;
    if (!canUndo())
        return IoResult::success();
    return start(Run::Undo, &history_.step(history_.doneCount() - 1));
}

IoResult ListDocument::redo()
{
    if (IoResult previous = settle(); !previous)
        return previous;
    if (!canRedo())
        return IoResult::success();
    return start(Run::Redo, &history_.step(history_.doneCount()));
}

IoResult ListDocument::doStep(std::unique_ptr<ListStep> step)
{
    if (IoResult previous = settle(); !previous)
        return previous;
    ListStep* running = step.get();
    return start(Run::Do, running, std::move(step));
}

IoResult ListDocument::start(Run run, ListStep* step, std::unique_ptr<ListStep> created)
{
    Transition transition{run, step, std::move(created), PendingWrite::nothing(), list_.selectedIndex()};
    if (run == Run::Undo) {
        step->applyBackward(list_);
        transition.write = step->writeBackward(list_, file_);
    } else {
        step->applyForward(list_);
        transition.write = step->writeForward(list_, file_);
    }
    const bool known = transition.write.isFinished();
    pending_ = std::move(transition);
    if (known)
        return settle();
    changed();
    return IoResult::success();
}

IoResult ListDocument::settle()
{
    if (!pending_)
        return IoResult::success();
    Transition transition = std::move(*pending_);
    pending_.reset();
    IoResult result = transition.write.result();
    if (result) {
        switch (transition.run) {
        case Run::Do:
            if (!transition.step->canBeTakenBack())
                history_.startNew();
            else if (transition.step->changesGames())
                history_.record(std::move(transition.created));
            break;
        case Run::Undo:
            history_.undone();
            break;
        case Run::Redo:
            history_.redone();
            break;
        }
        changed();
        return result;
    }
    // The file still holds what it held before the step, and so does the list again.
    if (transition.run == Run::Undo)
        transition.step->applyForward(list_);
    else
        transition.step->applyBackward(list_);
    list_.renumber();
    list_.select(transition.selectionBefore);
    switch (transition.run) {
    case Run::Do:
        result.error += QStringLiteral("\nИзменение не выполнено: список и файл остались прежними.");
        break;
    case Run::Undo:
        result.error += QStringLiteral("\nОтмена не выполнена: список и файл остались прежними.");
        break;
    case Run::Redo:
        result.error += QStringLiteral("\nПовтор не выполнен: список и файл остались прежними.");
        break;
    }
    changed();
    return result;
}

bool ListDocument::fileChangedOutside()
{
    settle();
    return file_.boundFileChangedOutside();
}

// The history as it will be once the write under way has succeeded.
std::size_t ListDocument::doneCount() const
{
    const std::size_t done = history_.doneCount();
    if (!pending_)
        return done;
    switch (pending_->run) {
    case Run::Undo:
        return done - 1;
    case Run::Redo:
        return done + 1;
    case Run::Do:
        break;
    }
    return done;
}

const ListStep* ListDocument::stepToUndo() const
{
    if (pending_ && pending_->run == Run::Do && pending_->step->changesGames())
        return pending_->step->canBeTakenBack() ? pending_->step : nullptr;
    const std::size_t done = doneCount();
    return done > 0 ? &history_.step(done - 1) : nullptr;
}

const ListStep* ListDocument::stepToRedo() const
{
    if (pending_ && pending_->run == Run::Do && pending_->step->changesGames())
        return nullptr;
    const std::size_t done = doneCount();
    return done < history_.size() ? &history_.step(done) : nullptr;
}

std::optional<Field> ListDocument::sortKey() const
{
    if (pending_ && pending_->run == Run::Do && pending_->step->sortKey())
        return pending_->step->sortKey();
    for (std::size_t done = doneCount(); done > 0; --done) {
        if (const auto key = history_.step(done - 1).sortKey())
            return key;
    }
    return std::nullopt;
}

QString ListDocument::undoName() const
{
    const ListStep* step = stepToUndo();
    return step ? step->name() : QString();
}

QString ListDocument::redoName() const
{
    const ListStep* step = stepToRedo();
    return step ? step->name() : QString();
}

void ListDocument::changed()
{
    if (onChanged_)
        onChanged_();
}
