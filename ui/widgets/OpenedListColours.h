#pragma once

class QComboBox;

// Makes a combo box's opened list show the colours of the box: its items and its ground in the box's field
// colour (QPalette::Base) with the box's text colour (QPalette::Text), the current item with the box's
// highlight colours and a dotted focus frame. A style that opens a list as a menu would draw it in the
// menu's colours whatever the box has been given. The colours are read as the list is drawn, so a scheme
// applied later reaches it too. Call it after the box has been made editable or not.
namespace OpenedListColours {

void follow(QComboBox* box);

} // namespace OpenedListColours
