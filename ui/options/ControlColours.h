#pragma once

#include "ColourSchemeTable.h"

class QWidget;

// Gives a control one colour of a scheme. What "background" and "text" mean depends on the kind of control:
// - combo box: background the field and its button, text the text of both;
// - edit box, number field, list, list view: background the field, text its text;
// - check box: background the filled box behind the caption, text the caption;
// - button: its caption;
// - label: its text; shadowed label: its text and its shadow;
// - gauge: its filled part.
// The background stays in every state; a disabled control draws its text halfway between the text colour and
// the background, dimmed and readable in every scheme. That needs the background first: set a control's text
// after its background.
void setControlColour(QWidget* control, ColourProperty property, const QColor& colour);
