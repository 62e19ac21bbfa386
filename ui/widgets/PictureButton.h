#pragma once

#include <QIcon>
#include <QString>

class QPushButton;
class QWidget;

// A button with a 16-pixel picture beside its caption, as the windows' buttons have: the caption navy while
// the button is enabled and the style's grey when it is disabled; Enter never presses it, Space does while it
// has the focus, which shows as a dotted frame. Fonts and sizes are the window's own.
QPushButton* pictureButton(QWidget* parent, const char* name, const QString& caption, const QIcon& picture);
