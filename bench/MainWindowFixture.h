#pragma once

#include "DiskFolder.h"
#include "ListFixture.h"
#include "Unit1/TForm1.h"
#include "io/AtomicFile.h"
#include "widgets/QtDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

// The main window over a list file of realistic games, shown without a screen, in a folder on the disk of the
// build tree, so that the commands that write the list wait for the disk. What a window benchmark times is
// what the user waits for: a command from its handler until the window has handled what the command left
// pending and has been drawn again.
class MainWindowFixture {
public:
    explicit MainWindowFixture(std::size_t games = kLargestList)
    {
        listBytes_ = realisticListBytes(games);
        restoreDataSav();
        window_ = std::make_unique<TForm1>(dialogs_, folder_.path());
        window_->show();
        settle();
    }

    TForm1& window() { return *window_; }

    template <typename T> T* control(const char* name) const
    {
        return window_->findChild<T*>(QLatin1String(name));
    }
    QAction* action(const char* name) const { return control<QAction>(name); }

    // Handles what is pending and draws the whole window, as the screen would show it next.
    void settle()
    {
        QApplication::processEvents();
        benchmark::DoNotOptimize(window_->grab());
    }

    // Data.sav as the fixture wrote it, whatever the commands have written since.
    void restoreDataSav()
    {
        if (!writeFileAtomically(QDir(folder_.path()).filePath(QStringLiteral("Data.sav")), listBytes_))
            std::abort();
    }

    // A left click, pressed and released in the middle of the control.
    static void click(QWidget* control)
    {
        const QPointF at(control->width() / 2.0, control->height() / 2.0);
        const QPointF global = control->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(control, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(control, &release);
    }

private:
    DiskFolder folder_;
    std::string listBytes_;
    QtDialogs dialogs_;
    std::unique_ptr<TForm1> window_;
};
