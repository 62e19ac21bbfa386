#pragma once

#include <QIcon>

// The tray icon's seven pictures, numbered 0 to 6: the program's emblem in seven colourings, the first two on
// a navy ground and the other five on a black ground, drawn for 16 × 16 pixels.
namespace TrayPictures {

QIcon icon(int number);
QPixmap pixmap(int number);

} // namespace TrayPictures
