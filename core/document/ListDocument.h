#pragma once

#include "history/ListHistory.h"
#include "io/IoResult.h"
#include "list/GameList.h"
#include "list/ListFile.h"
#include "list/WorkingList.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The one owner of the list shown: its games, its file and the history of its changes. Every change is a
// step that runs one way, whether it is done, undone or redone: the step is applied to the list and handed to
// the list's writer, which checks that the file is still the one last read or written here; once the write is
// known to have succeeded the step is recorded, and when it fails the list is put back exactly as it was,
// order and selection included, and the failure says so. A write may go on in the background while the window
// goes on; whatever comes next first waits for it (settle).
class ListDocument {
public:
    enum class MoveDirection { Up, Down };

    // programFolder is the folder that holds Data.sav.
    explicit ListDocument(QString programFolder);
    ~ListDocument();
    ListDocument(const ListDocument&) = delete;
    ListDocument& operator=(const ListDocument&) = delete;

    // The list shown, for reading and for the selection; its games change only through the operations below.
    GameList& list() { return list_; }
    const GameList& list() const { return list_; }
    ListFile& file() { return file_; }
    const ListFile& file() const { return file_; }
    const WorkingList& workingList() const { return workingList_; }

    // The working list file read again, with a history of its own.
    ListFile::LoadResult reload();
    // Data.sav read as the working list, with a history of its own.
    ListFile::LoadResult backToPrimary();
    // The next load reads this file; nothing is read now.
    void chooseWorkingList(const QString& path) { workingList_.importList(path); }

    // The changes. Each returns a failure known at once; a failure of a write that goes on in the background
    // comes from settle().
    IoResult add(const GameFields& fields);
    IoResult edit(std::size_t index, const GameFields& fields);
    IoResult removeSelected();
    IoResult clear();
    IoResult moveSelected(MoveDirection direction);
    IoResult import(std::vector<GameFields> games);
    // The list shown becomes the primary list, Data.sav; returns once Data.sav has it, or failed to take it.
    IoResult makePrimary();
    IoResult sort(Field key);

    // Whether the command would change anything: a game is selected, and it has a neighbour on that side.
    bool canRemoveSelected() const { return list_.selectedCount() == 1; }
    bool canMoveSelected(MoveDirection direction) const;

    bool canUndo() const { return stepToUndo() != nullptr; }
    bool canRedo() const { return stepToRedo() != nullptr; }
    // What the next undo and redo would take back or make again: "удаление «Quake»"; empty when nothing.
    QString undoName() const;
    QString redoName() const;
    IoResult undo();
    IoResult redo();
    // The field of the latest sort that is done, while the history still holds it.
    std::optional<Field> sortKey() const;

    // Waits for the write under way, then keeps its step or puts the list back; returns its failure.
    IoResult settle();
    // Whether a write is still under way (its result not yet collected by settle).
    bool isSettling() const { return pending_.has_value(); }

    // Whether another program changed the list's file since it was last read or written here; settles first.
    bool fileChangedOutside();
    // The next write of the list goes over the other program's change.
    void writeOverOutsideChange() { file_.writeOverOutsideChange(); }

    // Told after every change of the list's state: a step started or settled, a load, another working list.
    void setChangeHandler(std::function<void()> handler) { onChanged_ = std::move(handler); }

private:
    enum class Run { Do, Undo, Redo };
    struct Transition {
        Run run = Run::Do;
        ListStep* step = nullptr;
        // The step itself, while a new one is being done.
        std::unique_ptr<ListStep> created;
        PendingWrite write = PendingWrite::nothing();
        std::optional<std::size_t> selectionBefore;
    };

    IoResult start(Run run, ListStep* step, std::unique_ptr<ListStep> created = {});
    IoResult doStep(std::unique_ptr<ListStep> step);
    ListFile::LoadResult loaded(ListFile::LoadResult result);
    std::size_t doneCount() const;
    const ListStep* stepToUndo() const;
    const ListStep* stepToRedo() const;
    void changed();

    GameList list_;
    ListFile file_;
    WorkingList workingList_;
    ListHistory history_;
    std::optional<Transition> pending_;
    std::function<void()> onChanged_;
};
