#include "io/AtomicFile.h"

#include "io/FreeName.h"
#include "io/InPlaceJournal.h"
#include "io/RegularFile.h"
#include "io/SystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Our new files are named after the file they replace, so that a start can tell them from anything else.
constexpr char kNewFileMark[] = ".ludarium-new-";
// The full copy of a rewrite in place.
constexpr char kJournalMark[] = ".ludarium-journal";

// The file that a write replaces: a symbolic link keeps pointing at it.
QString replacedFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

QByteArray newFileName(const QByteArray& target)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = target + kNewFileMark;
    for (int i = 0; i < 6; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kLetters) - 1)];
    return name;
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

QString changedOutside(bool removed)
{
    if (removed)
        return QStringLiteral(
            "После того как программа прочитала или записала этот файл, другая программа его "
            "удалила. Запись отменена: новый файл не создан.");
    return QStringLiteral("После того как программа прочитала или записала этот файл, его изменила другая "
                          "программа. Запись отменена, чтобы не потерять её изменения: в файле осталось то, "
                          "что записала она.");
}

QString lockedByAnotherWriter()
{
    return QStringLiteral(
        "Файл сейчас записывает другая программа (например, вторая копия Ludarium или другой "
        "пользователь). Запись отменена: в файле осталось то, что в нём было.");
}

// A new name lasts through a power cut only once its folder is on the disk. A file system that cannot flush
// a folder keeps its names by other means, so a failure here changes nothing of the write.
void flushFolder(const QByteArray& folder)
{
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

bool writeAll(int descriptor, std::string_view bytes, int& error)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            error = written < 0 ? errno : ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Whether an overwrite that could not be flushed to the disk failed: the rewrite does, while putting old
// bytes back after a failure counts as done once the file reads as them.
enum class Flush { Required, Tried };

// Writes bytes over the beginning of the file, cuts it there and flushes it: the rewrite in place.
bool overwriteInPlace(int file, std::string_view bytes, int& error, Flush flush = Flush::Required)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written =
            ::pwrite(file, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            error = written < 0 ? errno : ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    if (::ftruncate(file, static_cast<off_t>(bytes.size())) != 0) {
        error = errno;
        return false;
    }
    if (::fsync(file) != 0 && flush == Flush::Required) {
        error = errno;
        return false;
    }
    return true;
}

// All of an open file's bytes, read from its start; nothing when it cannot be read.
std::optional<std::string> readWhole(int file)
{
    struct stat status {};
    if (::fstat(file, &status) != 0)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(bytes.size() + 4096);
        const ssize_t got =
            ::pread(file, bytes.data() + filled, bytes.size() - filled, static_cast<off_t>(filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

// Attributes that this user may not set (security.*, trusted.*), or that the file system does not hold, stay
// behind; any other failure stops the write.
bool mayLeaveAttribute(int error)
{
    return error == EPERM || error == EACCES || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
}

// A file system without owners or modes (FAT, exFAT, NTFS through FUSE, as on a USB stick) refuses to set
// them, or has no way to: there is nothing of that kind to keep.
bool lacksOwnersAndModes(int error)
{
    return error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP;
}

// What another program wrote to a file of size before that is now as status tells: the bytes it added at the
// end, or else the whole file.
WrittenMeanwhile readWrittenSince(int descriptor, const struct stat& status, std::int64_t before)
{
    WrittenMeanwhile meanwhile;
    meanwhile.appended = status.st_size > before;
    const off_t from = meanwhile.appended ? static_cast<off_t>(before) : 0;
    meanwhile.bytes.resize(static_cast<std::size_t>(status.st_size - from));
    std::size_t filled = 0;
    // A file open for writing only gives nothing, and what was read before a failure is kept.
    while (filled < meanwhile.bytes.size()) {
        const ssize_t got = ::pread(descriptor, meanwhile.bytes.data() + filled,
                                    meanwhile.bytes.size() - filled, from + static_cast<off_t>(filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    meanwhile.bytes.resize(filled);
    return meanwhile;
}

} // namespace

ReplacedFile::ReplacedFile(int descriptor, const FileIdentity& left)
    : descriptor_(descriptor)
    , left_(left)
{}

ReplacedFile::~ReplacedFile()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

ReplacedFile::ReplacedFile(ReplacedFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1))
    , left_(other.left_)
{}

ReplacedFile& ReplacedFile::operator=(ReplacedFile&& other) noexcept
{
    std::swap(descriptor_, other.descriptor_);
    std::swap(left_, other.left_);
    return *this;
}

std::optional<WrittenMeanwhile> ReplacedFile::writtenSince()
{
    struct stat status {};
    if (descriptor_ < 0 || ::fstat(descriptor_, &status) != 0)
        return std::nullopt;
    // It has no name any more, which stamped its status change time, and a FAT stick shows its modification
    // time rounded to two seconds once it has forgotten the exact one: only its size tells, as it does of the
    // appends that a program holding the file open makes.
    const FileIdentity now = FileIdentity::of(status);
    if (now.size == left_.size)
        return std::nullopt;
    WrittenMeanwhile since = readWrittenSince(descriptor_, status, left_.size);
    left_ = now;
    return since;
}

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

IoResult AtomicFile::open(const std::optional<FileIdentity>& expected)
{
    const QString target = replacedFile(path_);
    target_ = QFile::encodeName(target);
    folder_ = QFile::encodeName(QFileInfo(target).absolutePath());
    struct stat status {};
    bool exists = false;
    if (::stat(target_.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return fail(SystemError::describe(EISDIR));
        // A device or a named pipe is never replaced by a plain file.
        if (!S_ISREG(status.st_mode))
            return fail(QStringLiteral("Это не обычный файл, а устройство или канал."));
        // Renaming would replace a file that its owner has protected; that is not ours to decide. Read too
        // where allowed, for what another program may write to it meanwhile.
        old_ = ::open(target_.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (old_ < 0 && errno == EACCES)
            old_ = ::open(target_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (old_ < 0 || ::fstat(old_, &status) != 0) {
            return fail(errno == EACCES ? QStringLiteral("Файл защищён от записи.")
                                        : SystemError::describe(errno));
        }
        exists = true;
    } else if (errno != ENOENT) {
        return fail(SystemError::describe(errno));
    }
    if (expected && *expected != (exists ? FileIdentity::of(status) : FileIdentity{})) {
        // A folder that went away is told as such.
        if (!exists && !QFileInfo(QFile::decodeName(folder_)).isDir())
            return fail(QStringLiteral("Папка «%1» не найдена.")
                            .arg(QDir::toNativeSeparators(QFile::decodeName(folder_))));
        return fail(changedOutside(!exists));
    }
    if (exists) {
        // An open file description lock: another copy of the program, or another user's, is refused while
        // this write lasts; the lock ends with the descriptor, however the writer ends.
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        if (::fcntl(old_, F_OFD_SETLK, &lock) != 0) {
            return fail(errno == EAGAIN || errno == EACCES ? lockedByAnotherWriter()
                                                           : SystemError::describe(errno));
        }
        inPlace_ = status.st_nlink > 1;
        checked_ = FileIdentity::of(status);
    }
    if (const IoResult created = createNewFile(exists); !created)
        return created;
    return exists ? keepAttributes(status) : IoResult::success();
}

IoResult AtomicFile::createNewFile(bool targetExists)
{
    // An unnamed file leaves nothing behind when the writer is killed; it gets its name only once it is
    // whole.
    descriptor_ = ::open(folder_.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    const bool unnamedRefused =
        descriptor_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL);
    for (int attempt = 0; unnamedRefused && attempt < 100 && descriptor_ < 0; ++attempt) {
        temporary_ = newFileName(target_);
        descriptor_ = ::open(temporary_.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ < 0 && errno != EEXIST)
            break;
    }
    if (descriptor_ >= 0)
        return IoResult::success();
    const int error = errno;
    temporary_.clear();
    const QString folder = QFile::decodeName(folder_);
    if (error == ENOENT)
        return fail(QStringLiteral("Папка «%1» не найдена.").arg(QDir::toNativeSeparators(folder)));
    if (error == EACCES || error == EPERM || error == EROFS)
        return fail(folderNotWritable(folder, targetExists));
    return fail(SystemError::describe(error));
}

IoResult AtomicFile::keepAttributes(const struct stat& old)
{
    // The owner only root may give away; the group any member of it. What may not be kept stays the writer's.
    // An owner that this user namespace cannot name (EINVAL) is no owner to give either.
    if (::fchown(descriptor_, old.st_uid, old.st_gid) != 0 && !lacksOwnersAndModes(errno)) {
        if (errno != EPERM && errno != EINVAL)
            return fail(SystemError::describe(errno));
        if (::fchown(descriptor_, static_cast<uid_t>(-1), old.st_gid) != 0 && errno != EPERM &&
            errno != EINVAL && !lacksOwnersAndModes(errno))
            return fail(SystemError::describe(errno));
    }
    if (::fchmod(descriptor_, old.st_mode & 07777) != 0) {
        const int error = errno;
        // The kernel's FAT answers EPERM where it cannot store a mode: the new file is fine as long as it
        // grants nobody more than the old one did.
        struct stat created {};
        const bool noWider =
            ::fstat(descriptor_, &created) == 0 && (created.st_mode & 07777 & ~old.st_mode) == 0;
        if (!lacksOwnersAndModes(error) && !(error == EPERM && noWider))
            return fail(SystemError::describe(error));
    }

    // Every extended attribute, system.posix_acl_access (the ACL) among them.
    const ssize_t listSize = ::flistxattr(old_, nullptr, 0);
    if (listSize < 0)
        return mayLeaveAttribute(errno) ? IoResult::success() : fail(SystemError::describe(errno));
    std::string names(static_cast<std::size_t>(listSize), '\0');
    const ssize_t listed = ::flistxattr(old_, names.data(), names.size());
    if (listed < 0)
        return fail(SystemError::describe(errno));
    names.resize(static_cast<std::size_t>(listed));
    std::string value;
    for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
        const char* name = names.c_str() + at;
        const ssize_t size = ::fgetxattr(old_, name, nullptr, 0);
        if (size >= 0) {
            value.resize(static_cast<std::size_t>(size));
            const ssize_t got = ::fgetxattr(old_, name, value.data(), value.size());
            if (got >= 0 &&
                ::fsetxattr(descriptor_, name, value.data(), static_cast<std::size_t>(got), 0) == 0)
                continue;
        }
        if (!mayLeaveAttribute(errno))
            return fail(SystemError::describe(errno));
    }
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

// Gives the new file a name in the folder: links the unnamed file there, or renames the named one. errno
// tells why not.
bool AtomicFile::giveName(const QByteArray& name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(descriptor_);
    const bool named = temporary_.isEmpty() ? ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(),
                                                       AT_SYMLINK_FOLLOW) == 0
                                            : ::rename(temporary_.constData(), name.constData()) == 0;
    if (named)
        temporary_ = name;
    return named;
}

IoResult AtomicFile::commit()
{
    if (inPlace_)
        return commitInPlace();
    // On the disk before it gets a name, so that the name never points at a file whose bytes are not there.
    if (::fsync(descriptor_) != 0)
        return fail(SystemError::describe(errno));
    for (int attempt = 0; temporary_.isEmpty(); ++attempt) {
        if (!giveName(newFileName(target_)) && (errno != EEXIST || attempt == 100))
            return fail(SystemError::describe(errno));
    }
    // The renaming stamps the file's status change time, so the file as written is looked at after it,
    // through a second descriptor: the first is closed before, where a late write error still stops the
    // write.
    const int kept = ::dup(descriptor_);
    if (kept < 0)
        return fail(SystemError::describe(errno));
    const int closed = ::close(descriptor_);
    descriptor_ = kept;
    if (closed != 0 && errno != EINTR)
        return fail(SystemError::describe(errno));
    const bool changedBefore = !oldFileUnchanged(false);
    // Exchanged with what holds the name, where the file system can: a file that another program put in the
    // list's place meanwhile comes back under the new file's name instead of being lost.
    if (::renameat2(AT_FDCWD, temporary_.constData(), AT_FDCWD, target_.constData(), RENAME_EXCHANGE) == 0) {
        const bool replaced = keepFileThatReplacedTheOld();
        ::unlink(temporary_.constData());
        temporary_.clear();
        if (!replaced && (changedBefore || !oldFileUnchanged(true)))
            keepWrittenMeanwhile();
    } else if (::rename(temporary_.constData(), target_.constData()) == 0) {
        temporary_.clear();
        if (changedBefore || !oldFileUnchanged(true))
            keepWrittenMeanwhile();
    } else {
        return fail(SystemError::describe(errno));
    }
    flushFolder(folder_);
    struct stat status {};
    if (::fstat(descriptor_, &status) == 0)
        written_ = FileIdentity::of(status);
    if (old_ >= 0 && ::fstat(old_, &status) == 0)
        replaced_.emplace(std::exchange(old_, -1), FileIdentity::of(status));
    discard();
    return IoResult::success();
}

// A file with several names is overwritten where it is. First the new bytes are given a name of their own,
// with the old bytes after them, and that name is flushed: should the overwrite be cut off, the next start
// finishes it from this full copy. Should it fail, the old bytes go back at once.
IoResult AtomicFile::commitInPlace()
{
    const std::optional<std::string> fresh = readWhole(descriptor_);
    if (!fresh)
        return fail(SystemError::describe(errno));
    // A file that this user may write but not read has no old bytes to give back.
    std::optional<std::string> old = readWhole(old_);
    const std::string tail = InPlaceJournal::tail(fresh->size(), old, checked_.device, checked_.inode);
    int error = 0;
    if (!writeAll(descriptor_, tail, error))
        return fail(SystemError::describe(error));
    if (::fsync(descriptor_) != 0)
        return fail(SystemError::describe(errno));
    const QByteArray journal = target_ + kJournalMark;
    ::unlink(journal.constData());
    if (!giveName(journal))
        return fail(SystemError::describe(errno));
    flushFolder(folder_);
    // What another program wrote meanwhile is kept beside the file, and is what a failure puts back.
    if (!oldFileUnchanged(false)) {
        keepWrittenMeanwhile();
        old = readWhole(old_);
    }
    struct stat status {};
    if (overwriteInPlace(old_, *fresh, error) && ::fstat(old_, &status) == 0) {
        written_ = FileIdentity::of(status);
        discard();
        flushFolder(folder_);
        return IoResult::success();
    }
    const QString reason = SystemError::describe(error ? error : errno);
    int restoreError = 0;
    if (old && overwriteInPlace(old_, *old, restoreError, Flush::Tried) && ::fstat(old_, &status) == 0) {
        // The file holds its old bytes again, under a new modification time that is ours, not another
        // program's.
        restored_ = FileIdentity::of(status);
        discard();
        flushFolder(folder_);
        return IoResult::failure(writeFailureMessage(path_, reason));
    }
    // The file may be cut part-way; the full copy stays for the next start to finish the write.
    temporary_.clear();
    discard();
    return IoResult::failure(writeFailureMessage(
        path_, reason + QStringLiteral("\nПрежнее содержимое вернуть в файл тоже не удалось. Полная копия "
                                       "нового содержимого сохранена в файле «%1»; программа допишет её при "
                                       "следующем запуске.")
                            .arg(QDir::toNativeSeparators(QFile::decodeName(journal)))));
}

bool AtomicFile::oldFileUnchanged(bool unlinked) const
{
    struct stat status {};
    if (old_ < 0 || ::fstat(old_, &status) != 0)
        return true;
    const FileIdentity now = FileIdentity::of(status);
    if (unlinked)
        return now.size == checked_.size;
    return now == checked_;
}

// The file that the exchange took from the list's name, now under the new file's: when it is not the old
// file, another program put it there after the check, and it is kept whole.
bool AtomicFile::keepFileThatReplacedTheOld()
{
    struct stat status {};
    if (::lstat(temporary_.constData(), &status) != 0 ||
        (old_ >= 0 && status.st_dev == checked_.device && status.st_ino == checked_.inode))
        return false;
    WrittenMeanwhile meanwhile;
    if (S_ISREG(status.st_mode))
        readRegularFile(QFile::decodeName(temporary_), meanwhile.bytes);
    meanwhile_ = std::move(meanwhile);
    return true;
}

void AtomicFile::keepWrittenMeanwhile()
{
    struct stat status {};
    if (::fstat(old_, &status) == 0)
        meanwhile_ = readWrittenSince(old_, status, checked_.size);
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
    if (old_ >= 0) {
        ::close(old_);
        old_ = -1;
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

namespace {

QString keptInterruptedWrite(const QString& target, const QString& copy, bool kept)
{
    const QString shown = QDir::toNativeSeparators(target);
    const QString text =
        QStringLiteral("Запись файла «%1» была прервана, а после этого файл изменила или удалила "
                       "другая программа. Файл оставлен таким, каким его оставила она.\n")
            .arg(shown);
    if (kept)
        return text +
               QStringLiteral("То, что записывалось, сохранено рядом, в файле «%1»; список игр из него "
                              "можно открыть через «Данные» → «Импорт списка».")
                   .arg(QDir::toNativeSeparators(copy));
    return text +
           QStringLiteral("То, что записывалось, сохранить рядом не удалось; оно осталось в файле «%1».")
               .arg(QDir::toNativeSeparators(copy));
}

// A rewrite in place that was cut off is finished from its journal while the file is as the cut left it.
// Otherwise another program wrote, replaced or removed the file since: its file stays, and the list that was
// being written is kept beside it.
std::optional<QString> finishInPlace(const QString& journalPath, const QString& targetPath)
{
    const QByteArray journal = QFile::encodeName(journalPath);
    const QByteArray target = QFile::encodeName(targetPath);
    std::string journalBytes;
    // A journal that cannot be read stays, so that nothing of it is lost.
    if (!readRegularFile(journalPath, journalBytes).ok())
        return std::nullopt;
    const std::optional<InPlaceJournal::Contents> contents = InPlaceJournal::decode(journalBytes);
    const int file = ::open(target.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    std::optional<std::string> bytes;
    if (file >= 0 && ::fstat(file, &status) == 0 && S_ISREG(status.st_mode))
        bytes = readWhole(file);
    if (file < 0 && errno != ENOENT)
        return std::nullopt;
    const bool asTheCutLeftIt = contents && bytes && status.st_dev == contents->device &&
                                status.st_ino == contents->inode &&
                                InPlaceJournal::leftByACutOverwrite(*contents, *bytes);
    int error = 0;
    if (asTheCutLeftIt) {
        const bool finished = overwriteInPlace(file, contents->newBytes, error);
        ::close(file);
        if (!finished)
            return std::nullopt;
        ::unlink(journal.constData());
        flushFolder(QFile::encodeName(QFileInfo(journalPath).absolutePath()));
        return QString();
    }
    if (file >= 0)
        ::close(file);
    // A journal that no writer of ours could have left is kept whole.
    const std::string_view list = contents ? contents->newBytes : std::string_view(journalBytes);
    const QString copy = freeNameBeside(targetPath, QStringLiteral(".прерванная-запись"));
    if (!writeFileAtomically(copy, list))
        return keptInterruptedWrite(targetPath, journalPath, false);
    ::unlink(journal.constData());
    flushFolder(QFile::encodeName(QFileInfo(journalPath).absolutePath()));
    return keptInterruptedWrite(targetPath, copy, true);
}

// Finishes or removes what killed writers left in the folder: of every file, or only of the file of that
// name.
QStringList finishLeftovers(const QString& folder, const QString& only)
{
    const QString names = only.isEmpty() ? QStringLiteral(".+") : QRegularExpression::escape(only);
    const QRegularExpression newFile(QStringLiteral("^%1\\.ludarium-new-[A-Za-z0-9]{6}$").arg(names));
    const QRegularExpression journal(QStringLiteral("^(%1)\\.ludarium-journal$").arg(names));
    const QDir dir(folder);
    QStringList told;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        if (newFile.match(name).hasMatch()) {
            ::unlink(path.constData());
            continue;
        }
        const QRegularExpressionMatch cutOff = journal.match(name);
        if (!cutOff.hasMatch())
            continue;
        const std::optional<QString> message =
            finishInPlace(dir.filePath(name), dir.filePath(cutOff.captured(1)));
        if (message && !message->isEmpty())
            told.append(*message);
    }
    return told;
}

} // namespace

QStringList finishInterruptedWrites(const QString& folder)
{
    return finishLeftovers(folder, {});
}

QStringList finishInterruptedWritesBeside(const QString& path)
{
    const QFileInfo written(replacedFile(path));
    const QByteArray target = QFile::encodeName(written.absoluteFilePath());
    // Our writers never replace anything but a plain file.
    struct stat status {};
    if (::stat(target.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return {};
    // A writer still at work there, another copy or another user's, holds the file's lock; its files stay.
    const int held = ::open(target.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (held < 0 && errno != ENOENT)
        return {};
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    QStringList told;
    if (held < 0 || ::fcntl(held, F_OFD_SETLK, &lock) == 0)
        told = finishLeftovers(written.absolutePath(), written.fileName());
    if (held >= 0)
        ::close(held);
    return told;
}
