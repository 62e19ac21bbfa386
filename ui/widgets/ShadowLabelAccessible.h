#pragma once

#include <QAccessibleWidget>

class ShadowLabel;

// How a screen reader sees a ShadowLabel: a label whose name is its text, tied to the control that it names.
// A value label is tied to its caption as well, which the reader reads before it once ("Очки: 120").
class ShadowLabelAccessible final : public QAccessibleWidget {
public:
    explicit ShadowLabelAccessible(ShadowLabel* label);

    QString text(QAccessible::Text kind) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

private:
    ShadowLabel* label() const;
};
