#pragma once

#include <QWidget>

// A window that the main window opens over itself. While it is open the main window refuses input (it keeps
// its look); closing the child, for whatever reason, hides it (it keeps its state for the next showing) and
// lets the main window take input again. Its title bar holds only a close button. FormActivate runs each time
// it becomes the program's active window.
class ChildWindow : public QWidget {
    Q_OBJECT

public:
    explicit ChildWindow(QWidget* mainWindow);

    // The main window refuses input; this window shows centred over it and becomes the active one.
    void openOverMainWindow();

signals:
    void closed();

protected:
    QWidget* mainWindow() const { return mainWindow_; }
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    virtual void FormActivate() {}
    // Escape closes the window, as the title bar's close button does; the entry dialogs leave it alone.
    void closeOnEscape() { closesOnEscape_ = true; }

private:
    QWidget* mainWindow_;
    bool closesOnEscape_ = false;
};
