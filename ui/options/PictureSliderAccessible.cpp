/*
 * Presents a slider to assistive tools with every value shifted to start at 1: each reported value
 * is the position minus the minimum plus one, and setCurrentValue reverses the shift.
 * interface_cast hands out this same object as the value interface.
 */
#include "PictureSliderAccessible.h"

#include <QSlider>

PictureSliderAccessible::PictureSliderAccessible(QSlider* slider)
    : QAccessibleWidget(slider, QAccessible::Slider)
{}

QSlider* PictureSliderAccessible::slider() const
{
    return static_cast<QSlider*>(widget());
}

void* PictureSliderAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString PictureSliderAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return currentValue().toString();
    if (kind == QAccessible::Description && widget()->accessibleDescription().isEmpty())
        return QStringLiteral("Картинка в трее из %1").arg(slider()->maximum() - slider()->minimum() + 1);
    return QAccessibleWidget::text(kind);
}

QVariant PictureSliderAccessible::currentValue() const
{
    return slider()->value() - slider()->minimum() + 1;
}

void PictureSliderAccessible::setCurrentValue(const QVariant& value)
{
    // A value of 3 read by a screen reader moves a 0-based slider to position 2.
    slider()->setValue(value.toInt() + slider()->minimum() - 1);
}

QVariant PictureSliderAccessible::maximumValue() const
{
    return slider()->maximum() - slider()->minimum() + 1;
}

QVariant PictureSliderAccessible::minimumValue() const
{
    return 1;
}

QVariant PictureSliderAccessible::minimumStepSize() const
{
    return slider()->singleStep();
}
