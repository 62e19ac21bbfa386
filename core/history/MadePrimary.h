#pragma once

#include "history/ListStep.h"
#include "list/GameStore.h"

#include <QString>

#include <memory>

class WorkingList;

// The list shown made the primary list: Data.sav took it and became the list's file. Taking it back gives
// Data.sav its former games and the list its former file.
class MadePrimary final : public ListStep {
public:
    // What make primary is about to replace: the paths and the games of Data.sav. Nothing when Data.sav
    // exists but cannot be read whole, since taking the step back would then lose what it holds.
    static std::unique_ptr<MadePrimary> before(WorkingList& workingList, const ListFile& file);

    void applyForward(GameList& list) override;
    void applyBackward(GameList& list) override;
    IoResult writeForward(GameList& list, ListFile& file) override;
    IoResult writeBackward(GameList& list, ListFile& file) override;

private:
    MadePrimary(WorkingList& workingList, QString formerWorking, QString formerBound,
                GameStore formerPrimary);

    WorkingList& workingList_;
    QString formerWorking_;
    QString formerBound_;
    GameStore formerPrimary_;
};
