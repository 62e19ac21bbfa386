/*
 * Paints an item with the style's own focus removed, then adds the dotted frame, which other views
 * and buttons reuse through the static drawer.
 */
#include "ItemFocusDelegate.h"

#include <QPainter>

void ItemFocusDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    // Cleared so the style draws no focus frame of its own under ours.
    item.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, item, index);
    if (!option.state.testFlag(QStyle::State_HasFocus))
        return;
    drawFocusFrame(*painter, option.rect, option.palette, option.state.testFlag(QStyle::State_Selected));
}

void ItemFocusDelegate::drawFocusFrame(QPainter& painter, const QRect& rect, const QPalette& palette,
                                       bool selected)
{
    painter.save();
    painter.setPen(
        QPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps a one-pixel pen inside the rect: a rect 100 wide from x 0 gets
    // its lines at 0.5 and 99.5.
    painter.drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}
