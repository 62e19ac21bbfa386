#include "MoveArrowAccessible.h"

#include "MoveArrow.h"

namespace {

QAccessibleInterface* moveArrowInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("MoveArrow"))
        return nullptr;
    return new MoveArrowAccessible(static_cast<MoveArrow*>(object));
}

} // namespace

MoveArrowAccessible::MoveArrowAccessible(MoveArrow* arrow)
    : QAccessibleWidget(arrow, QAccessible::Button)
{}

void MoveArrowAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(moveArrowInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

QStringList MoveArrowAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void MoveArrowAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction() && widget()->isEnabled())
        static_cast<MoveArrow*>(widget())->press();
    else
        QAccessibleWidget::doAction(actionName);
}
