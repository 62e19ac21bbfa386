/*
 * Loads each tray picture from resources once, at construction, and hands it out by number as an
 * icon or a 16 × 16 pixmap.
 */
#include "TrayPictures.h"

#include <QPixmap>

#include <cassert>

TrayPictures::TrayPictures()
{
    for (std::size_t number = 0; number < icons_.size(); ++number)
        icons_[number] = QIcon(QStringLiteral(":/tray/tray%1.svg").arg(number));
}

const QIcon& TrayPictures::icon(int number) const
{
    assert(number >= 0 && number < kTrayPictureCount);
    return icons_[static_cast<std::size_t>(number)];
}

QPixmap TrayPictures::pixmap(int number) const
{
    return icon(number).pixmap(16, 16);
}
