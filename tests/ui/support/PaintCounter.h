#pragma once

#include <QEvent>
#include <QObject>

// Counts the paint events of the widget it is installed on, so that a test or a benchmark knows the widget
// was really drawn.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
