#pragma once

#include "FileBytes.h"
#include "Unit1/TForm1.h"

// The main window writes its list on a thread of its own. A test waits until every write is on the disk and
// the window has heard how each ended.
inline void settleListWrites(TForm1& window)
{
    window.document().waitForWrites();
}

// The bytes of a list file once the window's writes are done.
inline QByteArray writtenListBytes(TForm1& window, const QString& path)
{
    settleListWrites(window);
    return readFileBytes(path);
}
