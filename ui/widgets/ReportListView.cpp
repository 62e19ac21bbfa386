#include "ReportListView.h"

#include "CurrentItemFocus.h"
#include "DesignLook.h"
#include "ItemFocusDelegate.h"
#include "ReportCellDelegate.h"
#include "RowReadingAccessible.h"

#include <QAccessible>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

ReportListView::ReportListView(const QFont& font, QWidget* parent)
    : QTableView(parent)
{
    RowReadingAccessible::describe("ReportListView");
    setFont(font);
    setItemDelegate(new ReportCellDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(false);

    QPalette colours = palette();
    colours.setColor(QPalette::Base, DesignLook::kListBlue);
    colours.setColor(QPalette::Text, Qt::black);
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    setPalette(colours);
}

void ReportListView::showRow(int row)
{
    executeDelayedItemsLayout();
    scrollTo(model()->index(row, 0, rootIndex()));
}

void ReportListView::keepBottomFree(int height)
{
    bottomFree_ = height;
    // The strip beside the field reads as part of the list.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(height > 0);
    updateGeometries();
}

// The table view sets the margins of the rows' area for its headers and leaves none at the bottom.
void ReportListView::updateGeometries()
{
    QTableView::updateGeometries();
    QMargins margins = viewportMargins();
    if (margins.bottom() != bottomFree_) {
        margins.setBottom(bottomFree_);
        setViewportMargins(margins);
    }
}

// Qt's view repaints every visible cell when its window gains or loses the activation, for selection colours
// that differ between the two states. Here they differ only if a colour scheme makes them: a list of 65,535
// games would otherwise redraw its page each time a child window opens or closes over it.
bool ReportListView::viewportEvent(QEvent* event)
{
    const bool activation =
        event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate;
    if (activation && palette().isEqual(QPalette::Active, QPalette::Inactive))
        return QAbstractScrollArea::viewportEvent(event);
    return QTableView::viewportEvent(event);
}

// A pressed row comes into view at once. Qt's view would scroll to it once more half a second later, in case
// the press was the first of a double click; by then the row is long in view, and that late wake would land
// in the middle of the user's next command. Dragging past an edge still scrolls.
void ReportListView::mousePressEvent(QMouseEvent* event)
{
    setAutoScroll(false);
    QTableView::mousePressEvent(event);
    setAutoScroll(true);
}

// Home and End go to the first and the last row, wherever the focus is; the other keys move as a table
// moves, by rows since whole rows are selected.
QModelIndex ReportListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const int rows = model() ? model()->rowCount(rootIndex()) : 0;
    if (rows == 0)
        return {};
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    switch (cursorAction) {
    case MoveHome:
        return model()->index(0, column, rootIndex());
    case MoveEnd:
        return model()->index(rows - 1, column, rootIndex());
    default:
        return QTableView::moveCursor(cursorAction, modifiers);
    }
}

// With no row selected, the first Up or Down selects the row that the focus frame marks, so that the row the
// user sees marked is the one that a following command acts on.
void ReportListView::keyPressEvent(QKeyEvent* event)
{
    const bool upOrDown = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    const QModelIndex current = currentIndex();
    if (upOrDown && event->modifiers() == Qt::NoModifier && current.isValid() &&
        !selectionModel()->hasSelection()) {
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(current);
        announceCurrentRow();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

QRect ReportListView::rowRect(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    return QRect(0, rowViewportPosition(index.row()), viewport()->width(), rowHeight(index.row()));
}

void ReportListView::updateRow(const QModelIndex& index)
{
    if (index.isValid())
        viewport()->update(rowRect(index));
}

// The focus frame surrounds the current row.
void ReportListView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid())
        return;
    QPainter painter(viewport());
    ItemFocusDelegate::drawFocusFrame(painter, rowRect(current), palette(),
                                      selectionModel()->isRowSelected(current.row(), current.parent()));
}

// Tells a screen reader that the focus is on the current row, as Qt does when the current row changes.
void ReportListView::announceCurrentRow()
{
    if (QAccessible::isActive())
        CurrentItemFocus::tell(this);
}

void ReportListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (current.isValid() && current.column() != 0) {
        updateRow(previous);
        selectionModel()->setCurrentIndex(current.siblingAtColumn(0), QItemSelectionModel::NoUpdate);
        return;
    }
    QTableView::currentChanged(current, previous);
    updateRow(previous);
    updateRow(current);
}

void ReportListView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    updateRow(currentIndex());
    // Qt tells of the list taking the focus once this handler has returned; the chosen row follows it.
    if (selectionModel() && selectionModel()->isRowSelected(currentIndex().row(), rootIndex()))
        QMetaObject::invokeMethod(this, &ReportListView::announceCurrentRow, Qt::QueuedConnection);
}

// Only the focus frame changes, which surrounds the current row: Qt's view would redraw every visible row, a
// page of a long list each time a child window opens over it.
void ReportListView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    updateRow(currentIndex());
}
