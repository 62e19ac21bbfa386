#pragma once

#include <QComboBox>

// A drop-down list to choose from, without typing, drawn as an input field: its ground is the field colour
// of the palette's Base role and its text the ButtonText role, as the design gives them, where a style would
// draw a button with its own shading. The keyboard focus shows as on an input field. The opened list has the
// colours of the box.
class ChoiceList final : public QComboBox {
    Q_OBJECT

public:
    explicit ChoiceList(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
