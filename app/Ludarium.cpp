#include "Ludarium.h"

#include "CommandLine.h"
#include "ExitDeadline.h"
#include "ProgramFiles.h"
#include "ProgramIdentity.h"
#include "ProgramWindows.h"
#include "QuitSignals.h"
#include "SingleInstanceMarker.h"
#include "Unit1/TForm1.h"
#include "io/AtomicFile.h"
#include "unit3/UrlOpener.h"
#include "widgets/ApplicationSetup.h"
#include "widgets/QtDialogs.h"

#include <QApplication>
#include <QClipboard>

#include <cstdio>

namespace {

constexpr std::chrono::milliseconds kTeardownGrace(100);

} // namespace

int Ludarium(int argc, char* argv[])
{
    describeProgram();
    const ProgramFiles files = ProgramFiles::locate();
    if (const auto exitCode = answerCommandLine(argc, argv, files))
        return *exitCode;

    // A second copy ends at once and silently; the running one is not disturbed.
    SingleInstanceMarker marker(QStringLiteral("MyProgram"));
    if (!marker.tryRegister())
        return 0;
    files.createFolder();
    // Only this copy writes here: whatever a killed writer left is cleaned up before the list is read.
    finishInterruptedWrites(files.folder);
    finishInterruptedWritesBeside(files.dataSav());
    finishInterruptedWritesBeside(files.configSav());

    QApplication application(argc, argv);
    ApplicationSetup::apply(application);
    // Taken from here on; a signal is handled by the first event loop that runs: a start-up question's, or
    // the program's own once the windows are made.
    TForm1* mainWindow = nullptr;
    QuitSignals quitSignals([&mainWindow] {
        if (mainWindow)
            mainWindow->N2Click();
        QCoreApplication::quit();
    });
    QtDialogs dialogs;
    DesktopUrlOpener urlOpener;

    // Where the list lives is told before anything that follows from it, such as settings that cannot be
    // saved.
    if (!files.notice.isEmpty()) {
        std::fputs(
            (QStringLiteral("Ludarium: ") + files.notice + QLatin1Char('\n')).toLocal8Bit().constData(),
            stderr);
        dialogs.tell(nullptr, QStringLiteral("Где хранится список"), files.notice, MessageIcon::Warning);
    }

    // The main window first, loading Data.sav; the other windows after it, hidden until it opens them; the
    // settings window last, which reads Config.sav and applies it to all the others.
    ProgramWindows windows(dialogs, urlOpener, files.folder);
    windows.createSettingsWindow();
    TForm1& Form1 = *windows.form1;
    mainWindow = &Form1;

    // A signal that came during a start-up question ends the program here, nothing written.
    if (!quitSignals.finishStartUp()) {
        Form1.show();
        QApplication::exec();
    }

    // Every change was written when it was made, the last one maybe just now; with the marker withdrawn a new
    // copy may start at once. Nothing is left to save then, and the program ends without taking its windows
    // apart, unless it holds a text the user copied: the toolkit hands that to the desktop's clipboard
    // manager as it ends, which is given a short while.
    Form1.document().waitForWrites();
    marker.withdraw();
    if (!QGuiApplication::clipboard()->ownsClipboard())
        ExitDeadline::endNow();
    ExitDeadline::arm(kTeardownGrace);
    return 0;
}
