/*
 * Gives a LinkLabel the Link role; its press action emits the label's activated signal, as a click
 * does, and its name falls back to the label's text.
 */
#include "LinkLabelAccessible.h"

#include "LinkLabel.h"

LinkLabelAccessible::LinkLabelAccessible(LinkLabel* link)
    : QAccessibleWidget(link, QAccessible::Link)
{}

QString LinkLabelAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
        return static_cast<const LinkLabel*>(widget())->text();
    return QAccessibleWidget::text(kind);
}

QStringList LinkLabelAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void LinkLabelAccessible::doAction(const QString& actionName)
{
    // On a disabled link the press goes to the base class instead of emitting activated.
    if (actionName == pressAction() && widget()->isEnabled())
        emit static_cast<LinkLabel*>(widget())->activated();
    else
        QAccessibleWidget::doAction(actionName);
}
