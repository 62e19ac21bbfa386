#pragma once

#include <QIdentityProxyModel>

class QFileSystemModel;

// The files of a file dialog with their sizes and dates in Russian. Qt writes them in the system's language,
// which on many systems is English ("2.25 KiB", "13 Dec 2025"), whatever language the program speaks.
class RussianFileDetails final : public QIdentityProxyModel {
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The text shown for the item, or a null text where Qt's own text is Russian already.
    static QString russianText(const QFileSystemModel& files, const QModelIndex& index);
};
