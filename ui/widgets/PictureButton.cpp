#include "PictureButton.h"

#include "DesignLook.h"
#include "FocusFramedButton.h"
#include "NamedControl.h"

#include <QPushButton>

QPushButton* pictureButton(QWidget* parent, const char* name, const QString& caption, const QIcon& picture)
{
    auto* button = control<FocusFramedButton>(parent, name, picture, caption);
    button->setIconSize(QSize(16, 16));
    // Enter presses it while it has the focus, as Space does. No window here is a dialog with a default
    // button, so Enter in a field presses nothing.
    button->setAutoDefault(true);
    DesignLook::setEnabledColour(button, QPalette::ButtonText, DesignLook::kNavy);
    return button;
}
