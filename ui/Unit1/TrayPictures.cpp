#include "TrayPictures.h"

#include "settings/Settings.h"

#include <QPixmap>

#include <cassert>

namespace TrayPictures {

QIcon icon(int number)
{
    assert(number >= 0 && number < kTrayPictureCount);
    return QIcon(QStringLiteral(":/tray/tray%1.svg").arg(number));
}

QPixmap pixmap(int number)
{
    return icon(number).pixmap(16, 16);
}

} // namespace TrayPictures
