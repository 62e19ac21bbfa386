#pragma once

#include <QAccessibleWidget>

class LinkLabel;

// A LinkLabel as a screen reader sees it: a link named by the address that it shows, which a press action
// opens. Qt would see a plain text that nothing can open.
class LinkLabelAccessible final : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* link);

    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};
