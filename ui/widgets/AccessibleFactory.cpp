/*
 * Keeps a table from class name to maker; one factory, installed with Qt on the first describe,
 * looks up each object's class name there and returns null for names not in it.
 */
#include "AccessibleFactory.h"

#include <QHash>

namespace {

QHash<QString, AccessibleFactory::Make>& makers()
{
    static QHash<QString, AccessibleFactory::Make> byClassName;
    return byClassName;
}

QAccessibleInterface* describeObject(const QString& className, QObject* object)
{
    const AccessibleFactory::Make make = makers().value(className);
    return make ? make(object) : nullptr;
}

} // namespace

void AccessibleFactory::describe(const char* className, Make make)
{
    static const bool installed = [] {
        QAccessible::installFactory(describeObject);
        return true;
    }();
    Q_UNUSED(installed);
    makers().insert(QString::fromLatin1(className), make);
}
