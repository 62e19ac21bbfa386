#include "io/AtomicFile.h"

#include "io/SystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file that a write replaces: a symbolic link keeps pointing at it.
QString replacedFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

QByteArray randomSuffix()
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(".");
    for (int i = 0; i < 6; ++i)
        suffix += kLetters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kLetters) - 1)];
    return suffix;
}

QString folderNotWritable(const QString& folder, bool fileExists)
{
    QString text = QStringLiteral("В папку «%1» нельзя записывать.").arg(QDir::toNativeSeparators(folder));
    if (fileExists)
        text +=
            QStringLiteral("\nФайл сохраняется целиком через новый файл рядом с ним, поэтому запись в папку "
                           "должна быть разрешена, даже если сам файл открыт для записи.");
    return text;
}

} // namespace

QString writeFailureMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("Не удалось записать файл «%1».\n%2").arg(QDir::toNativeSeparators(path), reason);
}

AtomicFile::AtomicFile(QString path)
    : path_(std::move(path))
{}

AtomicFile::~AtomicFile()
{
    discard();
}

IoResult AtomicFile::open()
{
    const QString target = replacedFile(path_);
    target_ = QFile::encodeName(target);
    bool exists = false;
    mode_t mode = 0666;
    struct stat status {};
    if (::stat(target_.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return fail(SystemError::describe(EISDIR));
        // A device or a named pipe is never replaced by a plain file.
        if (!S_ISREG(status.st_mode))
            return fail(QStringLiteral("Это не обычный файл, а устройство или канал."));
        // Renaming would replace a file that its owner has protected; that is not ours to decide.
        if (::access(target_.constData(), W_OK) != 0) {
            return fail(errno == EACCES ? QStringLiteral("Файл защищён от записи.")
                                        : SystemError::describe(errno));
        }
        exists = true;
        mode = status.st_mode & 07777;
    } else if (errno != ENOENT) {
        return fail(SystemError::describe(errno));
    }

    const QString folder = QFileInfo(target).absolutePath();
    for (int attempt = 0; attempt < 100 && descriptor_ < 0; ++attempt) {
        temporary_ = target_ + randomSuffix();
        descriptor_ = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ < 0 && errno != EEXIST)
            break;
    }
    if (descriptor_ < 0) {
        const int error = errno;
        temporary_.clear();
        if (error == ENOENT)
            return fail(QStringLiteral("Папка «%1» не найдена.").arg(QDir::toNativeSeparators(folder)));
        if (error == EACCES || error == EPERM || error == EROFS)
            return fail(folderNotWritable(folder, exists));
        return fail(SystemError::describe(error));
    }
    if (exists && ::fchmod(descriptor_, mode) != 0)
        return fail(SystemError::describe(errno));
    return IoResult::success();
}

IoResult AtomicFile::write(std::string_view bytes)
{
    // A write may take fewer bytes than given; the rest is tried again, and a disk without room then says so.
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return fail(SystemError::describe(errno));
        }
        if (written == 0)
            return fail(SystemError::diskFull());
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return IoResult::success();
}

IoResult AtomicFile::commit()
{
    // On the disk before the rename, so that the name never points at a file whose bytes are not there yet.
    if (::fsync(descriptor_) != 0)
        return fail(SystemError::describe(errno));
    const int closed = ::close(descriptor_);
    descriptor_ = -1;
    if (closed != 0 && errno != EINTR)
        return fail(SystemError::describe(errno));
    if (::rename(temporary_.constData(), target_.constData()) != 0)
        return fail(SystemError::describe(errno));
    temporary_.clear();
    return IoResult::success();
}

IoResult AtomicFile::fail(const QString& reason)
{
    discard();
    return IoResult::failure(writeFailureMessage(path_, reason));
}

void AtomicFile::discard()
{
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (!temporary_.isEmpty()) {
        ::unlink(temporary_.constData());
        temporary_.clear();
    }
}

IoResult writeFileAtomically(const QString& path, std::string_view bytes)
{
    AtomicFile file(path);
    IoResult result = file.open();
    if (result)
        result = file.write(bytes);
    if (result)
        result = file.commit();
    return result;
}
