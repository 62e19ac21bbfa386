#pragma once

#include "list/GameRecord.h"
#include "list/PendingWrite.h"

#include <QString>

#include <optional>
#include <string_view>

class GameList;
class ListFile;

// One change of the list that is done, taken back (undone) and made again (redone) by the same two pairs of
// functions: the list as it is after the change (forward) and before it (backward), and how the list's file
// takes each. Doing a step is its first forward run; the list document checks the file, applies, writes and
// records, and puts the list back exactly when the write fails.
class ListStep {
public:
    virtual ~ListStep() = default;

    // What the step does, as the undo and redo items name it: "удаление «Quake»".
    virtual QString name() const = 0;

    virtual void applyForward(GameList& list) = 0;
    virtual void applyBackward(GameList& list) = 0;
    // Most steps write the whole list to the list's file.
    virtual PendingWrite writeForward(GameList& list, ListFile& file);
    virtual PendingWrite writeBackward(GameList& list, ListFile& file);
    // Whether the step can be taken back once done; one that cannot ends the history before it.
    virtual bool canBeTakenBack() const { return true; }
    // A step that leaves every game as it was is still written, as its command writes, but is no step to
    // take back.
    virtual bool changesGames() const { return true; }
    // The field that a sort ordered the games by; nothing for every other step.
    virtual std::optional<Field> sortKey() const { return std::nullopt; }

protected:
    // A game's title as a step's name quotes it.
    static QString quoted(std::string_view title);
};
