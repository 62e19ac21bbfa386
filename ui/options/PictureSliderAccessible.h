#pragma once

#include <QAccessibleWidget>

class QSlider;

// The tray picture slider as a screen reader sees it: the pictures counted from 1, as a person counts them,
// "2" for the second of seven, where Qt would read the slider's own 0 to 6; the count of pictures is its
// description.
class PictureSliderAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit PictureSliderAccessible(QSlider* slider);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    QSlider* slider() const;
};
