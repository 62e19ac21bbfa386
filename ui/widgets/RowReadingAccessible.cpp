/*
 * Wraps Qt's own accessible description of an item view and passes every call on to it, except
 * that it answers as the table interface itself, so that only column 0 of each row is offered as a
 * cell. describe registers a factory for a class name. That factory asks Qt for the view's
 * description while a flag is set, so that this factory declines the nested query and Qt's own
 * description is made. The wrapper keeps that description and deletes it through Qt's registry
 * when it is itself destroyed. All table queries go through table(), which the factory has checked
 * is present.
 */
#include "RowReadingAccessible.h"

#include "AccessibleFactory.h"

#include <QAbstractItemView>

namespace {

// While Qt's own description of a view is made, the view's class is not described by this one.
bool makingQtTable = false;

} // namespace

void RowReadingAccessible::describe(const char* className)
{
    AccessibleFactory::describe(className, [](QObject* object) -> QAccessibleInterface* {
        // During the nested query below, returning null lets the query fall through to Qt's own
        // description instead of recursing into this factory.
        if (makingQtTable)
            return nullptr;
        makingQtTable = true;
        // Qt makes its description of the view and keeps it for the view; this one then takes the view's
        // place in Qt's keeping, so that every event of the view and every cell's parent reach it.
        QAccessibleInterface* qtTable = QAccessible::queryAccessibleInterface(object);
        // Cleared before returning, so the next view of this class is wrapped in turn.
        makingQtTable = false;
        // A view whose description offers no table interface is not wrapped, because every table
        // method here goes through that interface.
        return qtTable && qtTable->tableInterface() ? new RowReadingAccessible(qtTable) : nullptr;
    });
}

RowReadingAccessible::RowReadingAccessible(QAccessibleInterface* qtTable)
    : qtTable_(qtTable)
{}

RowReadingAccessible::~RowReadingAccessible()
{
    // The wrapped description is deleted by its id through Qt's registry rather than directly, so
    // that Qt's cache drops it as well.
    if (const QAccessible::Id id = QAccessible::uniqueId(qtTable_))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleTableInterface* RowReadingAccessible::table() const
{
    return qtTable_->tableInterface();
}

bool RowReadingAccessible::isValid() const
{
    return qtTable_->isValid();
}

QObject* RowReadingAccessible::object() const
{
    return qtTable_->object();
}

QWindow* RowReadingAccessible::window() const
{
    return qtTable_->window();
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
RowReadingAccessible::relations(QAccessible::Relation match) const
{
    return qtTable_->relations(match);
}

QAccessibleInterface* RowReadingAccessible::focusChild() const
{
    return qtTable_->focusChild();
}

QAccessibleInterface* RowReadingAccessible::childAt(int x, int y) const
{
    return qtTable_->childAt(x, y);
}

QAccessibleInterface* RowReadingAccessible::parent() const
{
    return qtTable_->parent();
}

QAccessibleInterface* RowReadingAccessible::child(int index) const
{
    return qtTable_->child(index);
}

int RowReadingAccessible::childCount() const
{
    return qtTable_->childCount();
}

int RowReadingAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return qtTable_->indexOfChild(child);
}

QString RowReadingAccessible::text(QAccessible::Text kind) const
{
    return qtTable_->text(kind);
}

void RowReadingAccessible::setText(QAccessible::Text kind, const QString& text)
{
    qtTable_->setText(kind, text);
}

QRect RowReadingAccessible::rect() const
{
    return qtTable_->rect();
}

QAccessible::Role RowReadingAccessible::role() const
{
    return qtTable_->role();
}

QAccessible::State RowReadingAccessible::state() const
{
    return qtTable_->state();
}

void* RowReadingAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only the table interface is answered by this object, so cell queries meet the first-column
    // filter. Every other interface type is answered by Qt's description.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return qtTable_->interface_cast(type);
}

QAccessibleInterface* RowReadingAccessible::caption() const
{
    return table()->caption();
}

QAccessibleInterface* RowReadingAccessible::summary() const
{
    return table()->summary();
}

// The row's first cell reads the whole row; the others are no cells of their own.
QAccessibleInterface* RowReadingAccessible::cellAt(int row, int column) const
{
    // For example, cellAt(5, 2) gives null, while cellAt(5, 0) gives Qt's cell for row 5, whose
    // text reads the whole row.
    return column == 0 ? table()->cellAt(row, column) : nullptr;
}

int RowReadingAccessible::selectedCellCount() const
{
    // Counted from selectedCells, so that the count agrees with the one-cell-per-row list.
    return static_cast<int>(selectedCells().size());
}

QList<QAccessibleInterface*> RowReadingAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    // Built from the selected rows, with one cell per row: with rows 3 and 7 selected in a
    // four-column table, the list holds two cells, the first of each row.
    for (const int row : table()->selectedRows())
        if (QAccessibleInterface* cell = cellAt(row, 0))
            cells.append(cell);
    return cells;
}

QString RowReadingAccessible::columnDescription(int column) const
{
    return table()->columnDescription(column);
}

QString RowReadingAccessible::rowDescription(int row) const
{
    return table()->rowDescription(row);
}

int RowReadingAccessible::selectedColumnCount() const
{
    return table()->selectedColumnCount();
}

int RowReadingAccessible::selectedRowCount() const
{
    return table()->selectedRowCount();
}

int RowReadingAccessible::columnCount() const
{
    // Every column is still counted, although only column 0 yields cells.
    return table()->columnCount();
}

int RowReadingAccessible::rowCount() const
{
    return table()->rowCount();
}

QList<int> RowReadingAccessible::selectedColumns() const
{
    return table()->selectedColumns();
}

QList<int> RowReadingAccessible::selectedRows() const
{
    return table()->selectedRows();
}

bool RowReadingAccessible::isColumnSelected(int column) const
{
    return table()->isColumnSelected(column);
}

bool RowReadingAccessible::isRowSelected(int row) const
{
    return table()->isRowSelected(row);
}

bool RowReadingAccessible::selectRow(int row)
{
    return table()->selectRow(row);
}

bool RowReadingAccessible::selectColumn(int column)
{
    return table()->selectColumn(column);
}

bool RowReadingAccessible::unselectRow(int row)
{
    return table()->unselectRow(row);
}

bool RowReadingAccessible::unselectColumn(int column)
{
    return table()->unselectColumn(column);
}

void RowReadingAccessible::modelChange(QAccessibleTableModelChangeEvent* event)
{
    // Model changes are handled by Qt's description, which keeps its cell cache in step.
    table()->modelChange(event);
}
