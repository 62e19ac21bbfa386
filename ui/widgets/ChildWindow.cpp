#include "ChildWindow.h"

#include "AccessibleFactory.h"
#include "CloseOnlyTitleBar.h"
#include "FieldAccessible.h"
#include "FormActivation.h"
#include "ScreenFit.h"
#include "WindowInput.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>

ChildWindow::ChildWindow(QWidget* mainWindow)
    : QWidget(nullptr, CloseOnlyTitleBar::kWindowFlags)
    , mainWindow_(mainWindow)
{
    // Not a Qt child of the main window: its own input must not depend on the main window's.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Only closing the main window ends the program, whatever child windows are open then.
    setAttribute(Qt::WA_QuitOnClose, false);
    FormActivation::track(this, [this] { FormActivate(); });
    // A screen reader takes every child window for a dialog, named by its caption; Qt would call a plain
    // window widget a filler.
    AccessibleFactory::describe("ChildWindow", [](QObject* object) -> QAccessibleInterface* {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    });
    // The text fields of every window read their whole text.
    FieldAccessible::describe();
}

void ChildWindow::openOverMainWindow()
{
    if (mainWindow_) {
        WindowInput::refuse(mainWindow_, this);
        // Centred on the main window's client area: its frame, as the window system reports it right after
        // the start, can still be an empty rectangle at its corner.
        move(mainWindow_->geometry().center() - rect().center());
        ScreenFit::keepOnScreen(this);
        // Kept above the main window by the window manager, as a dialog of it.
        if (QWindow* mainHandle = mainWindow_->windowHandle()) {
            winId();
            windowHandle()->setTransientParent(mainHandle);
        }
    }
    show();
    raise();
    activateWindow();
}

void ChildWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        // The platform window exists now and is not mapped yet: the window manager reads its kind when it
        // maps it.
        CloseOnlyTitleBar::describeToWindowManager(this);
        // The control with the keyboard focus shows it from the start, not only once Tab has been pressed.
        setAttribute(Qt::WA_KeyboardFocusChange);
    }
    QWidget::showEvent(event);
}

void ChildWindow::closeEvent(QCloseEvent* event)
{
    // Hidden rather than closed: Qt destroys the platform window of a closed window, and every showing would
    // have to make it anew.
    event->ignore();
    hide();
    if (mainWindow_)
        WindowInput::restore(mainWindow_);
    emit closed();
}

void ChildWindow::keyPressEvent(QKeyEvent* event)
{
    if (closesOnEscape_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
