/*
 * Presents a GenreTally as a flat two-column table of genre text and count, replacing all rows at
 * once through a model reset.
 */
#include "GenreTallyModel.h"

#include "text/Cp1251.h"

void GenreTallyModel::setTally(GenreTally tally)
{
    // The reset brackets the swap, so attached views drop their old rows and indexes before the
    // tally changes.
    beginResetModel();
    tally_ = std::move(tally);
    endResetModel();
}

int GenreTallyModel::rowCount(const QModelIndex& parent) const
{
    // Only the invisible root has rows; a valid parent is a cell, which has no children, so the
    // table stays flat.
    return parent.isValid() ? 0 : static_cast<int>(tally_.size());
}

int GenreTallyModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant GenreTallyModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const GenreCount& entry = tally_[static_cast<std::size_t>(index.row())];
    // A screen reader reads a row from its first cell: the genre and its count.
    if (index.column() == 0 && role == Qt::AccessibleTextRole)
        return QString(Cp1251::toShown(entry.genre) + QStringLiteral("; количество: ") +
                       QString::number(entry.count));
    if (role != Qt::DisplayRole)
        return {};
    if (index.column() == 0)
        return Cp1251::toShown(entry.genre);
    return QString::number(entry.count);
}

QVariant GenreTallyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    // Every section other than 0 gets the count column's title.
    return section == 0 ? QStringLiteral("Жанр") : QStringLiteral("Количество");
}
