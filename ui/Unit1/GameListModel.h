#pragma once

#include <QAbstractTableModel>

class GameList;
class ListDocument;

// The game list as the main window's table shows it: column 0 the position, columns 1 to 5 the fields.
// Texts are turned into Unicode only for the cells that are drawn. A screen reader reads a game from the
// row's first cell: its title first, then genre, difficulty, date and discs, with the position after them.
// It follows the list document's announcements.
class GameListModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kColumnCount = 6;

    explicit GameListModel(const ListDocument& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void gamesChanged(std::size_t first, std::size_t last);

    const GameList& list_;
};
