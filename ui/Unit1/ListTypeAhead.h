#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class GameList;
class ListDocument;
class QAbstractItemView;

// Letters typed in the game list jump to the next game whose title begins with them, whatever the case of
// its letters. Keys typed in quick succession make one prefix; the same letter again goes on to the next
// title that begins with it.
class ListTypeAhead final : public QObject {
    Q_OBJECT

public:
    ListTypeAhead(ListDocument& document, QAbstractItemView* listView);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void type(const QString& text);

    // Read through the list, chosen through the document.
    ListDocument& document_;
    const GameList& list_;
    QString typed_;
    QElapsedTimer sinceLastKey_;
};
