#include "Announcer.h"

#include "AccessibleFactory.h"

#include <QAccessibleWidget>

namespace {

const QString kObjectName = QStringLiteral("Announcer");

} // namespace

Announcer::Announcer(QWidget* window)
    : QWidget(window)
{
    setObjectName(kObjectName);
    hide();
    AccessibleFactory::describe("Announcer", [](QObject* object) -> QAccessibleInterface* {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    });
}

Announcer* Announcer::of(const QWidget* window)
{
    return window->findChild<Announcer*>(kObjectName, Qt::FindDirectChildrenOnly);
}

void Announcer::say(QWidget* window, const QString& text)
{
    Announcer* announcer = of(window);
    if (!announcer)
        announcer = new Announcer(window);
    announcer->setAccessibleName(text);
    // Orca reads a notification as it appears; this one is only told to appear.
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
