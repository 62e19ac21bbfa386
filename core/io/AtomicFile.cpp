#include "io/AtomicFile.h"

#include <QDir>
#include <QSaveFile>

QString writeFailureMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("Не удалось записать файл «%1».\n%2").arg(QDir::toNativeSeparators(path), reason);
}

IoResult writeFileAtomically(const QString& path, std::string_view bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return IoResult::failure(writeFailureMessage(path, file.errorString()));
    const auto size = static_cast<qint64>(bytes.size());
    // Flush before commit: a failure while the buffer is pushed out must stop the replacement too.
    if ((size > 0 && file.write(bytes.data(), size) != size) || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return IoResult::failure(writeFailureMessage(path, reason));
    }
    if (!file.commit())
        return IoResult::failure(writeFailureMessage(path, file.errorString()));
    return IoResult::success();
}
