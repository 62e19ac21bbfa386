#pragma once

#include <QWidget>

// A window that the main window opens over itself while it stays disabled. Closing it, for whatever reason,
// hides it (it keeps its state for the next showing) and enables the main window again. FormActivate runs
// each time it becomes the program's active window.
class ChildWindow : public QWidget {
    Q_OBJECT

public:
    explicit ChildWindow(QWidget* mainWindow);

    // Shows the window centred over the main window and makes it the active one.
    void showOverMainWindow();

signals:
    void closed();

protected:
    QWidget* mainWindow() const { return mainWindow_; }
    void closeEvent(QCloseEvent* event) override;
    virtual void FormActivate() {}

private:
    QWidget* mainWindow_;
};
