#pragma once

#include <QSlider>

// The slider that chooses the tray picture; a screen reader reads its positions counted from 1, as the
// pictures are counted (PictureSliderAccessible).
class PictureSlider final : public QSlider {
    Q_OBJECT

public:
    PictureSlider(Qt::Orientation orientation, QWidget* parent);
};
