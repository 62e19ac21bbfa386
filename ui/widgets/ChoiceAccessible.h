#pragma once

#include "AccessibleFactory.h"

#include <QAccessibleWidget>

class QComboBox;

// How a screen reader sees a drop-down list to choose from: named by its caption, with the entry chosen as
// its value and as its text, selected as a whole. Qt names such a list by its entry and tells a new choice
// only by events that Orca passes over; a selected text put in is what Orca reads out.
class ChoiceAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ChoiceAccessible(QComboBox* box);

    // Describes every list of the class, and tells each new choice of this one as its new text.
    template <class List> static void describe(List* list);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    static void tellChoices(QComboBox* box);
    QComboBox* box() const;
    QString shown() const;
};

template <class List> void ChoiceAccessible::describe(List* list)
{
    AccessibleFactory::describe<ChoiceAccessible, List>();
    tellChoices(list);
}
