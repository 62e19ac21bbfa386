#include "Announcer.h"

#include "AccessibleFactory.h"

#include <QAccessibleWidget>
#include <QApplication>

namespace {

const QString kObjectName = QStringLiteral("Announcer");

// A notification of the program as a whole rather than a part of its window: Orca reads a notification inside
// a dialog after the dialog with every label that it shows, the message line with the same text among them.
class AnnouncerAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QWidget* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
};

} // namespace

Announcer::Announcer(QWidget* window)
    : QWidget(window)
{
    setObjectName(kObjectName);
    hide();
    AccessibleFactory::describe("Announcer", [](QObject* object) -> QAccessibleInterface* {
        return new AnnouncerAccessible(static_cast<QWidget*>(object));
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
