#include "io/RegularFile.h"

#include "io/FileIdentity.h"
#include "io/SystemError.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor however the reading ends.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }

private:
    int fd_;
};

// What a hasher takes at a time: small enough that the bytes just read are still in the cache.
constexpr std::size_t kHashedPiece = 128 * 1024;

FileReading failed(FileReading::Status status, int errorNumber)
{
    return {status, errorNumber};
}

} // namespace

FileReading readRegularFile(const QString& path, std::string& bytes, std::size_t spareRoom,
                            ContentHasher* hasher)
{
    bytes.clear();
    // Without O_NONBLOCK, opening a named pipe would wait for a writer that may never come.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return failed(errno == ENOENT ? FileReading::Status::Missing : FileReading::Status::Failed, errno);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return failed(FileReading::Status::Failed, errno);
    if (!S_ISREG(status.st_mode))
        return failed(FileReading::Status::NotRegular, 0);

    // One byte more than the size shows the end at once; a file that grows meanwhile is read on.
    std::size_t filled = 0;
    bytes.reserve(static_cast<std::size_t>(status.st_size) + 1 + spareRoom);
    bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(bytes.size() * 2);
        const std::size_t wanted =
            hasher ? std::min(bytes.size() - filled, kHashedPiece) : bytes.size() - filled;
        const ssize_t got = ::read(file.get(), bytes.data() + filled, wanted);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            bytes.resize(filled);
            return failed(FileReading::Status::Failed, error);
        }
        if (hasher)
            hasher->add(std::string_view(bytes.data() + filled, static_cast<std::size_t>(got)));
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return {};
}

QString readFailureReason(const FileReading& reading)
{
    switch (reading.status) {
    case FileReading::Status::NotRegular:
        return QStringLiteral("Это не обычный файл, а папка, устройство или канал.");
    case FileReading::Status::Missing:
    case FileReading::Status::Failed:
        return SystemError::describe(reading.errorNumber);
    case FileReading::Status::Read:
        break;
    }
    return {};
}
