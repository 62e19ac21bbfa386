/*
 * Gives a screen reader a drop-down list's chosen entry two ways: as the plain Value text, and
 * through a text interface whose whole content is that entry, selected as a whole, with the caret
 * held at 0. Each query reads the box afresh through box() and shown(), so nothing is kept between
 * calls. The opened list is reported as the single child. tellChoices hooks each box once and
 * turns every change of its current text into a text-insert event at offset 0.
 */
#include "ChoiceAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>

ChoiceAccessible::ChoiceAccessible(QComboBox* box)
    : QAccessibleWidget(box, QAccessible::ComboBox)
{}

void ChoiceAccessible::tellChoices(QComboBox* box)
{
    // Told as text put in, not replaced: Orca reads a removal as "selection deleted".
    QObject::connect(box, &QComboBox::currentTextChanged, box, [box](const QString& text) {
        QAccessibleTextInsertEvent chosen(box, 0, text);
        QAccessible::updateAccessibility(&chosen);
    });
}

QComboBox* ChoiceAccessible::box() const
{
    return static_cast<QComboBox*>(widget());
}

QString ChoiceAccessible::shown() const
{
    return box()->currentText();
}

void* ChoiceAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ChoiceAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return shown();
    return QAccessibleWidget::text(kind);
}

// The opened list is the one child, as Qt has it.
int ChoiceAccessible::childCount() const
{
    return 1;
}

QAccessibleInterface* ChoiceAccessible::child(int index) const
{
    // Only index 0 has a child; the box's view is looked up on each call, so the answer follows
    // whatever view the box has now.
    return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
}

int ChoiceAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child && child->object() == box()->view() ? 0 : -1;
}

QStringList ChoiceAccessible::actionNames() const
{
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
}

void ChoiceAccessible::doAction(const QString& actionName)
{
    // A disabled box ignores the action, so an assistive tool cannot open a list that the user
    // could not open.
    if (actionName == showMenuAction() && box()->isEnabled())
        box()->showPopup();
    else
        QAccessibleWidget::doAction(actionName);
}

// The entry shown is chosen as a whole, as a selected text is; Orca reads a text put in only when it is
// selected. The caret stays at its start.
void ChoiceAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = selectionIndex < selectionCount() ? characterCount() : 0;
}

// An empty entry has no selection: selection(0, …) then gives 0 to 0, while for the entry "Normal"
// it gives 0 to 6.
int ChoiceAccessible::selectionCount() const
{
    return shown().isEmpty() ? 0 : 1;
}

// The choice changes only through the box itself, so requests to change the selection or the caret
// are accepted and ignored; the caret stays at 0.
void ChoiceAccessible::addSelection(int, int) {}

void ChoiceAccessible::removeSelection(int) {}

void ChoiceAccessible::setSelection(int, int, int) {}

int ChoiceAccessible::cursorPosition() const
{
    return 0;
}

void ChoiceAccessible::setCursorPosition(int) {}

QString ChoiceAccessible::text(int startOffset, int endOffset) const
{
    // mid keeps within the text: for "Normal", text(2, 10) gives "rmal".
    return shown().mid(startOffset, endOffset - startOffset);
}

int ChoiceAccessible::characterCount() const
{
    return static_cast<int>(shown().size());
}

// No position is given for a single character, and -1 in offsetAtPoint says that no offset lies
// under any point.
QRect ChoiceAccessible::characterRect(int) const
{
    return {};
}

int ChoiceAccessible::offsetAtPoint(const QPoint&) const
{
    return -1;
}

void ChoiceAccessible::scrollToSubstring(int, int) {}

// A single run with no attributes covers the whole entry, whatever offset is asked for.
QString ChoiceAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
