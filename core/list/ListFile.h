#pragma once

#include "io/IoResult.h"
#include "io/RegularFile.h"
#include "list/GameRecord.h"
#include "list/ListWriter.h"

#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <vector>

class GameList;

// The list paths of the main window and every read and write of a list file. All writes replace the file in
// one step, so a failure never leaves a half-written list, and go through one writer, in the order given;
// a write of the list shown never goes over a change that another program made since the file was read.
class ListFile {
public:
    // HiddenAfterEnd: an end mark (SUB) stands before further games or other bytes, which are not shown.
    enum class LoadOutcome { Loaded, Created, Unreadable, HiddenAfterEnd };
    struct LoadResult {
        LoadOutcome outcome = LoadOutcome::Loaded;
        // What the user is told once about a file that could not be read whole; empty otherwise.
        QString problem;
        // For HiddenAfterEnd: how many bytes follow the mark, and the name that a full copy would take.
        std::size_t hiddenBytes = 0;
        QString fullCopyPath;
        // What the user is told of a file that loads, but not as the list's lines; empty otherwise.
        QString notice = {};
    };

    // programFolder is the folder that holds the executable; Data.sav lives there.
    explicit ListFile(QString programFolder);

    QString primaryListPath() const;
    // The file that the next load reads.
    const QString& workingListPath() const { return workingListPath_; }
    void setWorkingListPath(QString path) { workingListPath_ = std::move(path); }
    // The file that the list shown belongs to; every write of the list goes there.
    const QString& boundListPath() const { return boundListPath_; }
    void setBoundListPath(QString path) { boundListPath_ = std::move(path); }
    // Every file that holds the list: Data.sav, the working and the bound list. No save to a chosen file
    // writes over them.
    std::vector<QString> listFilePaths() const
    {
        return {primaryListPath(), workingListPath_, boundListPath_};
    }

    // Binds to workingListPath and replaces the list with that file's games. A missing file is created empty.
    // Only a regular file is read. A file that exists but cannot be read whole is guarded: no write may
    // replace it until a load of it succeeds; the list then holds what was read, possibly nothing. A file
    // whose end mark is followed by more than padding (SUB and NUL bytes) shows the games before the mark and
    // is guarded alike, until the user has a full copy kept (keepFullCopy).
    LoadResult LoadListFile(GameList& list);
    // Copies the guarded file at path whole to copyPath, a name that must be free, and then lets writes
    // replace the file. On failure the file stays guarded.
    IoResult keepFullCopy(const QString& path, const QString& copyPath);
    // Writes the list to a file that the user chose, whatever it holds; returns once it is written.
    IoResult WriteListFile(const GameList& list, const QString& path);
    // The writes of the list's own changes, checked against what was last read or written here: each is
    // handed to the writer and its result collected from the pending write, so that a change is kept only
    // once its file has it. A guarded file refuses at once. The whole list to the bound file; renumbers the
    // list 1..n.
    PendingWrite startRewrite(GameList& list);
    // The whole list to path, the bound file or the one that it was bound to before.
    PendingWrite startReplace(const GameList& list, const QString& path);
    // The records at the end of the bound file, which the list shown already ends with; the whole list
    // instead when the file's list does not end right after a whole game (a torn tail).
    PendingWrite startAppend(const GameList& list, std::span<const GameFields> records);
    PendingWrite startClear();
    // The bytes given, whole, to path, the bound file or the one that it was bound to before: what a file
    // held is put back exactly, also what follows its end mark.
    PendingWrite startRestore(const QString& path, std::string bytes);
    // How many writes of the file at path were handed to the writer so far.
    std::uint64_t writesStarted(const QString& path) const;

    bool isGuarded(const QString& path) const;

    // Whether another program changed the bound file since it was last read or written here.
    bool boundFileChangedOutside() const { return writer_.changedOutside(boundListPath_); }
    // The next write of the list goes over the other program's change.
    void writeOverOutsideChange() { writer_.takeAsItIs(boundListPath_); }
    ListWriter& writer() { return writer_; }

private:
    IoResult refuseGuarded(const QString& path) const;
    ListWrite ownWrite(ListWrite::Kind kind, const QString& path, std::string bytes);
    static std::string recordBytes(std::span<const GameFields> records);
    LoadResult refuseToLoad(const FileReading& reading, bool partly);
    LoadResult guardHiddenBytes(std::size_t hiddenBytes);

    QString programFolder_;
    QString workingListPath_;
    QString boundListPath_;
    std::set<QString> guarded_;
    std::map<QString, std::uint64_t> writesStarted_;
    ListWriter writer_;
};
