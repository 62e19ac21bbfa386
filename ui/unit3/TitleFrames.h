#pragma once

#include <QPixmap>

#include <vector>

// The ten frames of the about window's title: "Ludarium v" and the version in green script on black, with a
// band of lighter and darker green that moves through the letters from frame to frame and comes round again.
std::vector<QPixmap> drawTitleFrames();
