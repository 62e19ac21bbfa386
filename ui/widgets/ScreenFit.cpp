#include "ScreenFit.h"

#include <QEvent>
#include <QLayout>
#include <QMargins>
#include <QObject>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ScreenFit {

namespace {

// A maximised, full-screen or minimised window is the window manager's to place; fitting it would fight the
// state it is in, and its normal frame returns with the normal state.
bool placedByWindowManager(const QWidget* window)
{
    return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
}

QMargins frameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

void fitOnce(QWidget* window, QWidget* sized, QSize designed)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QSize around = window->frameGeometry().size() - sized->size();
    const QSize room = (screen->availableGeometry().size() - around).expandedTo(QSize(0, 0));
    const QSize least = designed.boundedTo(room);
    sized->setMinimumSize(least);
    // The window's own least size follows its layout, which would otherwise learn of the change only later.
    if (QLayout* layout = window->layout())
        layout->activate();
    const QSize now = sized->size();
    const QSize fitted = now.boundedTo(room).expandedTo(least);
    if (fitted != now)
        window->resize(window->size() + fitted - now);
}

// The window manager frames a window only once it is shown, and tells its frame when it is shown or soon
// after; until then the frame is taken to be nothing.
class FrameWatch final : public QObject {
public:
    FrameWatch(QWidget* window, QWidget* sized, QSize designed)
        : QObject(window)
        , window_(window)
        , sized_(sized)
        , designed_(designed)
        , frame_(frameMargins(window))
    {
        setObjectName(kName);
        window->installEventFilter(this);
    }

    static inline const QString kName = QStringLiteral("ScreenFitFrameWatch");

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        const bool placed = type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize;
        if (watched == window_ && placed && window_->isVisible() && !placedByWindowManager(window_) &&
            frameMargins(window_) != frame_) {
            frame_ = frameMargins(window_);
            fitOnce(window_, sized_, designed_);
            keepOnScreen(window_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    QWidget* sized_;
    QSize designed_;
    QMargins frame_;
};

} // namespace

void fitToScreen(QWidget* window, QWidget* sized, QSize designed)
{
    fitOnce(window, sized, designed);
    if (!window->findChild<QObject*>(FrameWatch::kName, Qt::FindDirectChildrenOnly))
        new FrameWatch(window, sized, designed);
}

void keepOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen || placedByWindowManager(window))
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QPoint to(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())),
                    std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    if (to != frame.topLeft())
        window->move(to);
}

} // namespace ScreenFit
