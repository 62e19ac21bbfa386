/*
 * Presents the game list as a six-column Qt table model: column 0 shows each game's position, and
 * columns 1 to 5 show its fields converted from CP1251. The model holds a reference to the
 * document's list and reads it on every request. It stays in step only through the document's
 * signals, which it relays as Qt's paired begin/end calls for inserts, removals and resets, and as
 * dataChanged for changed or moved ranges.
 */
#include "GameListModel.h"

#include "document/ListDocument.h"
#include "list/GameList.h"
#include "text/Cp1251.h"
#include "widgets/GameReading.h"

#include <array>

namespace {

// Built once, on first use, and indexed by column; the title caption carries 20 trailing spaces.
const std::array<QString, GameListModel::kColumnCount>& columnCaptions()
{
    static const std::array<QString, GameListModel::kColumnCount> captions = {
        QStringLiteral("№"),    QStringLiteral("Игра") + QString(20, QLatin1Char(' ')),
        QStringLiteral("Жанр"), QStringLiteral("Сложность"),
        QStringLiteral("Дата"), QStringLiteral("  CD"),
    };
    return captions;
}

// Qt rows are int, so the list's std::size_t indexes are narrowed as they are.
int toRow(std::size_t index)
{
    return static_cast<int>(index);
}

} // namespace

GameListModel::GameListModel(const ListDocument& document, QObject* parent)
    : QAbstractTableModel(parent)
    , list_(document.list())
{
    // Each begin call must be matched by its end signal. Qt reads first and last as inclusive
    // rows: three games appended to a 10-game list must arrive as 10 and 12.
    connect(&document, &ListDocument::gamesAboutToBeInserted, this,
            [this](std::size_t first, std::size_t last) { beginInsertRows({}, toRow(first), toRow(last)); });
    connect(&document, &ListDocument::gamesInserted, this, [this] { endInsertRows(); });
    connect(&document, &ListDocument::gamesAboutToBeRemoved, this,
            [this](std::size_t first, std::size_t last) { beginRemoveRows({}, toRow(first), toRow(last)); });
    connect(&document, &ListDocument::gamesRemoved, this, [this] { endRemoveRows(); });
    connect(&document, &ListDocument::listAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&document, &ListDocument::listReset, this, [this] { endResetModel(); });
    // A move or a sort exchanges the games' fields; the positions stay in their rows.
    connect(&document, &ListDocument::gamesChanged, this, &GameListModel::gamesChanged);
    // Both signals go to one handler, so a move is reported as a data change over its rows, not as
    // a row move.
    connect(&document, &ListDocument::gamesMoved, this, &GameListModel::gamesChanged);
}

int GameListModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: only the invisible root has children, so any valid parent yields 0.
    return parent.isValid() ? 0 : toRow(list_.count());
}

int GameListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant GameListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    // A screen reader reads the whole row of the focused cell, which is always the first: that cell reads the
    // game, and the others, which it has read already, read as a blank, which is not read out.
    if (role == Qt::AccessibleTextRole)
        return index.column() == 0 ? gameForReading(list_, row) : QStringLiteral(" ");
    // Column 0's description gives the position, for example "№ 7".
    if (index.column() == 0 && role == Qt::AccessibleDescriptionRole)
        return QString(QStringLiteral("№ ") + QString::number(list_.position(row)));
    // Other roles return an empty QVariant, so the view keeps its defaults for alignment, font and
    // colours.
    if (role != Qt::DisplayRole)
        return {};
    if (index.column() == 0)
        return QString::number(list_.position(row));
    // Columns 1 to 5 are cast straight to Field, so the column order must match Field's numbering.
    return Cp1251::toShown(list_.field(row, static_cast<Field>(index.column())));
}

QVariant GameListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The range check keeps the array index below within bounds; vertical headers and other roles
    // get nothing.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumnCount)
        return {};
    return columnCaptions()[static_cast<std::size_t>(section)];
}

void GameListModel::gamesChanged(std::size_t first, std::size_t last)
{
    // Covers whole rows, from column 0 to 5, and names only DisplayRole as changed.
    emit dataChanged(index(toRow(first), 0), index(toRow(last), kColumnCount - 1), {Qt::DisplayRole});
}
