/*
 * Exposes a MoveArrow as an accessible button whose press action, listed first, emits the arrow's
 * pressed signal.
 */
#include "MoveArrowAccessible.h"

#include "MoveArrow.h"

MoveArrowAccessible::MoveArrowAccessible(MoveArrow* arrow)
    : QAccessibleWidget(arrow, QAccessible::Button)
{}

QStringList MoveArrowAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void MoveArrowAccessible::doAction(const QString& actionName)
{
    // A press on a disabled arrow falls through to the base class.
    if (actionName == pressAction() && widget()->isEnabled())
        static_cast<MoveArrow*>(widget())->press();
    else
        QAccessibleWidget::doAction(actionName);
}
