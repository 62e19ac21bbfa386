/*
 * Each command sets the working and bound paths on the shared ListFile and the enabled flag; only
 * exportList and backToPrimary touch a file, through WriteListFile and LoadListFile.
 */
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

void WorkingList::bindToPrimary()
{
    bindToPrimaryFile();
    primaryCommandsEnabled_ = false;
}

void WorkingList::bindToPrimaryFile()
{
    listFile_.setWorkingListPath(listFile_.primaryListPath());
    listFile_.setBoundListPath(listFile_.primaryListPath());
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
    // The path is set before loading so that LoadListFile reads Data.sav; the flag is cleared
    // whatever the load returned, a failure included.
    ListFile::LoadResult result = listFile_.LoadListFile(list_);
    primaryCommandsEnabled_ = false;
    return result;
}
