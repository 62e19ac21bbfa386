#include "ProgramIdentity.h"

#include <QCoreApplication>
#include <QGuiApplication>

void describeProgram()
{
    // Fixed here rather than taken from the executable's file name, so that a renamed copy keeps its folder.
    QCoreApplication::setApplicationName(QStringLiteral("Ludarium"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUDARIUM_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(LUDARIUM_APP_ID));
}
