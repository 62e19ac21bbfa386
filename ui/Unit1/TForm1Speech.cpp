#include "TForm1.h"

#include "widgets/Announcer.h"
#include "widgets/GameReading.h"

void TForm1::announce(const QString& text)
{
    Announcer::say(this, text);
}

// After a command that changes the whole list shown: how many games it holds, and which is chosen.
void TForm1::announceListState()
{
    QString state = QStringLiteral("В списке ") + gameCount(gameList_.count());
    if (const std::optional<std::size_t> chosen = gameList_.selectedIndex())
        state += QStringLiteral(", выбрана ") + gameForReading(gameList_, *chosen);
    announce(state);
}
