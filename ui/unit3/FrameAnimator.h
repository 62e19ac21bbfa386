#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <vector>

// A picture that shows its frames one after another, each for the same time, starting over after the last.
// It only moves on while it is on screen.
class FrameAnimator final : public QWidget {
    Q_OBJECT

public:
    FrameAnimator(std::vector<QPixmap> frames, std::chrono::milliseconds frameTime,
                  QWidget* parent = nullptr);

    int frameCount() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return current_; }
    void setCurrentFrame(int index);
    std::chrono::milliseconds frameTime() const { return timer_.intervalAsDuration(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void advance();

    std::vector<QPixmap> frames_;
    int current_ = 0;
    QTimer timer_;
};
