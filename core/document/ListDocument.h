#pragma once

#include "history/ListHistory.h"
#include "io/FileIdentity.h"
#include "io/IoResult.h"
#include "list/GameList.h"
#include "list/ListFile.h"
#include "list/WorkingList.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QFileSystemWatcher;

// The one owner of the list shown: its games, its selection, its file and the history of its changes. Every
// change is a step that runs one way, whether it is done, undone or redone: the step is applied to the list
// and handed to the list's writer, which checks that the file is still the one last read or written here;
// once the write is known to have succeeded the step is recorded, and when it fails the list is put back
// exactly as it was, order and selection included, and the failure says so. A write may go on in the
// background while the window goes on; whatever comes next first waits for it (settle).
//
// The views read the list through const access and listen: every change is announced by a signal, from the
// rows inserted to a step taken back, so that the table, the menu items and the dialogs follow the document.
class ListDocument final : public QObject {
    Q_OBJECT

public:
    enum class MoveDirection { Up, Down };

    // programFolder is the folder that holds Data.sav.
    explicit ListDocument(QString programFolder, QObject* parent = nullptr);
    ~ListDocument() override;

    // The list shown and its file, for reading; both change only through the operations below.
    const GameList& list() const { return list_; }
    const ListFile& file() const { return file_; }
    const WorkingList& workingList() const { return workingList_; }

    // From now on the list's file is written on a thread of its own while the window goes on; each write's
    // result is collected as soon as it is known, in the event loop (stepSettled, and settledInBackground for
    // a write that no command waited for), and what another program wrote meanwhile is announced
    // (outsideWriteKept).
    void writeInBackground();
    // From now on the list's file and its folder are watched, in the event loop, for changes by other
    // programs (outsideChangeSeen).
    void watchForOutsideChanges();
    // Returns once every write handed over so far is on the disk and its step kept or taken back.
    void waitForWrites();

    // The working list file read again, with a history of its own.
    ListFile::LoadResult reload();
    // Data.sav read as the working list, with a history of its own.
    ListFile::LoadResult backToPrimary();
    // The next load reads this file; nothing is read now.
    void chooseWorkingList(const QString& path);
    // After a load that found more after the end mark: the user agreed to go on with the games shown, so the
    // whole file is copied to the free name that the load proposed, and then the list's file may be written.
    IoResult keepFullCopy(const ListFile::LoadResult& loaded);

    // The selection: one game, or none. Undo and a failed step put it back as it was.
    void select(std::optional<std::size_t> index);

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

signals:
    // The games, as a table model needs to hear of them. Rows first..last are inclusive.
    void gamesAboutToBeInserted(std::size_t first, std::size_t last);
    void gamesInserted(std::size_t first, std::size_t last);
    void gamesAboutToBeRemoved(std::size_t first, std::size_t last);
    void gamesRemoved(std::size_t first, std::size_t last);
    // The games first..last changed places among themselves: a move, a sort or one taken back.
    void gamesMoved(std::size_t first, std::size_t last);
    // The fields or positions of games first..last changed in place.
    void gamesChanged(std::size_t first, std::size_t last);
    // Another list is shown, or every game went at once.
    void listAboutToBeReset();
    void listReset();
    void selectionChanged(std::optional<std::size_t> index);

    // The state around the games changed: what undo and redo would do, the latest sort, the list's file, a
    // step started or settled, a load, another working list.
    void stateChanged();
    // A step's write has ended. When result fails, the step was taken back: the list and the file are as they
    // were before it, and result tells why.
    void stepSettled(const IoResult& result);
    // A write that no command waited for has ended, as stepSettled tells, and nobody else will tell its
    // failure: the event loop collected it, or whatever came next had to wait for it first.
    void settledInBackground(const IoResult& result);
    // Another program changed the list's file, as seen once until the file is read or written here again.
    void outsideChangeSeen(const QString& path);
    // A write of ours replaced a file that another program wrote to meanwhile; its bytes were kept beside it.
    void outsideWriteKept(const QString& message);

private:
    // Window tests arrange a list that no command makes: games out of order, positions not yet renumbered.
    friend class ListDocumentProbe;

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
    // Collects a write that has ended while nobody waited for it.
    void collectFinishedWrite();
    void collectWriteBefore();
    std::size_t doneCount() const;
    const ListStep* stepToUndo() const;
    const ListStep* stepToRedo() const;
    void changed();
    void watchBoundFile();
    void lookForOutsideChange();

    // Hears every change of the list and passes it on as the signals above.
    class ListEvents;

    std::unique_ptr<ListEvents> events_;
    GameList list_;
    ListFile file_;
    WorkingList workingList_;
    ListHistory history_;
    std::optional<Transition> pending_;
    QFileSystemWatcher* watcher_ = nullptr;
    QString watchedPath_;
    // The file as last read or written here when another program's change was last announced.
    std::optional<FileIdentity> toldOfChange_;
};
