#pragma once

#include <QStyledItemDelegate>

// Draws a cell of a report list as Qt's own delegate draws it, pixel for pixel: the ground and the selection
// by the style, then the text on one line, cut short with an ellipsis where it does not fit. The standard
// delegate lays each cell's text out three times to do that, for a text that is always one line here; a
// maximised list repaints some three hundred cells on every command. A cell with anything more (a picture,
// a tick box, a text of several lines) is left to the standard delegate.
//
// The focus frame belongs to the row, which the view draws around it, not to each cell.
class ReportCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
