/*
 * Builds the Russian announcement texts, each a fixed phrase joined with the given title, step
 * name or path.
 */
#include "Announcements.h"

#include <QDir>

namespace Announcements {

QString deleted(const QString& title)
{
    return QStringLiteral("Удалено: ") + title;
}

QString undone(const QString& step)
{
    // An empty step name gives the bare word, without a colon.
    return step.isEmpty() ? QStringLiteral("Отменено") : QStringLiteral("Отменено: ") + step;
}

QString redone(const QString& step)
{
    return step.isEmpty() ? QStringLiteral("Повторено") : QStringLiteral("Повторено: ") + step;
}

QString nothingChosen()
{
    return QStringLiteral("Игра не выбрана");
}

QString cannotMoveUp(const QString& title)
{
    return QStringLiteral("«%1» уже первая в списке").arg(title);
}

QString cannotMoveDown(const QString& title)
{
    return QStringLiteral("«%1» уже последняя в списке").arg(title);
}

QString saved(const QString& path)
{
    // The path is shown with the platform's own separators, backslashes on Windows.
    return QStringLiteral("Сохранено: ") + QDir::toNativeSeparators(path);
}

} // namespace Announcements
