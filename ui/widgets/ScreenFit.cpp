#include "ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QObject>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <optional>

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

// The least size of the area sized that leaves the window with its frame within the screen's available area.
std::optional<QSize> setLeastSize(QWidget* window, QWidget* sized, QSize designed)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return std::nullopt;
    const QSize around = window->frameGeometry().size() - sized->size();
    const QSize room = (screen->availableGeometry().size() - around).expandedTo(QSize(0, 0));
    const QSize least = designed.boundedTo(room);
    sized->setMinimumSize(least);
    // The window's own least size follows its layout, which would otherwise learn of the change only later.
    if (QLayout* layout = window->layout())
        layout->activate();
    return room;
}

void fitOnce(QWidget* window, QWidget* sized, QSize designed)
{
    const std::optional<QSize> fits = setLeastSize(window, sized, designed);
    if (!fits)
        return;
    const QSize room = *fits;
    const QSize least = sized->minimumSize();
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
        if (watched == window_ && placed && window_->isVisible() &&
            !(window_->windowState() & Qt::WindowMinimized) && frameMargins(window_) != frame_) {
            frame_ = frameMargins(window_);
            // A maximised window is the window manager's to size and place; it only learns how small the
            // window may be, so that the maximised window with its title bar fits the screen.
            if (placedByWindowManager(window_)) {
                setLeastSize(window_, sized_, designed_);
            } else {
                fitOnce(window_, sized_, designed_);
                keepOnScreen(window_);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    QWidget* sized_;
    QSize designed_;
    QMargins frame_;
};

// Each time the dialog is shown or the window manager frames it: no larger than the available area, and on
// it.
class DialogWatch final : public QObject {
public:
    explicit DialogWatch(QWidget* dialog)
        : QObject(dialog)
        , dialog_(dialog)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (watched == dialog_ && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) &&
            dialog_->isVisible() && !placedByWindowManager(dialog_) && !fitting_) {
            fitting_ = true;
            const QScreen* screen = dialog_->screen();
            if (screen) {
                const QSize room =
                    screen->availableGeometry().size() - (dialog_->frameGeometry().size() - dialog_->size());
                const QSize fitted = dialog_->size().boundedTo(room).expandedTo(dialog_->minimumSize());
                if (fitted != dialog_->size())
                    dialog_->resize(fitted);
                keepOnScreen(dialog_);
            }
            fitting_ = false;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* dialog_;
    bool fitting_ = false;
};

} // namespace

QSize roomInside(const QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize frame =
        parent && parent->isVisible() ? parent->frameGeometry().size() - parent->size() : QSize();
    return (screen->availableGeometry().size() - frame).expandedTo(QSize(0, 0));
}

void fitDialog(QWidget* dialog, const QWidget* parent)
{
    const QSize room = roomInside(parent);
    dialog->setMinimumSize(dialog->minimumSizeHint().boundedTo(room));
    dialog->resize(dialog->sizeHint().boundedTo(room).expandedTo(dialog->minimumSizeHint().boundedTo(room)));
    new DialogWatch(dialog);
}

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
