/*
 * A spin box whose value lives only as text in its line edit. value parses that text, while
 * setValue, stepBy and focus loss write a clamped number back. Every change of the text, typed or
 * set, emits changed, which sends an accessibility value-change event while a screen reader is
 * active.
 */
#include "SpinEdit.h"

#include <QAccessible>
#include <QLineEdit>

#include <algorithm>

SpinEdit::SpinEdit(QWidget* parent)
    : QAbstractSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::changed);
    connect(this, &SpinEdit::changed, this, [this] {
        if (!QAccessible::isActive())
            return;
        QAccessibleValueChangeEvent event(this, value());
        QAccessible::updateAccessibility(&event);
    });
}

int SpinEdit::value() const
{
    bool ok = false;
    const int number = lineEdit()->text().trimmed().toInt(&ok);
    // Text that does not parse, such as an empty field or a lone "-", reads as 0, even when 0 lies
    // outside the range.
    return ok ? number : 0;
}

void SpinEdit::setValue(int value)
{
    // For example, with a range of 1 to 10, setValue(15) shows "10".
    showNumber(std::clamp(value, minimum_, maximum_));
}

void SpinEdit::setRange(int minimum, int maximum)
{
    minimum_ = minimum;
    // A maximum below the minimum is raised to it, so std::clamp always gets a valid range:
    // setRange(5, 2) gives 5 to 5.
    maximum_ = std::max(minimum, maximum);
}

void SpinEdit::setMaxLength(int length)
{
    lineEdit()->setMaxLength(length);
}

void SpinEdit::setTypingAllowed(bool allowed)
{
    lineEdit()->setReadOnly(!allowed);
}

void SpinEdit::stepBy(int steps)
{
    // The current value is clamped before the step is added, and setValue clamps again: in a range
    // of 0 to 10, a value of 12 stepped by +1 becomes 10 + 1, shown as 10.
    setValue(std::clamp(value(), minimum_, maximum_) + steps);
    lineEdit()->selectAll();
}

QValidator::State SpinEdit::validate(QString& input, int&) const
{
    // Anything may stand in the field while it is typed; it is read as a number when it is used.
    for (const QChar c : input) {
        // Only digits, signs and spaces pass; spaces are allowed because value trims them, and any
        // letter is refused as it is typed.
        if (!c.isDigit() && c != QLatin1Char('-') && c != QLatin1Char('+') && c != QLatin1Char(' '))
            return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    StepEnabled enabled = StepNone;
    const int current = value();
    // The arrows follow the parsed value, so an empty field with a minimum of 1 reads as 0 and
    // enables only the up arrow.
    if (current < maximum_)
        enabled |= StepUpEnabled;
    if (current > minimum_)
        enabled |= StepDownEnabled;
    return enabled;
}

void SpinEdit::focusOutEvent(QFocusEvent* event)
{
    // Clamped before the base handling, so that leaving the field leaves an in-range number in it.
    clampToRange();
    QAbstractSpinBox::focusOutEvent(event);
}

void SpinEdit::clampToRange()
{
    const int clamped = std::clamp(value(), minimum_, maximum_);
    // Rewrites only when the text differs: " 7" becomes "7", while "7" stays as it is and emits no
    // changed.
    if (lineEdit()->text() != QString::number(clamped))
        showNumber(clamped);
}

void SpinEdit::showNumber(int value)
{
    lineEdit()->setText(QString::number(value));
}
