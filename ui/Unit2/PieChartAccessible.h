#pragma once

#include <QAccessibleWidget>

class PieChart;

// The genre pie as a screen reader sees it: a chart whose description reads every slice as its mark shows it,
// label and share, in the order drawn. Qt would see only an empty widget, since the chart draws itself.
class PieChartAccessible final : public QAccessibleWidget {
public:
    explicit PieChartAccessible(PieChart* chart);

    // Tells a screen reader that the chart's slices changed.
    static void announceSlices(PieChart* chart);

    QString text(QAccessible::Text kind) const override;
};
