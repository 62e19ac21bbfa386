/*
 * Builds the arrow label and registers MoveArrowAccessible as its accessible interface.
 */
#include "MoveArrow.h"

#include "MoveArrowAccessible.h"
#include "widgets/AccessibleFactory.h"

MoveArrow::MoveArrow(QWidget* parent)
    : QLabel(parent)
{
    AccessibleFactory::describe<MoveArrowAccessible, MoveArrow>();
}
