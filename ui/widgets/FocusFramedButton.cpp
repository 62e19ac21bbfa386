#include "FocusFramedButton.h"

#include "ItemFocusDelegate.h"

#include <QPainter>

namespace {

// Clear of the style's border and bevel, clear of the caption.
constexpr int kFrameInset = 3;

} // namespace

void FocusFramedButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    ItemFocusDelegate::drawFocusFrame(
        painter, rect().adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset), palette(), false);
}
