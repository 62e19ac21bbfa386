/*
 * A QSlider whose constructor hands PictureSliderAccessible to AccessibleFactory::describe for
 * this class.
 */
#include "PictureSlider.h"

#include "PictureSliderAccessible.h"
#include "widgets/AccessibleFactory.h"

PictureSlider::PictureSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
    AccessibleFactory::describe<PictureSliderAccessible, PictureSlider>();
}
