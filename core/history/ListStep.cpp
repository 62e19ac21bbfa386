/*
 * Default writes rewrite the whole list in both directions; quoted cuts a title to 60 bytes and
 * shows it, decoded from Cp1251, in guillemets.
 */
#include "history/ListStep.h"

#include "list/ListFile.h"
#include "text/Cp1251.h"

PendingWrite ListStep::writeForward(GameList& list, ListFile& file)
{
    return file.startRewrite(list);
}

PendingWrite ListStep::writeBackward(GameList& list, ListFile& file)
{
    return file.startRewrite(list);
}

QString ListStep::quoted(std::string_view title)
{
    return QStringLiteral("«%1»").arg(Cp1251::toShown(title.substr(0, 60)));
}
