#pragma once

#include <QAccessibleWidget>

class MoveArrow;

// A MoveArrow as a screen reader sees it: a button, named by the window, that a press action works. Qt would
// show a nameless picture that nothing can press.
class MoveArrowAccessible final : public QAccessibleWidget {
public:
    explicit MoveArrowAccessible(MoveArrow* arrow);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};
