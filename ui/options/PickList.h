#pragma once

#include <QComboBox>

// A list to pick from, no typing. Every item, in the closed box and in the opened list alike, is drawn as its
// text 2 pixels from the left edge in the list's own text colour (QPalette::Text) on its own background
// (QPalette::Base), 16 pixels high; the highlighted item takes the system's highlight colours and the focused
// one a focus rectangle. Whatever colours the list is given therefore reach the opened list as well.
class PickList final : public QComboBox {
    Q_OBJECT

public:
    PickList(const QStringList& items, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
