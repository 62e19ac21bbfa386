#include "ShadowLabel.h"

#include <QPainter>

ShadowLabel::ShadowLabel(const QString& text, QWidget* parent)
    : QWidget(parent)
    , text_(text)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void ShadowLabel::setText(const QString& text)
{
    if (text_ == text)
        return;
    text_ = text;
    updateGeometry();
    update();
}

void ShadowLabel::setTextColor(const QColor& color)
{
    textColor_ = color;
    update();
}

void ShadowLabel::setShadowColor(const QColor& color)
{
    shadowColor_ = color;
    update();
}

void ShadowLabel::setShadowSize(int pixels)
{
    shadowSize_ = pixels;
    updateGeometry();
    update();
}

void ShadowLabel::setShadowCorner(ShadowCorner corner)
{
    shadowCorner_ = corner;
    update();
}

void ShadowLabel::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void ShadowLabel::setWordWrap(bool on)
{
    wordWrap_ = on;
    update();
}

QSize ShadowLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text_) + shadowSize_ + 1, metrics.height() + shadowSize_};
}

void ShadowLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    const bool left = shadowCorner_ == ShadowCorner::BelowLeft || shadowCorner_ == ShadowCorner::AboveLeft;
    const bool above = shadowCorner_ == ShadowCorner::AboveLeft || shadowCorner_ == ShadowCorner::AboveRight;
    // The text leaves room for its shadow on the shadow's side.
    const QPoint textAt(left ? shadowSize_ : 0, above ? shadowSize_ : 0);
    const QRect area = rect().adjusted(0, 0, -shadowSize_, -shadowSize_).translated(textAt);
    const int flags = static_cast<int>(alignment_) | (wordWrap_ ? Qt::TextWordWrap : 0);
    if (shadowSize_ > 0) {
        painter.setPen(shadowColor_);
        const int dx = left ? -shadowSize_ : shadowSize_;
        const int dy = above ? -shadowSize_ : shadowSize_;
        painter.drawText(area.translated(dx, dy), flags, text_);
    }
    painter.setPen(textColor_);
    painter.drawText(area, flags, text_);
}
