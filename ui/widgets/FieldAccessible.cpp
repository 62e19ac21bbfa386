/*
 * Describes a QLineEdit to assistive tools through three interfaces served by one object, and
 * every method reads the field anew through field(). When readable(), text is given as the field
 * holds it; a password field withholds it: its Value is what the field displays (nothing for
 * NoEcho), and the text queries return nothing. Every edit an assistive tool makes is first built
 * as the whole new text and then passed to setFieldText, so the field's read-only state and its
 * validator decide on it as they would for typing.
 */
#include "FieldAccessible.h"

#include "AccessibleFactory.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

FieldAccessible::FieldAccessible(QLineEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{}

void FieldAccessible::describe()
{
    AccessibleFactory::describe<FieldAccessible, QLineEdit>();
}

QLineEdit* FieldAccessible::field() const
{
    return static_cast<QLineEdit*>(widget());
}

bool FieldAccessible::readable() const
{
    return field()->echoMode() == QLineEdit::Normal;
}

// A text put in from outside is taken as typed: only what the field's rules accept.
void FieldAccessible::setFieldText(const QString& text)
{
    if (field()->isReadOnly())
        return;
    QString checked = text;
    int position = 0;
    // The validator may alter the text while checking it, so the checked text is what gets set;
    // Intermediate and Invalid both refuse it, and the field keeps its old text.
    if (const QValidator* rules = field()->validator();
        rules && rules->validate(checked, position) != QValidator::Acceptable)
        return;
    field()->setText(checked);
}

void* FieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString FieldAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Value)
        return QAccessibleWidget::text(kind);
    // Normal gives the real text and NoEcho nothing; the other modes give what the field shows,
    // which for a password is its mask characters.
    switch (field()->echoMode()) {
    case QLineEdit::Normal:
        return field()->text();
    case QLineEdit::NoEcho:
        return {};
    default:
        return field()->displayText();
    }
}

void FieldAccessible::setText(QAccessible::Text kind, const QString& text)
{
    if (kind == QAccessible::Value)
        setFieldText(text);
    else
        QAccessibleWidget::setText(kind, text);
}

QAccessible::State FieldAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Exactly one of readOnly and editable is set, and selectableText holds even for a password
    // field.
    if (field()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.selectableText = true;
    if (!readable())
        state.passwordEdit = true;
    return state;
}

void FieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, so only index 0 can have one; any other index leaves
    // both offsets at 0.
    if (selectionIndex != 0 || !field()->hasSelectedText())
        return;
    *startOffset = field()->selectionStart();
    *endOffset = field()->selectionEnd();
}

int FieldAccessible::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

void FieldAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void FieldAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field()->deselect();
}

void FieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // Qt takes a start and a length: offsets 2 to 5 select the 3 characters from 2.
    if (selectionIndex == 0)
        field()->setSelection(startOffset, endOffset - startOffset);
}

int FieldAccessible::cursorPosition() const
{
    return field()->cursorPosition();
}

void FieldAccessible::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QString FieldAccessible::text(int startOffset, int endOffset) const
{
    // A start after the end gives no text, and so does any range in a password field.
    if (!readable() || startOffset > endOffset)
        return {};
    return field()->text().mid(startOffset, endOffset - startOffset);
}

// A password gives nothing away; -2 names the cursor's place.
QString FieldAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const
{
    if (!readable()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return QAccessibleTextInterface::textBeforeOffset(offset == -2 ? cursorPosition() : offset, boundaryType,
                                                      startOffset, endOffset);
}

QString FieldAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const
{
    if (!readable()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return QAccessibleTextInterface::textAfterOffset(offset == -2 ? cursorPosition() : offset, boundaryType,
                                                     startOffset, endOffset);
}

QString FieldAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int* startOffset, int* endOffset) const
{
    if (!readable()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return QAccessibleTextInterface::textAtOffset(offset == -2 ? cursorPosition() : offset, boundaryType,
                                                  startOffset, endOffset);
}

int FieldAccessible::characterCount() const
{
    // Counts the real text, also for a password field, whose text queries give nothing.
    return static_cast<int>(field()->text().size());
}

// Measured from the cursor, which the field places: the characters before the offset move it on by their
// width.
QRect FieldAccessible::characterRect(int offset) const
{
    const QString shown = field()->displayText();
    // Offsets index the displayed text, so a password mask is measured as it is drawn.
    if (offset < 0 || offset >= shown.size())
        return {};
    const QFontMetrics metrics(field()->font());
    const QRect cursor = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int cursorAt = field()->cursorPosition();
    // With the cursor at 4 and offset 1, x is the cursor's x less the width of characters 1 to 3,
    // all measured in the field's font.
    const int x = cursor.x() + metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(cursorAt));
    const QRect character(x, cursor.y(), metrics.horizontalAdvance(shown.at(offset)), cursor.height());
    // Built in the field's coordinates, then moved to screen coordinates, which the point given to
    // offsetAtPoint also uses.
    return QRect(field()->mapToGlobal(character.topLeft()), character.size());
}

int FieldAccessible::offsetAtPoint(const QPoint& point) const
{
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void FieldAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The field scrolls to keep its cursor in view, so the end is brought in first and the start
    // last, and the start is what stays in view.
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
}

QString FieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void FieldAccessible::deleteText(int startOffset, int endOffset)
{
    // Each edit is made on a copy of the text, and the result goes through setFieldText; if the
    // field's rules refuse the result, the whole edit is dropped and the text stays as it was.
    setFieldText(field()->text().remove(startOffset, endOffset - startOffset));
}

void FieldAccessible::insertText(int offset, const QString& text)
{
    setFieldText(field()->text().insert(offset, text));
}

void FieldAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    setFieldText(field()->text().replace(startOffset, endOffset - startOffset, text));
}
