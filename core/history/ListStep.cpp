#include "history/ListStep.h"

#include "list/GameList.h"
#include "list/ListFile.h"

IoResult ListStep::writeForward(GameList& list, ListFile& file)
{
    return writeWholeList(list, file);
}

IoResult ListStep::writeBackward(GameList& list, ListFile& file)
{
    return writeWholeList(list, file);
}

void ListStep::reordered(const std::vector<std::size_t>&, bool) {}

IoResult ListStep::writeWholeList(GameList& list, ListFile& file)
{
    IoResult result = file.WriteListFile(list, file.boundListPath());
    list.renumber();
    return result;
}
