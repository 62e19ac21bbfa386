#pragma once

#include "history/ListStep.h"

#include <memory>
#include <optional>
#include <string>

class WorkingList;

// The list shown made the primary list: Data.sav takes it and becomes the list's file. Taking it back gives
// Data.sav its former bytes, exactly, also those after an end mark, and the list its former file.
class MadePrimary final : public ListStep {
public:
    // What make primary is about to replace: the paths and the bytes of Data.sav, whose present state the
    // step's write then expects. When Data.sav exists but cannot be read whole, the step cannot be taken
    // back, since that would lose what the file holds.
    static std::unique_ptr<MadePrimary> before(WorkingList& workingList, ListFile& file);

    QString name() const override;
    void applyForward(GameList& list) override;
    void applyBackward(GameList& list) override;
    PendingWrite writeForward(GameList& list, ListFile& file) override;
    PendingWrite writeBackward(GameList& list, ListFile& file) override;
    bool canBeTakenBack() const override { return formerPrimary_.has_value(); }

private:
    MadePrimary(WorkingList& workingList, QString formerWorking, QString formerBound,
                std::optional<std::string> formerPrimary);

    WorkingList& workingList_;
    QString formerWorking_;
    QString formerBound_;
    std::optional<std::string> formerPrimary_;
};
