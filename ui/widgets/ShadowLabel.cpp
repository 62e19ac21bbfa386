#include "ShadowLabel.h"

#include "AccessibleFactory.h"
#include "ItemFocusDelegate.h"
#include "ShadowLabelAccessible.h"

#include <QPainter>

ShadowLabel::ShadowLabel(const QString& text, QWidget* parent)
    : QLabel(parent)
{
    // Before the text is set: setting it tells Qt's accessibility, which then makes the label's interface.
    AccessibleFactory::describe<ShadowLabelAccessible, ShadowLabel>();
    setTextFormat(Qt::PlainText);
    setText(text);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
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

void ShadowLabel::setBuddy(QWidget* buddy)
{
    QLabel::setBuddy(buddy);
    // Qt names most controls by their label, but not lists and tables.
    if (buddy && !qobject_cast<ShadowLabel*>(buddy))
        buddy->setAccessibleName(text().trimmed());
}

QSize ShadowLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + shadowSize_ + 1, metrics.height() + shadowSize_};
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
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    if (shadowSize_ > 0) {
        painter.setPen(shadowColor_);
        const int dx = left ? -shadowSize_ : shadowSize_;
        const int dy = above ? -shadowSize_ : shadowSize_;
        painter.drawText(area.translated(dx, dy), flags, text());
    }
    painter.setPen(textColor_);
    painter.drawText(area, flags, text());
    // A figure that Tab reaches shows it has the focus, as the buttons do.
    if (hasFocus()) {
        QPalette frame = palette();
        frame.setColor(QPalette::Text, textColor_);
        ItemFocusDelegate::drawFocusFrame(painter, rect(), frame, false);
    }
}
