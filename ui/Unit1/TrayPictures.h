#pragma once

#include "settings/Settings.h"

#include <QIcon>

#include <array>

// The tray icon's list of seven pictures, numbered 0 to 6: the program's emblem in seven colourings, the
// first two on a navy ground and the other five on a black ground, drawn for 16 × 16 pixels. Loaded once;
// each picture is drawn once per size.
class TrayPictures {
public:
    TrayPictures();

    const QIcon& icon(int number) const;
    QPixmap pixmap(int number) const;

private:
    std::array<QIcon, kTrayPictureCount> icons_;
};
