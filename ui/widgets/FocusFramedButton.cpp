/*
 * Paints the button as Qt does, then adds a dotted frame inset from its edge while it has the
 * focus; the static half also frames buttons that other code paints.
 */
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
    drawFocusFrame(painter, *this);
}

void FocusFramedButton::drawFocusFrame(QPainter& painter, const QAbstractButton& button)
{
    QPalette caption = button.palette();
    // The shared frame draws in the palette's Text colour, so the caption's colour is put there
    // first.
    caption.setColor(QPalette::Text, caption.color(QPalette::ButtonText));
    ItemFocusDelegate::drawFocusFrame(
        painter, button.rect().adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset), caption,
        false);
}
