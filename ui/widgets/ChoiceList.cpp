#include "ChoiceList.h"

#include "ChoiceAccessible.h"
#include "OpenedListColours.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

ChoiceList::ChoiceList(QWidget* parent)
    : QComboBox(parent)
{
    // Before anything else: each change tells Qt's accessibility, which then makes the list's interface.
    ChoiceAccessible::describe(this);
    OpenedListColours::follow(this);
}

void ChoiceList::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The frame and ground of a field that can be typed in; the chosen text drawn as the list's own label.
    QStyleOptionComboBox field = option;
    field.editable = true;
    painter.drawComplexControl(QStyle::CC_ComboBox, field);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
