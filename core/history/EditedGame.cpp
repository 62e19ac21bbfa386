/*
 * Both directions write one kept set of fields into the same row through show; the file gets the
 * inherited whole-list rewrite.
 */
#include "history/EditedGame.h"

#include "list/GameList.h"

EditedGame::EditedGame(std::size_t index, GameFields before, GameFields after)
    : index_(index)
    , before_(std::move(before))
    , after_(std::move(after))
{}

QString EditedGame::name() const
{
    return QStringLiteral("изменение ") + quoted(after_[0]);
}

void EditedGame::applyForward(GameList& list)
{
    show(list, after_);
}

void EditedGame::applyBackward(GameList& list)
{
    show(list, before_);
}

void EditedGame::show(GameList& list, const GameFields& fields) const
{
    // Field values start at 1, so field f is read from fields[f - 1].
    for (const Field f : kFields)
        list.setField(index_, f, fields[static_cast<std::size_t>(f) - 1]);
}
