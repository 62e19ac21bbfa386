/*
 * Paints one-line text cells directly: the style draws the panel, then the text is elided once and
 * placed from the font's ascent and descent. initStyleOption clears each cell's focus flag, so
 * neither path frames a single cell. Any cell that isOneLineOfText rejects goes to
 * QStyledItemDelegate::paint with the original option.
 */
#include "ReportCellDelegate.h"

#include <QApplication>
#include <QPainter>

#include <cmath>

namespace {

// What the quick way draws: a text on one line, left-aligned and centred in height, alone in its cell.
bool isOneLineOfText(const QStyleOptionViewItem& cell)
{
    constexpr auto kMore = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration |
                           QStyleOptionViewItem::WrapText;
    // Every condition must hold; right-to-left text, other alignments, editing and embedded line
    // breaks each need layout that the quick way does not do.
    return (cell.features & kMore) == 0 && cell.direction == Qt::LeftToRight &&
           cell.displayAlignment == (Qt::AlignLeft | Qt::AlignVCenter) &&
           !cell.state.testFlag(QStyle::State_Editing) && !cell.text.contains(QChar::LineSeparator) &&
           !cell.text.contains(QLatin1Char('\n'));
}

QPalette::ColorGroup colourGroup(const QStyleOptionViewItem& cell)
{
    // Disabled takes priority over activation. Otherwise a cell in an active window uses Normal
    // colours, and one in an inactive window uses Inactive.
    if (!cell.state.testFlag(QStyle::State_Enabled))
        return QPalette::Disabled;
    return cell.state.testFlag(QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
}

} // namespace

void ReportCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus;
}

void ReportCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (!isOneLineOfText(cell)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    painter->save();
    // Clipped so the panel or a long glyph cannot spill into the next cell.
    painter->setClipRect(cell.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
    if (!cell.text.isEmpty()) {
        const QPalette::ColorRole role =
            cell.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
        painter->setPen(cell.palette.color(colourGroup(cell), role));
        painter->setFont(cell.font);
        // The text sits one pixel beyond the style's focus margin on each side: with a margin of
        // 2, it starts 3 pixels in and ends 3 before the edge.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
        // Unchanged where it fits.
        const QString shown = cell.fontMetrics.elidedText(cell.text, cell.textElideMode, textRect.width());
        const QFontMetricsF metrics(cell.font);
        // Placed as Qt's text layout places a line: as high as its ascent and descent rounded up, centred.
        const qreal lineHeight = std::ceil(metrics.ascent() + metrics.descent());
        // For example, a 20-pixel cell with ascent 12 and descent 3 gives lineHeight 15, top 2.5
        // and the baseline at 14.5.
        const qreal top = textRect.top() + (textRect.height() - lineHeight) / 2;
        painter->drawText(QPointF(textRect.left(), top + metrics.ascent()), shown);
    }
    painter->restore();
}
