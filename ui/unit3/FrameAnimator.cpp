/*
 * Shows one frame of a fixed list at a time, drawn over the whole widget; the timer calls advance,
 * which steps round through setCurrentFrame, and that schedules the repaint. The timer runs only
 * between show and hide.
 */
#include "FrameAnimator.h"

#include <QPainter>

#include <cassert>

FrameAnimator::FrameAnimator(std::vector<QPixmap> frames, std::chrono::milliseconds frameTime,
                             QWidget* parent)
    : QWidget(parent)
    , frames_(std::move(frames))
{
    assert(!frames_.empty());
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_.setInterval(frameTime);
    connect(&timer_, &QTimer::timeout, this, &FrameAnimator::advance);
}

void FrameAnimator::setCurrentFrame(int index)
{
    assert(index >= 0 && index < frameCount());
    current_ = index;
    update();
}

QSize FrameAnimator::sizeHint() const
{
    // In logical pixels: a 590 by 108 pixmap at ratio 2 hints 295 by 54.
    return frames_.front().size() / frames_.front().devicePixelRatio();
}

void FrameAnimator::advance()
{
    setCurrentFrame((current_ + 1) % frameCount());
}

void FrameAnimator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), frames_[static_cast<std::size_t>(current_)]);
}

void FrameAnimator::showEvent(QShowEvent* event)
{
    timer_.start();
    QWidget::showEvent(event);
}

void FrameAnimator::hideEvent(QHideEvent* event)
{
    timer_.stop();
    QWidget::hideEvent(event);
}
