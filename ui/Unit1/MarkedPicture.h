#pragma once

#include <QIcon>

// A menu item's picture with a check mark drawn over its lower right corner. A style that shows a checked
// item's picture in place of its check mark frames the picture at most, a mark that is hard to see; the tick
// shows the mark in every style.
namespace MarkedPicture {

QIcon withTick(const QIcon& picture);

} // namespace MarkedPicture
