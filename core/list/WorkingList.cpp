#include "list/WorkingList.h"

#include "list/GameList.h"

WorkingList::WorkingList(GameList& list, ListFile& listFile)
    : list_(list)
    , listFile_(listFile)
{}

IoResult WorkingList::exportList(const QString& path) const
{
    return listFile_.WriteListFile(list_, path);
}

void WorkingList::importList(const QString& path)
{
    listFile_.setWorkingListPath(path);
    primaryCommandsEnabled_ = true;
}

IoResult WorkingList::makePrimary(bool confirmed)
{
    if (!confirmed)
        return IoResult::success();
    const QString primary = listFile_.primaryListPath();
    listFile_.setWorkingListPath(primary);
    listFile_.setBoundListPath(primary);
    IoResult result = listFile_.WriteListFile(list_, primary);
    if (result.ok())
        primaryCommandsEnabled_ = false;
    return result;
}

void WorkingList::bindToPrimary()
{
    listFile_.setWorkingListPath(listFile_.primaryListPath());
    listFile_.setBoundListPath(listFile_.primaryListPath());
    primaryCommandsEnabled_ = false;
}

void WorkingList::bindToExternal(const QString& working, const QString& bound)
{
    listFile_.setWorkingListPath(working);
    listFile_.setBoundListPath(bound);
    primaryCommandsEnabled_ = true;
}

ListFile::LoadResult WorkingList::backToPrimary()
{
    listFile_.setWorkingListPath(listFile_.primaryListPath());
    ListFile::LoadResult result = listFile_.LoadListFile(list_);
    primaryCommandsEnabled_ = false;
    return result;
}
