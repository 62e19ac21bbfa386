#include "FormActivation.h"

#include "WindowInput.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace {

struct TrackedWindow {
    QPointer<QWidget> widget;
    std::function<void()> onActivate;
};

class Tracker final : public QObject {
public:
    Tracker()
        : QObject(QCoreApplication::instance())
    {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &Tracker::focusMoved);
    }

    void add(QWidget* window, std::function<void()> onActivate)
    {
        windows_.push_back({window, std::move(onActivate)});
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window that was hidden is no longer the active one: shown again, it is activated again, even when
        // no other window of the program took the focus meanwhile, so that the focus stayed with its platform
        // window all along.
        if (event->type() == QEvent::Hide && watched == active_)
            active_ = nullptr;
        if (event->type() == QEvent::Show && watched != active_) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->windowHandle() && window->windowHandle() == QGuiApplication::focusWindow())
                focusMoved(window->windowHandle());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void focusMoved(QWindow* focused)
    {
        if (!focused)
            return;
        std::erase_if(windows_, [](const TrackedWindow& w) { return w.widget.isNull(); });
        for (const auto& tracked : windows_) {
            if (tracked.widget->windowHandle() != focused)
                continue;
            // A window that refuses input passes the focus on to the window in front of it at once: the
            // program's active window stays what it was.
            if (active_ == tracked.widget || WindowInput::isRefused(tracked.widget))
                return;
            active_ = tracked.widget;
            if (tracked.onActivate)
                tracked.onActivate();
            return;
        }
    }

    std::vector<TrackedWindow> windows_;
    QPointer<QWidget> active_;
};

Tracker& tracker()
{
    static QPointer<Tracker> instance;
    if (!instance)
        instance = new Tracker;
    return *instance;
}

} // namespace

namespace FormActivation {

void track(QWidget* window, std::function<void()> onActivate)
{
    tracker().add(window, std::move(onActivate));
}

} // namespace FormActivation
