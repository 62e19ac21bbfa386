#include "ShadowLabelAccessible.h"

#include "ShadowLabel.h"

namespace {

QAccessibleInterface* shadowLabelInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("ShadowLabel"))
        return nullptr;
    return new ShadowLabelAccessible(static_cast<ShadowLabel*>(object));
}

} // namespace

ShadowLabelAccessible::ShadowLabelAccessible(ShadowLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{}

void ShadowLabelAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(shadowLabelInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

ShadowLabel* ShadowLabelAccessible::label() const
{
    return static_cast<ShadowLabel*>(widget());
}

QString ShadowLabelAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name)
        return QAccessibleWidget::text(kind);
    if (!label()->accessibleName().isEmpty())
        return label()->accessibleName();
    if (const ShadowLabel* caption = label()->caption())
        return caption->text().trimmed() + QLatin1Char(' ') + label()->text();
    return label()->text();
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
ShadowLabelAccessible::relations(QAccessible::Relation match) const
{
    // Qt finds the caption of a value label; the control that a caption names is told here.
    auto related = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Labelled) && label()->buddy()) {
        if (QAccessibleInterface* buddy = QAccessible::queryAccessibleInterface(label()->buddy()))
            related.append({buddy, QAccessible::Labelled});
    }
    return related;
}
