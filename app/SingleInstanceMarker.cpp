/*
 * Places the lock file in the runtime folder, else the temporary folder, and holds a non-blocking
 * flock on an open descriptor; fd_ at zero or above means this copy holds the marker, until
 * withdraw, which the destructor also runs.
 */
#include "SingleInstanceMarker.h"

#include <QDir>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

SingleInstanceMarker::SingleInstanceMarker(QString name, QString folder)
{
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    path_ = QDir(folder).filePath(name + QStringLiteral(".lock"));
}

SingleInstanceMarker::~SingleInstanceMarker()
{
    withdraw();
}

bool SingleInstanceMarker::tryRegister()
{
    // A repeated call while held succeeds without opening the file again.
    if (fd_ >= 0)
        return true;
    const QByteArray path = QFile::encodeName(path_);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return true; // Without a marker file the program still runs; it only cannot keep out a second copy.
    // LOCK_NB makes a lock held by another copy fail at once instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void SingleInstanceMarker::withdraw()
{
    if (fd_ < 0)
        return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}
