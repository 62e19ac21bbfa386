#include "Ludarium.h"

#include "SingleInstanceMarker.h"
#include "Unit1/TForm1.h"
#include "widgets/QtDialogs.h"

#include <QApplication>

int Ludarium(int argc, char* argv[]) {
    // A second copy ends at once and silently; the running one is not disturbed.
    SingleInstanceMarker marker(QStringLiteral("MyProgram"));
    if (!marker.tryRegister())
        return 0;

    QApplication application(argc, argv);
    QtDialogs dialogs;
    TForm1 Form1(dialogs, QCoreApplication::applicationDirPath());
    Form1.show();
    QApplication::exec();

    marker.withdraw();
    return 0;
}
