/*
 * Implements the find field that sits inside the list view's frame as its child, hidden until
 * openField. It watches two objects: the list view, to follow its colours and size, and the line
 * edit, to take Enter, Shift+Enter and Escape before the edit sees them. Each edit of the text
 * searches from the first row; Enter steps on from the selected game. A found game is selected
 * through the document. While open, the field asks the list to keep free the rows under it, and
 * closing it gives them back.
 */
#include "FindBar.h"

#include "document/ListDocument.h"
#include "list/GameList.h"
#include "text/Cp1251.h"
#include "widgets/Announcer.h"
#include "widgets/GameReading.h"
#include "widgets/NamedControl.h"
#include "widgets/ReportListView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <limits>

namespace {

// kWidth is the field's greatest width; kInset is its gap from the edges of the list's contents.
constexpr int kWidth = 360;
constexpr int kInset = 2;

} // namespace

FindBar::FindBar(ListDocument& document, ReportListView* listView)
    : QFrame(listView)
    , document_(document)
    , list_(document.list())
    , listView_(listView)
{
    setObjectName(QStringLiteral("FindBar"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(new QLabel(QStringLiteral("Найти:"), this));
    edit_ = control<QLineEdit>(this, "FindEdit");
    edit_->setAccessibleName(QStringLiteral("Найти игру"));
    // Filtered here, so Return, Enter and Escape reach eventFilter before the line edit handles
    // them.
    edit_->installEventFilter(this);
    row->addWidget(edit_, 1);
    status_ = control<QLabel>(this, "FindStatus");
    row->addWidget(status_);
    hide();

    // Watching the list lets the field follow palette changes and new sizes of the list.
    listView_->installEventFilter(this);
    followListColours();
    // textEdited fires only for the user's own typing, and each edit searches forward from row 0,
    // so the first match from the top is selected.
    connect(edit_, &QLineEdit::textEdited, this, [this] { findFrom(0, GameSearch::Direction::Forward); });
}

void FindBar::openField()
{
    // Placed before the row is shown, so the list already keeps its bottom free when it scrolls
    // the chosen game into view.
    place();
    show();
    raise();
    // A game chosen before may have been in the rows that the field now takes.
    if (const auto selected = list_.selectedIndex())
        listView_->showRow(static_cast<int>(*selected));
    edit_->setFocus();
    edit_->selectAll();
}

void FindBar::closeField()
{
    hide();
    // Gives the list back the rows the field kept free.
    listView_->keepBottomFree(0);
    status_->clear();
    listView_->setFocus();
    // A screen reader would tell only that the list has the focus again, not the game the field left chosen.
    if (const std::optional<std::size_t> chosen = list_.selectedIndex())
        Announcer::say(window(), gameForReading(list_, *chosen));
}

void FindBar::findFrom(std::size_t start, GameSearch::Direction direction)
{
    status_->clear();
    // With empty text nothing is searched: the status is cleared and the selection is kept.
    if (edit_->text().isEmpty())
        return;
    // A text with no Cp1251 form gives no needle, and it is reported as not found.
    const std::optional<Text> needle = Cp1251::fromUnicode(edit_->text());
    const std::optional<std::size_t> found =
        needle ? GameSearch::findGame(list_, *needle, start, direction) : std::nullopt;
    if (!found) {
        status_->setText(QStringLiteral("Не найдено"));
        // The status is also spoken, so a screen reader user hears that nothing was found.
        Announcer::say(window(), status_->text());
        return;
    }
    document_.select(*found);
}

// From the game after the selected one, or before it; with none selected, from the top or from the bottom.
void FindBar::step(GameSearch::Direction direction)
{
    const std::optional<std::size_t> selected = list_.selectedIndex();
    // Example: with row 5 selected, forward starts at 6 and backward at 4. With none selected,
    // forward starts at 0; backward, with none selected or with row 0 selected, starts at
    // kPastTheEnd, which avoids subtracting 1 from 0.
    constexpr std::size_t kPastTheEnd = std::numeric_limits<std::size_t>::max();
    if (direction == GameSearch::Direction::Forward)
        findFrom(selected ? *selected + 1 : 0, direction);
    else
        findFrom(selected && *selected > 0 ? *selected - 1 : kPastTheEnd, direction);
}

// Inside the list's frame, at its bottom left corner, below the rows.
void FindBar::place()
{
    // Example: for a contents rectangle of 400 by 300 at 0,0, inside spans 2 to 397 across and 2
    // to 297 down. A height of 24 then gives the geometry 2, 274, 360 wide, 24 high, and the list
    // keeps 26 pixels free.
    const QRect inside = listView_->contentsRect().adjusted(kInset, kInset, -kInset, -kInset);
    const int height = sizeHint().height();
    setGeometry(inside.left(), inside.bottom() - height + 1, std::min(kWidth, inside.width()), height);
    listView_->keepBottomFree(height + kInset);
}

void FindBar::followListColours()
{
    const QPalette listColours = listView_->palette();
    QPalette colours = palette();
    // In all three groups the field's background roles take the list's Base colour and its text
    // roles take the list's Text colour, so inactive and disabled states match the list as well.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto role : {QPalette::Window, QPalette::Base})
            colours.setColor(group, role, listColours.color(group, QPalette::Base));
        for (const auto role : {QPalette::WindowText, QPalette::Text})
            colours.setColor(group, role, listColours.color(group, QPalette::Text));
    }
    setPalette(colours);
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == listView_) {
        // A palette change of the list copies its colours again. A resize re-places the field only
        // while it is visible, since openField places it anyway.
        if (event->type() == QEvent::PaletteChange)
            followListColours();
        else if (event->type() == QEvent::Resize && isVisible())
            place();
    } else if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            step(key->modifiers() & Qt::ShiftModifier ? GameSearch::Direction::Backward
                                                      : GameSearch::Direction::Forward);
            // Returning true consumes the key, so the line edit never sees it.
            return true;
        case Qt::Key_Escape:
            closeField();
            return true;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}
