#include "PictureButton.h"

#include "DesignLook.h"
#include "FocusFramedButton.h"
#include "NamedControl.h"

#include <QPushButton>

QPushButton* pictureButton(QWidget* parent, const char* name, const QString& caption, const QIcon& picture)
{
    auto* button = control<FocusFramedButton>(parent, name, picture, caption);
    button->setIconSize(QSize(16, 16));
    button->setAutoDefault(false);
    DesignLook::setEnabledColour(button, QPalette::ButtonText, DesignLook::kNavy);
    return button;
}
