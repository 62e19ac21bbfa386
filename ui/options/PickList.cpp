/*
 * A pick-only combo box whose closed field and opened items are both painted by drawItem, from the
 * box's own palette and font. The constructor installs PickListItems as the item delegate, which
 * sends each row to drawItem and sizes it to its text. paintEvent lets the style draw the frame
 * and button with the text removed, then calls drawItem over the edit field.
 */
#include "PickList.h"

#include "widgets/ChoiceAccessible.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

constexpr int kItemHeight = 16;
constexpr int kTextIndent = 2;

void drawItem(QPainter* painter, const QWidget* list, const QRect& rect, const QString& text,
              bool highlighted, bool focused)
{
    // Palette and font come from the list widget that is passed in, not from the option; that is
    // how the closed box's colours reach the pop-up.
    const QPalette& colours = list->palette();
    // The painter is saved here and restored at the end, so the pen and font set in between do not
    // reach the caller's later drawing.
    painter->save();
    painter->fillRect(rect, colours.color(highlighted ? QPalette::Highlight : QPalette::Base));
    painter->setPen(colours.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(list->font());
    painter->drawText(rect.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    if (focused) {
        QStyleOptionFocusRect frame;
        frame.rect = rect;
        frame.palette = colours;
        frame.backgroundColor = colours.color(highlighted ? QPalette::Highlight : QPalette::Base);
        list->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, list);
    }
    painter->restore();
}

// Draws the opened list's items with the colours of the list itself, not those of its pop-up.
class PickListItems final : public QAbstractItemDelegate {
public:
    explicit PickListItems(PickList* list)
        : QAbstractItemDelegate(list)
        , list_(list)
    {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        drawItem(painter, list_, option.rect, index.data(Qt::DisplayRole).toString(),
                 option.state.testFlag(QStyle::State_Selected),
                 option.state.testFlag(QStyle::State_HasFocus));
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // Width is the text's advance in the list's font plus the indent on both sides, so "Новые"
        // is its advance plus 4. Height stays 16 whatever the font.
        return {list_->fontMetrics().horizontalAdvance(index.data(Qt::DisplayRole).toString()) +
                    2 * kTextIndent,
                kItemHeight};
    }

private:
    PickList* list_;
};

} // namespace

PickList::PickList(const QStringList& items, QWidget* parent)
    : QComboBox(parent)
{
    // Before the items are added: adding them tells Qt's accessibility, which then makes the list's
    // interface.
    ChoiceAccessible::describe(this);
    setEditable(false);
    addItems(items);
    // No item is chosen at first, so the field stays empty until a setting picks one.
    setCurrentIndex(-1);
    // There is room for every item, so the opened list does not scroll.
    setMaxVisibleItems(static_cast<int>(items.size()));
    setItemDelegate(new PickListItems(this));
}

void PickList::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The text is cleared so the style draws only the frame and button; drawItem writes the text
    // itself.
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // With focus, the field is drawn highlighted and framed, like a focused item in the opened
    // list.
    drawItem(&painter, this, field, currentText(), hasFocus(), hasFocus());
}
