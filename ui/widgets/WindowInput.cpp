#include "WindowInput.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::ToolTip:
    case QEvent::WhatsThis:
        return true;
    default:
        return false;
    }
}

// Watches every event of the program while some window refuses input. Input is stopped where it enters a
// refusing window, before the window hands it to a control: no control even takes the focus from a click.
class Gate final : public QObject {
public:
    Gate()
        : QObject(QCoreApplication::instance())
    {}

    void refuse(QWidget* window, QWidget* inFront)
    {
        // A second child window opened over the first takes its place in front.
        for (Refusal& refusal : refusals_) {
            if (refusal.window == window) {
                refusal.inFront = inFront;
                return;
            }
        }
        if (refusals_.empty())
            QCoreApplication::instance()->installEventFilter(this);
        refusals_.push_back({window, inFront});
    }

    void restore(const QWidget* window)
    {
        std::erase_if(refusals_,
                      [window](const Refusal& r) { return r.window.isNull() || r.window == window; });
        if (refusals_.empty())
            QCoreApplication::instance()->removeEventFilter(this);
    }

    bool isRefused(const QWidget* window) const { return refusalOf(window) != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::WindowActivate) {
            // Sent to the window, then to each of its controls: the window's own is the one that counts.
            if (const Refusal* refusal = refusalOf(qobject_cast<QWidget*>(watched)))
                bringForward(refusal->inFront);
            return false;
        }
        if (!isInput(type) && type != QEvent::ShortcutOverride && type != QEvent::Close)
            return false;
        const Refusal* refusal = refusingWindowOf(watched);
        if (!refusal)
            return false;
        switch (type) {
        case QEvent::ShortcutOverride:
            // Taken as the focus control's own key, so that no shortcut of the window sees it; the key itself
            // then arrives as a key press, which stops here too.
            event->accept();
            return true;
        case QEvent::Close:
            // Only the title bar or the window manager close a window through its platform window.
            if (!qobject_cast<QWindow*>(watched))
                return false;
            event->ignore();
            return true;
        case QEvent::MouseButtonPress:
            // A click comes to the platform window first, then to the control under it: once is enough. The
            // window may well be the active one already, so that no activation follows.
            if (qobject_cast<QWindow*>(watched))
                bringForward(refusal->inFront);
            return true;
        default:
            return true;
        }
    }

private:
    struct Refusal {
        QPointer<QWidget> window;
        QPointer<QWidget> inFront;
    };

    const Refusal* refusalOf(const QWidget* window) const
    {
        const auto found = std::ranges::find_if(
            refusals_, [window](const Refusal& r) { return window && r.window == window; });
        return found == refusals_.end() ? nullptr : &*found;
    }

    // The refusal that the receiver falls under: that of the window itself, of its platform window or of the
    // window a control is in. Popups, tool tips and other windows of their own fall under none.
    const Refusal* refusingWindowOf(QObject* receiver) const
    {
        if (auto* platformWindow = qobject_cast<QWindow*>(receiver)) {
            const auto found = std::ranges::find_if(refusals_, [platformWindow](const Refusal& r) {
                return r.window && r.window->windowHandle() == platformWindow;
            });
            return found == refusals_.end() ? nullptr : &*found;
        }
        if (auto* widget = qobject_cast<QWidget*>(receiver))
            return refusalOf(widget->window());
        return nullptr;
    }

    // Once the window system has finished with the refusing window, the window in front, brought back if it
    // was minimised, is raised and made the active one.
    void bringForward(const QPointer<QWidget>& inFront)
    {
        QMetaObject::invokeMethod(
            this,
            [inFront] {
                if (!inFront || !inFront->isVisible())
                    return;
                if (inFront->isMinimized())
                    inFront->setWindowState(inFront->windowState() & ~Qt::WindowMinimized);
                inFront->raise();
                inFront->activateWindow();
            },
            Qt::QueuedConnection);
    }

    std::vector<Refusal> refusals_;
};

Gate& gate()
{
    static QPointer<Gate> instance;
    if (!instance)
        instance = new Gate;
    return *instance;
}

} // namespace

namespace WindowInput {

void refuse(QWidget* window, QWidget* inFront)
{
    gate().refuse(window, inFront);
}

void restore(QWidget* window)
{
    gate().restore(window);
}

bool isRefused(const QWidget* window)
{
    return gate().isRefused(window);
}

} // namespace WindowInput
