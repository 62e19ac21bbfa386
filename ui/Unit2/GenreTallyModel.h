#pragma once

#include "statistics/Statistics.h"

#include <QAbstractTableModel>

// The genre list of the statistics window: one row per genre, its text and its number of games.
class GenreTallyModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kColumnCount = 2;

    using QAbstractTableModel::QAbstractTableModel;

    void setTally(GenreTally tally);
    void clear() { setTally({}); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    GenreTally tally_;
};
