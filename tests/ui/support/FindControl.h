#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// The control of that name in a window (a menu's item, a window's tray icon). A test that names a control the
// window lacks stops there and says which, rather than failing later on a null pointer.
template <typename T> T* findControl(const QObject* window, const char* name)
{
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}
