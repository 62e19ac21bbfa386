#pragma once

#include <QAbstractSpinBox>

// A number field with up and down arrows. While the user types, value() is the number typed, even outside the
// range; a text that is not a whole number reads as 0. When the field loses the focus the number is brought
// to the nearer bound. The arrows stop at the bounds.
class SpinEdit final : public QAbstractSpinBox {
    Q_OBJECT
    // Qt's accessibility reads a spin box's number and range by these names.
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY changed)
    Q_PROPERTY(int minimum READ minimum)
    Q_PROPERTY(int maximum READ maximum)

public:
    explicit SpinEdit(QWidget* parent = nullptr);

    int value() const;
    // Sets the number, brought into the range.
    void setValue(int value);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    void setRange(int minimum, int maximum);
    // How many characters may be typed.
    void setMaxLength(int length);
    // Whether the number may be typed, or only changed with the arrows.
    void setTypingAllowed(bool allowed);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

signals:
    // The number shown changed, by typing, by the arrows or from code.
    void changed();

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void clampToRange();
    void showNumber(int value);

    int minimum_ = 0;
    int maximum_ = 0;
};
