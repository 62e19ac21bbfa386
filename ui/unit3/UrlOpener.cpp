#include "UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopUrlOpener::open(const QUrl& url)
{
    // A desktop without a handler for the address leaves things as they were; there is nothing to tell.
    QDesktopServices::openUrl(url);
}
