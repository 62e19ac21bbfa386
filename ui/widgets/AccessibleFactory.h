#pragma once

#include <QAccessible>

// How a screen reader sees our own widgets: each class names the interface that describes it, and one factory
// hands it to Qt's accessibility for every object of that class.
namespace AccessibleFactory {

using Make = QAccessibleInterface* (*)(QObject* object);

// Every object of the class named is described by what make returns; telling it again changes nothing.
void describe(const char* className, Make make);

// The interface takes the widget of its class in its constructor.
template <class Interface, class Widget> void describe()
{
    describe(Widget::staticMetaObject.className(), [](QObject* object) -> QAccessibleInterface* {
        return new Interface(static_cast<Widget*>(object));
    });
}

} // namespace AccessibleFactory
