#pragma once

#include <QPushButton>

class QPainter;

// A push button that shows the keyboard focus as a dotted frame inside its edge, in its caption's colour, as
// the lists show their focused item; the style alone would only tint the border a little, and a focused
// button would look like any other.
class FocusFramedButton final : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    // The frame of a focused button, for buttons that Qt makes itself.
    static void drawFocusFrame(QPainter& painter, const QAbstractButton& button);

protected:
    void paintEvent(QPaintEvent* event) override;
};
