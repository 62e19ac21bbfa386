#pragma once

#include "commands/CommandEnabling.h"
#include "document/ListDocument.h"

#include <QObject>
#include <QString>

class Dialogs;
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
    void announceListState();

    QWidget& window_;
    Dialogs& dialogs_;
    ListDocument& document_;
    CommandEnabling enabling_;
    // Each list file dialog offers the file last chosen in it.
    QString lastExportFile_;
    QString lastImportFile_;
};
