#include "history/MadePrimary.h"

#include "io/RegularFile.h"
#include "list/GameList.h"
#include "list/ListFile.h"
#include "list/ListFormat.h"
#include "list/WorkingList.h"

std::unique_ptr<MadePrimary> MadePrimary::before(WorkingList& workingList, const ListFile& file)
{
    std::string bytes;
    const FileReading reading = readRegularFile(file.primaryListPath(), bytes);
    if (!reading.ok() && reading.status != FileReading::Status::Missing)
        return nullptr;
    return std::unique_ptr<MadePrimary>(
        new MadePrimary(workingList, file.workingListPath(), file.boundListPath(), ListFormat::parse(bytes)));
}

MadePrimary::MadePrimary(WorkingList& workingList, QString formerWorking, QString formerBound,
                         GameStore formerPrimary)
    : workingList_(workingList)
    , formerWorking_(std::move(formerWorking))
    , formerBound_(std::move(formerBound))
    , formerPrimary_(std::move(formerPrimary))
{}

void MadePrimary::applyForward(GameList&)
{
    workingList_.bindToPrimary();
}

void MadePrimary::applyBackward(GameList&)
{
    workingList_.bindToExternal(formerWorking_, formerBound_);
}

IoResult MadePrimary::writeForward(GameList& list, ListFile& file)
{
    return file.WriteListFile(list, file.primaryListPath());
}

IoResult MadePrimary::writeBackward(GameList&, ListFile& file)
{
    GameList former;
    former.replaceAll(formerPrimary_);
    return file.WriteListFile(former, file.primaryListPath());
}
