#pragma once

#include "commands/CommandEnabling.h"
#include "document/ListDocument.h"

#include <QObject>
#include <QString>

class Dialogs;
class QAbstractItemView;
class QWidget;

// The main window's commands on the list: each asks what it must, hands the change to the list document and
// tells how it ended, keeps the commands' enabled states and tells a screen reader what the focused control
// does not show. What the document announces on its own (a write that failed in the background, another
// program's change) is told here as well. The window keeps its controls and calls these.
class ListCommands final : public QObject {
    Q_OBJECT

public:
    // window is the one the dialogs show over.
    ListCommands(QWidget& window, Dialogs& dialogs, ListDocument& document);

    const CommandEnabling& enabling() const { return enabling_; }
    // The view that shows the list: when it has the focus and its current row is the game chosen, it reads
    // that game itself, and the announcements leave it out.
    void setListView(const QAbstractItemView* view) { listView_ = view; }

    // Before a command writes the list: when another program changed its file, asks whether to read the file
    // again, write over it or cancel. True when the command may write.
    bool mayWriteList();
    // Shows the list from its file again: the sort mark goes, and a new history starts.
    void reloadList();
    // The insertion notification, with the new number of games: the first enables the game commands.
    void ListView1Insert(std::size_t count);

    void refresh();
    void undo();
    void redo();
    void removeSelected();
    // Every game, once the user agrees.
    void clear();
    void sortBy(Field key);
    void sortByColumn(int column);
    void moveSelected(ListDocument::MoveDirection direction);
    void exportList();
    void importList();
    void makePrimary();
    void backToPrimary();

signals:
    // Which commands are enabled changed; the window shows it on its controls.
    void commandStatesChanged();

private:
    void reportIfFailed(const IoResult& result);
    void answerLoad(const ListFile::LoadResult& loaded);
    void afterListChange(const IoResult& result);
    void afterRemoval(const IoResult& result);
    void tellOfOutsideChange(const QString& path);
    // What the command did, then how many games the list holds and which is chosen.
    void announceListState(const QString& done = {});
    void announceNoMove(ListDocument::MoveDirection direction);
    void announce(const QString& text);
    QString chosenTitle() const;
    // After a reload, the same game chosen again where the list still holds it.
    void chooseAgain(const std::optional<GameRecord>& game);

    QWidget& window_;
    Dialogs& dialogs_;
    ListDocument& document_;
    CommandEnabling enabling_;
    const QAbstractItemView* listView_ = nullptr;
    // Each list file dialog offers the file last chosen in it.
    QString lastExportFile_;
    QString lastImportFile_;
};
