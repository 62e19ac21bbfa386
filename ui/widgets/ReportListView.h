#pragma once

#include <QTableView>

// A list in report view, as the game list and the genre list show: read-only rows with column headers,
// whole-row single selection that stays visible without the focus, no row numbers, a light blue ground.
// Every row has the same height, so the view never measures tens of thousands of rows.
//
// The keyboard moves from row to row, never from cell to cell: Up and Down, Home and End, Page Up and Page
// Down choose a row, and the focus frame surrounds the whole row. Tab and Shift+Tab leave the list for the
// next control of the window.
//
// A screen reader reads the list by rows: the current cell is always the row's first, whose model gives the
// row's text for reading, and the row is told whenever the list takes the focus with a row chosen and when
// the first Down or Up chooses the row marked.
class ReportListView final : public QTableView {
    Q_OBJECT

public:
    ReportListView(const QFont& font, QWidget* parent);

    // Scrolls the row into view at once, also right after it was inserted, before the view's own delayed
    // layout has counted it.
    void showRow(int row);

    // Keeps a strip of this height free of rows at the bottom of the list's frame, for a field laid over it;
    // scrolling to a row then brings it above the strip. Zero gives the rows the whole frame again.
    void keepBottomFree(int height);

protected:
    void updateGeometries() override;
    bool viewportEvent(QEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRect rowRect(const QModelIndex& index) const;
    void updateRow(const QModelIndex& index);
    void announceCurrentRow();

    int bottomFree_ = 0;
};
