#include "LinkLabelAccessible.h"

#include "LinkLabel.h"

namespace {

QAccessibleInterface* linkLabelInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("LinkLabel"))
        return nullptr;
    return new LinkLabelAccessible(static_cast<LinkLabel*>(object));
}

} // namespace

LinkLabelAccessible::LinkLabelAccessible(LinkLabel* link)
    : QAccessibleWidget(link, QAccessible::Link)
{}

void LinkLabelAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(linkLabelInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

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
    if (actionName == pressAction() && widget()->isEnabled())
        emit static_cast<LinkLabel*>(widget())->activated();
    else
        QAccessibleWidget::doAction(actionName);
}
