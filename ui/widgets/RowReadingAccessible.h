#pragma once

#include <QAccessible>

class QAbstractItemView;

// How a screen reader sees a list in report view whose rows are read whole from their first cell (the model
// gives that cell the row's text for reading): Qt's description of the table as it is, except that only the
// first cell of each row is offered as a cell of the table. Orca reads the whole row of a table as each cell
// of the row in turn, and would read the other cells, which read as blanks, as so many blank utterances.
class RowReadingAccessible final : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    // Every view of the class named is described so.
    static void describe(const char* className);

    ~RowReadingAccessible() override;

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    explicit RowReadingAccessible(QAccessibleInterface* qtTable);
    QAccessibleTableInterface* table() const;

    // Qt's own description of the view, which this one passes everything on to.
    QAccessibleInterface* qtTable_;
};
