#include "TForm1.h"

#include "list/SameTitle.h"
#include "text/Cp1251.h"
#include "widgets/Announcements.h"
#include "widgets/Announcer.h"
#include "widgets/GameReading.h"

#include <QTableView>

void TForm1::announce(const QString& text)
{
    Announcer::say(this, text);
}

// After a command that changes the whole list shown: what the command did, how many games the list holds, and
// which is chosen. The list with the focus reads its chosen game itself, when its current row follows it.
void TForm1::announceListState(const QString& done)
{
    QString state = QStringLiteral("В списке ") + gameCount(gameList_.count());
    const std::optional<std::size_t> chosen = gameList_.selectedIndex();
    const bool listReadsIt =
        chosen && ListView1->hasFocus() && ListView1->currentIndex().row() == static_cast<int>(*chosen);
    if (chosen && !listReadsIt)
        state += QStringLiteral(", выбрана ") + gameForReading(gameList_, *chosen);
    announce(done.isEmpty() ? state : done + QStringLiteral(". ") + state);
}

void TForm1::announceNoMove(ListDocument::MoveDirection direction)
{
    if (!gameList_.selectedIndex()) {
        announce(Announcements::nothingChosen());
        return;
    }
    const QString title = chosenTitle();
    announce(direction == ListDocument::MoveDirection::Up ? Announcements::cannotMoveUp(title)
                                                          : Announcements::cannotMoveDown(title));
}

QString TForm1::chosenTitle() const
{
    const std::optional<std::size_t> chosen = gameList_.selectedIndex();
    return chosen ? Cp1251::toShown(gameList_.field(*chosen, Field::Title)) : QString();
}

std::optional<GameRecord> TForm1::chosenGame() const
{
    const std::optional<std::size_t> chosen = gameList_.selectedIndex();
    return chosen ? std::optional<GameRecord>(gameList_.game(*chosen)) : std::nullopt;
}

// The same five fields first; else the game of the same title, edited by another program meanwhile.
void TForm1::chooseAgain(const std::optional<GameRecord>& game)
{
    if (!game)
        return;
    std::optional<std::size_t> sameTitle;
    for (std::size_t index = 0; index < gameList_.count(); ++index) {
        if (gameList_.game(index).fields == game->fields) {
            gameList_.select(index);
            return;
        }
        if (!sameTitle && SameTitle(gameList_.field(index, Field::Title), game->field(Field::Title)))
            sameTitle = index;
    }
    if (sameTitle)
        gameList_.select(sameTitle);
}
