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

    void refuse(QWidget* window)
    {
        if (isRefused(window))
            return;
        if (windows_.empty())
            QCoreApplication::instance()->installEventFilter(this);
        windows_.emplace_back(window);
    }

    void restore(const QWidget* window)
    {
        std::erase_if(windows_, [window](const QPointer<QWidget>& w) { return w.isNull() || w == window; });
        if (windows_.empty())
            QCoreApplication::instance()->removeEventFilter(this);
    }

    bool isRefused(const QWidget* window) const
    {
        return std::ranges::any_of(windows_, [window](const QPointer<QWidget>& w) { return w == window; });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (!isInput(type) && type != QEvent::ShortcutOverride && type != QEvent::Close)
            return false;
        const QWidget* window = refusingWindowOf(watched);
        if (!window)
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
        default:
            return true;
        }
    }

private:
    // The refusing window that the receiver belongs to: the window itself, its platform window or a control
    // in it. Popups, tool tips and other windows of their own belong to no refusing window.
    const QWidget* refusingWindowOf(QObject* receiver) const
    {
        if (auto* platformWindow = qobject_cast<QWindow*>(receiver)) {
            for (const QPointer<QWidget>& window : windows_) {
                if (window && window->windowHandle() == platformWindow)
                    return window;
            }
            return nullptr;
        }
        if (auto* widget = qobject_cast<QWidget*>(receiver)) {
            const QWidget* window = widget->window();
            return isRefused(window) ? window : nullptr;
        }
        return nullptr;
    }

    std::vector<QPointer<QWidget>> windows_;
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

void refuse(QWidget* window)
{
    gate().refuse(window);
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
