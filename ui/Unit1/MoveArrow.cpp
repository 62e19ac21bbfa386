#include "MoveArrow.h"

#include "MoveArrowAccessible.h"

MoveArrow::MoveArrow(QWidget* parent)
    : QLabel(parent)
{
    MoveArrowAccessible::install();
}
