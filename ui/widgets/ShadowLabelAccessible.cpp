/*
 * Describes a ShadowLabel as static text. Its name is the label's accessible name when one is set,
 * otherwise its shown text, and its Labelled relations include its buddy.
 */
#include "ShadowLabelAccessible.h"

#include "ShadowLabel.h"

ShadowLabelAccessible::ShadowLabelAccessible(ShadowLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{}

ShadowLabel* ShadowLabelAccessible::label() const
{
    return static_cast<ShadowLabel*>(widget());
}

QString ShadowLabelAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name)
        return QAccessibleWidget::text(kind);
    // An accessible name set on the label takes precedence over the drawn text.
    if (!label()->accessibleName().isEmpty())
        return label()->accessibleName();
    return label()->text();
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
ShadowLabelAccessible::relations(QAccessible::Relation match) const
{
    // Qt finds the caption of a value label; the control that a caption names is told here.
    auto related = QAccessibleWidget::relations(match);
    // Added only when Labelled is asked for and a buddy is set; a buddy for which Qt gives no
    // interface adds nothing.
    if ((match & QAccessible::Labelled) && label()->buddy()) {
        if (QAccessibleInterface* buddy = QAccessible::queryAccessibleInterface(label()->buddy()))
            related.append({buddy, QAccessible::Labelled});
    }
    return related;
}
