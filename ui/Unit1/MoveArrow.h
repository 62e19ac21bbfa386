#pragma once

#include <QLabel>

// One of the main window's arrow pictures that move the selected game. The mouse works it through the main
// window, which also draws its frame; a screen reader sees a button and presses it through press().
class MoveArrow final : public QLabel {
    Q_OBJECT

public:
    explicit MoveArrow(QWidget* parent = nullptr);

    void press() { emit pressed(); }

signals:
    void pressed();
};
