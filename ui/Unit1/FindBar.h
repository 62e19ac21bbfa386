#pragma once

#include "search/GameSearch.h"

#include <QFrame>

class GameList;
class QAbstractItemView;
class QLabel;
class QLineEdit;

// The find field that Ctrl+F opens over the bottom edge of the game list, as a part of the list. Typing
// selects the first game whose title holds the text (or else its genre); Enter and Shift+Enter go to the next
// and the previous one, round the list; Escape closes the field and leaves the found game selected, for the
// commands that act on it. The field takes the list's colours, whatever the colour scheme.
class FindBar final : public QFrame {
    Q_OBJECT

public:
    FindBar(GameList& list, QAbstractItemView* listView);

    void openField();
    void closeField();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void findFrom(std::size_t start, GameSearch::Direction direction);
    void step(GameSearch::Direction direction);
    void place();
    void followListColours();

    GameList& list_;
    QAbstractItemView* listView_;
    QLineEdit* edit_ = nullptr;
    QLabel* status_ = nullptr;
};
