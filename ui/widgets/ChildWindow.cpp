#include "ChildWindow.h"

#include <QCloseEvent>

ChildWindow::ChildWindow(QWidget* mainWindow)
    : QWidget(nullptr, Qt::Dialog)
    , mainWindow_(mainWindow) {
    // Not a Qt child of the main window: disabling the main window must not disable this one.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void ChildWindow::showOverMainWindow() {
    if (mainWindow_) {
        const QRect frame = mainWindow_->frameGeometry();
        move(frame.center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}

void ChildWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (mainWindow_)
        mainWindow_->setEnabled(true);
    emit closed();
}
