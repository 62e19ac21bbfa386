#pragma once

#include "search/GameSearch.h"

#include <QFrame>

class GameList;
class ListDocument;
class QLabel;
class QLineEdit;
class ReportListView;

// The find field that "Найти…" (Ctrl+F) opens over the bottom edge of the game list, as a part of the list.
// Typing selects the first game whose title holds the text (or else its genre); Enter and Shift+Enter go to
// the next and the previous one, round the list; Escape closes the field and leaves the found game selected,
// for the commands that act on it. While the field is open the list keeps its rows above it, so that it never
// covers the game found. The field takes the list's colours, whatever the colour scheme.
class FindBar final : public QFrame {
    Q_OBJECT

public:
    FindBar(ListDocument& document, ReportListView* listView);

    void openField();
    void closeField();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void findFrom(std::size_t start, GameSearch::Direction direction);
    void step(GameSearch::Direction direction);
    void place();
    void followListColours();

    // Read through the list, chosen through the document.
    ListDocument& document_;
    const GameList& list_;
    ReportListView* listView_;
    QLineEdit* edit_ = nullptr;
    QLabel* status_ = nullptr;
};
