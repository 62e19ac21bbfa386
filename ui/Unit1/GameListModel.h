#pragma once

#include "list/GameListObserver.h"

#include <QAbstractTableModel>

class GameList;

// The game list as the main window's table shows it: column 0 the position, columns 1 to 5 the fields.
// Texts are turned into Unicode only for the cells that are drawn. A screen reader reads a game from the
// row's first cell: its title first, then genre, difficulty, date and discs, with the position after them.
class GameListModel final : public QAbstractTableModel, private GameListObserver {
    Q_OBJECT

public:
    static constexpr int kColumnCount = 6;

    explicit GameListModel(GameList& list, QObject* parent = nullptr);
    ~GameListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // The list's own selection changed (a delete, a load, a move), so the view must follow it.
    void gameSelectionChanged();

private:
    void gamesAboutToBeInserted(std::size_t first, std::size_t last) override;
    void gamesInserted() override;
    void gamesAboutToBeRemoved(std::size_t first, std::size_t last) override;
    void gamesRemoved() override;
    void listAboutToBeReset() override;
    void listReset() override;
    void gamesChanged(std::size_t first, std::size_t last) override;
    void selectionChanged() override;

    GameList& list_;
};
