#pragma once

#include <QAccessibleWidget>

class ShadowLabel;

// How a screen reader sees a ShadowLabel: a label whose name is its text, a value label's with its caption
// before it, tied to the control that it names.
class ShadowLabelAccessible final : public QAccessibleWidget {
public:
    explicit ShadowLabelAccessible(ShadowLabel* label);

    // Lets Qt's accessibility find this interface for every ShadowLabel; once is enough.
    static void install();

    QString text(QAccessible::Text kind) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

private:
    ShadowLabel* label() const;
};
