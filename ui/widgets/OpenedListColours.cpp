/*
 * follow gives a combo box two helpers, both owned by the box. A delegate paints each item of the
 * opened list in the box's palette and font. An event filter on the list view copies the box's
 * colours into the view's palette each time the view is shown, so the ground around the items
 * matches them.
 */
#include "OpenedListColours.h"

#include "ItemFocusDelegate.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// ListGround maps Window and WindowText onto the box's Base and Text, so the view's own ground
// takes the same colour as its items.
constexpr QPalette::ColorRole kListRoles[] = {QPalette::Base,      QPalette::Text,
                                              QPalette::Window,    QPalette::WindowText,
                                              QPalette::Highlight, QPalette::HighlightedText};

// The box's colours on the opened list, each time before the list is shown.
class ListGround final : public QObject {
public:
    explicit ListGround(QComboBox* box)
        : QObject(box)
        , box_(box)
    {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            QWidget* list = box_->view();
            QPalette colours = list->palette();
            for (const QPalette::ColorRole role : kListRoles) {
                for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                    // For example, the view's Window gets the box's Base, and Highlight stays
                    // Highlight. Both the Active and Inactive groups take the box's Active colour,
                    // so the list looks the same whether or not it holds the focus.
                    const QPalette::ColorRole from = role == QPalette::Window       ? QPalette::Base
                                                     : role == QPalette::WindowText ? QPalette::Text
                                                                                    : role;
                    colours.setColor(group, role, box_->palette().color(QPalette::Active, from));
                }
            }
            list->setPalette(colours);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox* box_;
};

class BoxListItems final : public QStyledItemDelegate {
public:
    explicit BoxListItems(QComboBox* box)
        : QStyledItemDelegate(box)
        , box_(box)
    {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item = option;
        const QPalette& colours = box_->palette();
        for (const QPalette::ColorRole role : kListRoles)
            item.palette.setColor(role, colours.color(QPalette::Active, role));
        item.font = box_->font();
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        // Filled first, so the ground under each item is the box's own whatever the style's item
        // panel draws over it.
        painter->fillRect(option.rect, item.palette.color(selected ? QPalette::Highlight : QPalette::Base));
        item.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, item, index);
        if (option.state.testFlag(QStyle::State_HasFocus))
            ItemFocusDelegate::drawFocusFrame(*painter, option.rect, item.palette, selected);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item = option;
        // Measured in the box's font, as paint draws it, so each row is as tall as its text.
        item.font = box_->font();
        return QStyledItemDelegate::sizeHint(item, index);
    }

private:
    QComboBox* box_;
};

} // namespace

namespace OpenedListColours {

void follow(QComboBox* box)
{
    box->setItemDelegate(new BoxListItems(box));
    // The filter watches the view itself, so it runs whenever the view is shown.
    box->view()->installEventFilter(new ListGround(box));
}

} // namespace OpenedListColours
