#pragma once

#include "FileBytes.h"
#include "Unit1/TForm1.h"

#include <QCoreApplication>
#include <QEvent>

// The main window writes its list on a thread of its own. A test waits until every write is on the disk and
// the window has heard how each ended (a failure is told through a queued call).
inline void settleListWrites(TForm1& window)
{
    window.listFile().writer().waitUntilWritten();
    QCoreApplication::sendPostedEvents(&window, QEvent::MetaCall);
}

// The bytes of a list file once the window's writes are done.
inline QByteArray writtenListBytes(TForm1& window, const QString& path)
{
    settleListWrites(window);
    return readFileBytes(path);
}
