/*
 * Builds the spoken forms of a game and of a game count; each field passes through Cp1251::toShown
 * before it is tested for blankness or joined.
 */
#include "GameReading.h"

#include "list/GameList.h"
#include "text/Cp1251.h"

#include <QStringList>

QString gameForReading(const GameList& list, std::size_t index)
{
    // The title always leads, even when blank; only the later fields are dropped when empty or all
    // spaces.
    QStringList parts{Cp1251::toShown(list.field(index, Field::Title))};
    for (const Field field : {Field::Genre, Field::Difficulty, Field::Date}) {
        const QString shown = Cp1251::toShown(list.field(index, field));
        if (!shown.trimmed().isEmpty())
            parts.append(shown);
    }
    const QString discs = Cp1251::toShown(list.field(index, Field::Discs));
    if (!discs.trimmed().isEmpty())
        parts.append(QStringLiteral("CD ") + discs);
    return parts.join(QStringLiteral(", "));
}

QString gameCount(std::size_t count)
{
    // The last two digits take priority over the last one: 112 gives lastTwo 12, so "112 игр",
    // while 122 gives last 2, so "122 игры".
    const std::size_t lastTwo = count % 100;
    const std::size_t last = count % 10;
    const bool teens = lastTwo >= 11 && lastTwo <= 14;
    const QString word = !teens && last == 1                ? QStringLiteral("игра")
                         : !teens && last >= 2 && last <= 4 ? QStringLiteral("игры")
                                                            : QStringLiteral("игр");
    return QString::number(count) + QLatin1Char(' ') + word;
}
