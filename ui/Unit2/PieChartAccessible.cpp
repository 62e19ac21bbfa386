/*
 * Gives the genre pie a screen-reader description: text joins each slice's mark text with "; " in
 * slice order, and announceSlices sends a description change only while accessibility is active.
 */
#include "PieChartAccessible.h"

#include "PieChart.h"

PieChartAccessible::PieChartAccessible(PieChart* chart)
    : QAccessibleWidget(chart, QAccessible::Chart)
{}

void PieChartAccessible::announceSlices(PieChart* chart)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(chart, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

QString PieChartAccessible::text(QAccessible::Text kind) const
{
    const auto* chart = static_cast<const PieChart*>(widget());
    // Only the description is the chart's own; every other text kind comes from the plain widget.
    if (kind != QAccessible::Description)
        return QAccessibleWidget::text(kind);
    QStringList marks;
    for (const PieSlice& slice : chart->slices())
        marks.append(PieChart::markText(slice));
    return marks.join(QStringLiteral("; "));
}
