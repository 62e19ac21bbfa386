#include "ListTypeAhead.h"

#include "document/ListDocument.h"
#include "list/GameList.h"
#include "search/GameSearch.h"
#include "text/Cp1251.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

ListTypeAhead::ListTypeAhead(ListDocument& document, QAbstractItemView* listView)
    : QObject(listView)
    , document_(document)
    , list_(document.list())
{
    // The view's own search would look for the text in the number column.
    listView->installEventFilter(this);
}

bool ListTypeAhead::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    const bool plain = (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
    if (!sinceLastKey_.isValid() || sinceLastKey_.elapsed() > QApplication::keyboardInputInterval())
        typed_.clear();
    // A space begins no title: on its own it stays the list's key.
    const bool typing =
        plain && !text.isEmpty() && text.front().isPrint() && !(typed_.isEmpty() && text == u" ");
    if (!typing)
        return QObject::eventFilter(watched, event);
    sinceLastKey_.start();
    type(text);
    return true;
}

void ListTypeAhead::type(const QString& text)
{
    typed_ += text;
    const std::optional<std::size_t> selected = list_.selectedIndex();
    // One letter, or the same letter again and again, goes on past the selected game; a longer prefix may
    // still fit the selected one.
    const bool oneLetter = typed_.count(typed_.front()) == typed_.size();
    const QString prefix = oneLetter ? typed_.left(1) : typed_;
    const std::optional<Text> bytes = Cp1251::fromUnicode(prefix);
    if (!bytes)
        return;
    const std::size_t start = selected ? *selected + (oneLetter ? 1 : 0) : 0;
    if (const auto found = GameSearch::findTitleStart(list_, *bytes, start))
        document_.select(*found);
}
