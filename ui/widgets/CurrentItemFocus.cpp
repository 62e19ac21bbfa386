/*
 * Each view gets a FocusWatch, which the view owns and so deletes with itself. The watch filters
 * the view's events, and on each FocusIn it posts a call to tell. That call sends a Focus event
 * naming the cell of the current index. Posting the call lets Qt's own focus report for the view
 * go out first.
 */
#include "CurrentItemFocus.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QPointer>

namespace CurrentItemFocus {

namespace {

class FocusWatch final : public QObject {
public:
    explicit FocusWatch(QAbstractItemView* view)
        : QObject(view)
        , view_(view)
    {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == view_ && event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(
                this,
                [view = QPointer<QAbstractItemView>(view_)] {
                    // The QPointer turns the queued call into nothing if the view was destroyed
                    // before it runs.
                    if (view)
                        tell(view);
                },
                Qt::QueuedConnection);
        // The filter only watches; the event still goes on to the view.
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractItemView* view_;
};

} // namespace

void tell(QAbstractItemView* view)
{
    const QModelIndex current = view->currentIndex();
    // By the time the queued call runs, the focus may have moved on, or the list may have no
    // current entry; nothing is told in either case.
    if (!view->hasFocus() || !current.isValid())
        return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
    QAccessibleInterface* cell = table ? table->cellAt(current.row(), current.column()) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent focus(view, QAccessible::Focus);
    // The event names the list, and names the cell by its index among the list's children.
    focus.setChild(list->indexOfChild(cell));
    QAccessible::updateAccessibility(&focus);
}

void tellOnFocusIn(QAbstractItemView* view)
{
    new FocusWatch(view);
}

} // namespace CurrentItemFocus
