/*
 * Runs every change of the list as one Transition: start applies a step to the list and hands its
 * write to the file, and settle, once the write's result is known, either records the step in the
 * history or applies it the other way and restores the selection. At most one Transition is
 * pending, and every new command, undo, redo, load and the destructor settle it first. ListEvents
 * turns the list's observer calls into signals. The background writer's callbacks are queued back
 * onto this object's thread, and changed() re-aims the file watcher after every step or load.
 */
#include "document/ListDocument.h"

#include "history/AddedGame.h"
#include "history/ClearedList.h"
#include "history/DeletedGame.h"
#include "history/EditedGame.h"
#include "history/ImportedGames.h"
#include "history/MadePrimary.h"
#include "history/MovedGame.h"
#include "history/SortedList.h"
#include "list/GameListObserver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSignalBlocker>

// Forwards each observer call to the signal of the same name; the selection signal reads the index
// from the list at the moment it is told.
class ListDocument::ListEvents final : public GameListObserver {
public:
    explicit ListEvents(ListDocument& document)
        : document_(document)
    {}

    void gamesAboutToBeInserted(std::size_t first, std::size_t last) override
    {
        emit document_.gamesAboutToBeInserted(first, last);
    }
    void gamesInserted(std::size_t first, std::size_t last) override
    {
        emit document_.gamesInserted(first, last);
    }
    void gamesAboutToBeRemoved(std::size_t first, std::size_t last) override
    {
        emit document_.gamesAboutToBeRemoved(first, last);
    }
    void gamesRemoved(std::size_t first, std::size_t last) override
    {
        emit document_.gamesRemoved(first, last);
    }
    void listAboutToBeReset() override { emit document_.listAboutToBeReset(); }
    void listReset() override { emit document_.listReset(); }
    void gamesChanged(std::size_t first, std::size_t last) override
    {
        emit document_.gamesChanged(first, last);
    }
    void gamesMoved(std::size_t first, std::size_t last) override { emit document_.gamesMoved(first, last); }
    void selectionChanged() override { emit document_.selectionChanged(document_.list_.selectedIndex()); }

private:
    ListDocument& document_;
};

// events_ is declared first, so it exists before list_; workingList_ is given list_ and file_,
// which are declared before it and are therefore already built.
ListDocument::ListDocument(QString programFolder, QObject* parent)
    : QObject(parent)
    , events_(std::make_unique<ListEvents>(*this))
    , file_(std::move(programFolder))
    , workingList_(list_, file_)
{
    list_.setObserver(events_.get());
}

// Whatever is still under way is waited for; nobody is left to hear how it ended, which is why the program's
// end waits through waitForWrites first.
ListDocument::~ListDocument()
{
    // Waits first, then drops both writer callbacks, so nothing more is posted to this object.
    file_.writer().waitUntilWritten();
    file_.writer().setWrittenHandler({});
    file_.writer().onOutsideWrite({});
    // Signals are blocked while the last step is settled, and that step's failure is discarded.
    const QSignalBlocker quiet(this);
    static_cast<void>(settle());
    list_.setObserver(nullptr);
}

void ListDocument::writeInBackground()
{
    // Once the writer already runs in the background, a second call does nothing.
    if (file_.writer().inBackground())
        return;
    // Both callbacks are installed before the writer starts, so no write ends unheard. Each one
    // only posts a queued call, so the work runs on this object's thread; the message is captured
    // by value into the posted lambda.
    file_.writer().onOutsideWrite([this](const OutsideWrite& kept) {
        QMetaObject::invokeMethod(
            this, [this, message = kept.message] { emit outsideWriteKept(message); }, Qt::QueuedConnection);
    });
    file_.writer().setWrittenHandler([this] {
        QMetaObject::invokeMethod(
            this, [this] { collectFinishedWrite(); }, Qt::QueuedConnection);
    });
    file_.writer().runInBackground();
}

void ListDocument::watchForOutsideChanges()
{
    // Only the first call creates the watcher; file changes and folder changes lead to the same
    // check.
    if (watcher_)
        return;
    watcher_ = new QFileSystemWatcher(this);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this] { lookForOutsideChange(); });
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { lookForOutsideChange(); });
    watchBoundFile();
}

void ListDocument::waitForWrites()
{
    file_.writer().waitUntilWritten();
    // What the writing thread told on its way is heard first, in the order told.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // By now the write is finished, so this settles it if the posted call has not already done so.
    collectFinishedWrite();
}

void ListDocument::collectFinishedWrite()
{
    // Only a finished write is collected, so the event loop never blocks here. A posted call that
    // arrives after settle has already run, or while a newer write is still going, does nothing.
    if (pending_ && pending_->write.isFinished())
        collectWriteBefore();
}

// What is asked next is about the list as its file has it; the end of the write before, which no command
// waits for, is told all the same.
void ListDocument::collectWriteBefore()
{
    // Unlike collectFinishedWrite, this waits through settle for a write that is still going.
    if (!pending_)
        return;
    const IoResult result = settle();
    emit settledInBackground(result);
}

void ListDocument::chooseWorkingList(const QString& path)
{
    workingList_.importList(path);
    changed();
}

IoResult ListDocument::keepFullCopy(const ListFile::LoadResult& loaded)
{
    return file_.keepFullCopy(file_.boundListPath(), loaded.fullCopyPath);
}

void ListDocument::select(std::optional<std::size_t> index)
{
    list_.select(index);
}

// The list's file and its folder, where a rename puts a new file in its place.
void ListDocument::watchBoundFile()
{
    if (!watcher_)
        return;
    const QString bound = file_.boundListPath();
    // When the bound path changes, every old file and folder is dropped and the new file's folder
    // is watched, so a rename that puts a new file there is heard.
    if (bound != watchedPath_) {
        if (!watcher_->files().isEmpty())
            watcher_->removePaths(watcher_->files());
        if (!watcher_->directories().isEmpty())
            watcher_->removePaths(watcher_->directories());
        watchedPath_ = bound;
        watcher_->addPath(QFileInfo(bound).absolutePath());
    }
    // The file itself is added whenever it exists and is not yet watched, so a file that appears
    // later is picked up at the next call.
    if (QFileInfo::exists(bound) && !watcher_->files().contains(bound))
        watcher_->addPath(bound);
}

// Another program's change is announced while the program is idle, once until the program reads or writes the
// file again: a program that empties the file and then writes it anew makes one change; our own writes are no
// change.
void ListDocument::lookForOutsideChange()
{
    // A file replaced by a rename is watched anew.
    watchBoundFile();
    const QString bound = file_.boundListPath();
    if (!file_.boundFileChangedOutside())
        return;
    const FileIdentity ours = file_.writer().lastKnown(bound);
    // lastKnown identifies the file as last read or written here. While it stays the same,
    // repeated notifications of one outside change give one announcement.
    if (toldOfChange_ == ours)
        return;
    toldOfChange_ = ours;
    emit outsideChangeSeen(bound);
}

ListFile::LoadResult ListDocument::reload()
{
    // The write before is settled first, so its step lands in the old history before loaded starts
    // a new one.
    collectWriteBefore();
    return loaded(file_.LoadListFile(list_));
}

ListFile::LoadResult ListDocument::backToPrimary()
{
    collectWriteBefore();
    return loaded(workingList_.backToPrimary());
}

ListFile::LoadResult ListDocument::loaded(ListFile::LoadResult result)
{
    // Each load starts a fresh history, so no step recorded against the earlier list can be undone
    // on the new one.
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
    // An index past the end changes nothing and reports success; the old fields go into the step
    // for undo.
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
    // For example, with 4 games, row 3 can only move up and row 0 can only move down.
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
    // An empty import is no step, so it never reaches the history.
    if (games.empty())
        return IoResult::success();
    return doStep(std::make_unique<ImportedGames>(std::move(games)));
}

IoResult ListDocument::makePrimary()
{
    // The earlier write is settled before the step is built, because MadePrimary::before is given
    // the working list and the file as they stand.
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
    // Undo takes the step just below the done count; redo takes the one at it.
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
    // The raw pointer is taken before ownership moves into the transition, which keeps the step
    // alive until settle.
    ListStep* running = step.get();
    return start(Run::Do, running, std::move(step));
}

IoResult ListDocument::start(Run run, ListStep* step, std::unique_ptr<ListStep> created)
{
    // The selection is saved before the step touches the list, so a failed write can put it back.
    Transition transition{run, step, std::move(created), PendingWrite::nothing(), list_.selectedIndex()};
    // Undo runs the step backward; Do and Redo both run it forward.
    if (run == Run::Undo) {
        step->applyBackward(list_);
        transition.write = step->writeBackward(list_, file_);
    } else {
        step->applyForward(list_);
        transition.write = step->writeForward(list_, file_);
    }
    // A write that is already finished at hand-over settles at once. Otherwise the step stays
    // pending, the views are told, and success is returned, with the real result coming later from
    // settle.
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
    // The transition is moved out and pending_ is cleared before anything is emitted, so a slot
    // that calls back in sees no write under way.
    Transition transition = std::move(*pending_);
    pending_.reset();
    IoResult result = transition.write.result();
    if (result) {
        switch (transition.run) {
        case Run::Do:
            // A done step that cannot be taken back starts a new history, and one that changes no
            // games is not recorded. Undo and redo only move the done count.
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
        emit stepSettled(result);
        return result;
    }
    // The file still holds what it held before the step, and so does the list again.
    if (transition.run == Run::Undo)
        transition.step->applyForward(list_);
    else
        transition.step->applyBackward(list_);
    // Positions are renumbered and the old selection restored, so the list matches its state
    // before the step.
    list_.renumber();
    list_.select(transition.selectionBefore);
    switch (transition.run) {
    case Run::Do:
        // The added sentence names which of do, undo or redo failed, after the writer's own
        // reason.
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
    emit stepSettled(result);
    return result;
}

bool ListDocument::fileChangedOutside()
{
    // Settling first means the check compares against the file as our last write left it.
    collectWriteBefore();
    return file_.boundFileChangedOutside();
}

// The history as it will be once the write under way has succeeded.
std::size_t ListDocument::doneCount() const
{
    // For example, with 3 steps done and an undo pending this gives 2; with a redo pending it
    // gives 4.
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
    // A pending new step that changes games is what an undo would take back, unless it cannot be
    // taken back, and then nothing can be undone. A step that changes no games leaves the answer
    // to the history.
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
    // A pending sort counts first. Otherwise the most recent done step that has a sort key gives
    // it, searching back from the done count.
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
    // A step, a load or a rebinding may change the bound file, so the watcher is re-aimed before
    // the state is announced.
    watchBoundFile();
    emit stateChanged();
}
