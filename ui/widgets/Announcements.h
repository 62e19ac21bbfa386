#pragma once

#include <QString>

// What the windows tell a screen reader of a command whose outcome no control with the focus shows.
namespace Announcements {

// A game deleted: "Удалено: Quake".
QString deleted(const QString& title);
// A step of the history taken back or made again, by its name: "Отменено: удаление «Quake»".
QString undone(const QString& step);
QString redone(const QString& step);
// A command that needs a chosen game, with none chosen.
QString nothingChosen();
// A move that has nowhere to go: the game is first or last already.
QString cannotMoveUp(const QString& title);
QString cannotMoveDown(const QString& title);
// A file written where the user chose: "Сохранено: /home/user/games.csv".
QString saved(const QString& path);

} // namespace Announcements
