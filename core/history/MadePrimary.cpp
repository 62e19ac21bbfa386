/*
 * Captures Data.sav before it is replaced, then binds the working list to the primary file forward
 * and back to its former working and bound paths backward. The forward write replaces Data.sav
 * with the list; the backward write restores its kept bytes.
 */
#include "history/MadePrimary.h"

#include "io/FileIdentity.h"
#include "io/RegularFile.h"
#include "list/GameList.h"
#include "list/ListFile.h"
#include "list/WorkingList.h"

std::unique_ptr<MadePrimary> MadePrimary::before(WorkingList& workingList, ListFile& file)
{
    std::string bytes;
    const QString primary = file.primaryListPath();
    // Taken before the reading, so the state the write later expects is never newer than the bytes
    // kept.
    const FileIdentity read = FileIdentity::ofPath(primary);
    const FileReading reading = readRegularFile(primary, bytes);
    std::optional<std::string> former;
    // A missing Data.sav counts as readable, its former bytes being what the reading left; any
    // other failure leaves former empty, and the step cannot be taken back.
    if (reading.ok() || reading.status == FileReading::Status::Missing)
        former = std::move(bytes);
    // The user agreed to replace Data.sav as it is now; a change after this reading is still refused.
    file.writer().remember(primary, read);
    return std::unique_ptr<MadePrimary>(
        new MadePrimary(workingList, file.workingListPath(), file.boundListPath(), std::move(former)));
}

MadePrimary::MadePrimary(WorkingList& workingList, QString formerWorking, QString formerBound,
                         std::optional<std::string> formerPrimary)
    : workingList_(workingList)
    , formerWorking_(std::move(formerWorking))
    , formerBound_(std::move(formerBound))
    , formerPrimary_(std::move(formerPrimary))
{}

QString MadePrimary::name() const
{
    return QStringLiteral("замена основного списка");
}

void MadePrimary::applyForward(GameList&)
{
    workingList_.bindToPrimary();
}

void MadePrimary::applyBackward(GameList&)
{
    workingList_.bindToExternal(formerWorking_, formerBound_);
}

PendingWrite MadePrimary::writeForward(GameList& list, ListFile& file)
{
    return file.startReplace(list, file.primaryListPath());
}

PendingWrite MadePrimary::writeBackward(GameList&, ListFile& file)
{
    return file.startRestore(file.primaryListPath(), formerPrimary_.value_or(std::string()));
}
