#pragma once

#include <QStyledItemDelegate>

class QFileSystemModel;
class QTreeView;

// The detail view of a file dialog: sizes and dates in Russian. Qt writes them in the system's language,
// which on many systems is English ("2.25 KiB", "13 Dec 2025"), whatever language the program speaks.
class FileDetailsDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Shows the details of this view, a file dialog's, in Russian, with room for a whole date.
    static void showIn(QTreeView* details);

    // The text shown for the item, or a null text where Qt's own text is Russian already.
    static QString russianText(const QFileSystemModel& files, const QModelIndex& index);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
