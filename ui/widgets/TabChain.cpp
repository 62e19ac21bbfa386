/*
 * Chains Qt's tab order pairwise, so each widget follows the one listed before it.
 */
#include "TabChain.h"

#include <QWidget>

void setTabChain(std::initializer_list<QWidget*> order)
{
    QWidget* previous = nullptr;
    for (QWidget* next : order) {
        // The first widget has nothing before it; an empty or single-item list sets nothing.
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}
