#include "ChildWindow.h"

#include "FormActivation.h"

#include <QCloseEvent>
#include <QWindow>

ChildWindow::ChildWindow(QWidget* mainWindow)
    : QWidget(nullptr, Qt::Dialog)
    , mainWindow_(mainWindow)
{
    // Not a Qt child of the main window: disabling the main window must not disable this one.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Only closing the main window ends the program, whatever child windows are open then.
    setAttribute(Qt::WA_QuitOnClose, false);
    FormActivation::track(this, [this] { FormActivate(); });
}

void ChildWindow::showOverMainWindow()
{
    if (mainWindow_) {
        const QRect frame = mainWindow_->frameGeometry();
        move(frame.center() - rect().center());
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

void ChildWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (mainWindow_)
        mainWindow_->setEnabled(true);
    emit closed();
}
