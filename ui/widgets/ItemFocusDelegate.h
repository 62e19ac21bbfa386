#pragma once

#include <QStyledItemDelegate>

// Draws the keyboard focus of a list's current item as a dotted frame in the item's text colour, plain on
// the list's ground and on the selection alike, where the style would draw a faint frame in the selection's
// own colour, or none until Tab has been pressed.
class ItemFocusDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The frame itself, for views that frame a whole row of cells.
    static void drawFocusFrame(QPainter& painter, const QRect& rect, const QPalette& palette, bool selected);
};
