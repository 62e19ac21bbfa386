#include "PieChartAccessible.h"

#include "PieChart.h"

namespace {

QAccessibleInterface* pieChartInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("PieChart"))
        return nullptr;
    return new PieChartAccessible(static_cast<PieChart*>(object));
}

} // namespace

PieChartAccessible::PieChartAccessible(PieChart* chart)
    : QAccessibleWidget(chart, QAccessible::Chart)
{}

void PieChartAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(pieChartInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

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
    if (kind != QAccessible::Description)
        return QAccessibleWidget::text(kind);
    QStringList marks;
    for (const PieSlice& slice : chart->slices())
        marks.append(PieChart::markText(slice));
    return marks.join(QStringLiteral("; "));
}
