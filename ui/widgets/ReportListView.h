#pragma once

#include <QTableView>

// A list in report view, as the game list and the genre list show: read-only rows with column headers,
// whole-row single selection that stays visible without the focus, no row numbers, a light blue ground.
// Every row has the same height, so the view never measures tens of thousands of rows.
class ReportListView final : public QTableView {
    Q_OBJECT

public:
    ReportListView(const QFont& font, QWidget* parent);
};
