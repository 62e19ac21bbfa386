/*
 * Turns a system error number into a short Russian text for the user. The cases that read alike to
 * the user are grouped into one text. diskFull is also used directly when a write stops part-way.
 */
#include "io/SystemError.h"

#include <cerrno>

namespace SystemError {

QString describe(int errorNumber)
{
    switch (errorNumber) {
    // A file grown past what the file system allows is told the same way as a full disk, through
    // the one text that diskFull returns.
    case ENOSPC:
    case EFBIG:
        return diskFull();
    case EDQUOT:
        return QStringLiteral("Исчерпана дисковая квота: места для файла не осталось.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Доступ запрещён: не хватает прав.");
    case EROFS:
        return QStringLiteral("Диск доступен только для чтения.");
    case ENOENT:
        return QStringLiteral("Файл или папка не найдены.");
    case ENOTDIR:
        return QStringLiteral("Часть пути не является папкой.");
    case EISDIR:
        return QStringLiteral("На месте файла находится папка.");
    case ENAMETOOLONG:
        return QStringLiteral("Слишком длинное имя файла.");
    case ELOOP:
        return QStringLiteral("В пути слишком много символических ссылок.");
    case EIO:
        return QStringLiteral("Ошибка ввода-вывода: устройство не смогло прочитать или записать данные.");
    case ENXIO:
    case ENODEV:
    // A stale or timed-out network folder is reported like a device that is gone, since either way
    // the path cannot be reached.
    case ESTALE:
    case ETIMEDOUT:
    case EHOSTDOWN:
        return QStringLiteral("Устройство или сетевая папка недоступны.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Открыто слишком много файлов.");
    case ENOMEM:
        return QStringLiteral("Не хватает памяти.");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("Файл занят.");
    // Any number not listed still shows itself in the text, so the message stays distinct.
    default:
        return QStringLiteral("Системная ошибка %1.").arg(errorNumber);
    }
}

QString diskFull()
{
    return QStringLiteral("Диск заполнен: на нём не хватило места для файла.");
}

} // namespace SystemError
