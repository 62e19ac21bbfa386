#include "settings/ConfigFile.h"

#include "io/AtomicFile.h"
#include "io/RegularFile.h"
#include "io/SystemError.h"
#include "settings/ApplySettings.h"
#include "settings/SettingsControls.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct ReadOutcome {
    std::string bytes;
    int error = 0;
};

// Reads up to the first seven bytes of a file opened for reading and writing, as the settings are kept, or
// for reading alone where it may not be written: whether the settings can be stored there is told when they
// are stored. Nothing when the file cannot be opened so, or is not a regular file: opening a named pipe never
// waits for a writer, and a device is not read.
std::optional<ReadOutcome> readSettingsBytes(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    int file = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (file < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
        file = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    struct stat status {};
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(file);
        return std::nullopt;
    }
    ReadOutcome outcome;
    char buffer[SettingsByte::kCount];
    std::size_t filled = 0;
    while (filled < sizeof buffer) {
        const ssize_t got = ::read(file, buffer + filled, sizeof buffer - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            outcome.error = errno;
        if (got <= 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    outcome.bytes.assign(buffer, filled);
    if (::close(file) != 0 && outcome.error == 0)
        outcome.error = errno;
    return outcome;
}

} // namespace

ConfigFile::ConfigFile(const QString& programFolder)
    : path_(QDir(programFolder).filePath(QStringLiteral("Config.sav")))
{}

IoResult ConfigFile::applyAtStartup(SettingsControls& controls) const
{
    controls.LoadCursors();
    std::optional<ReadOutcome> read = readSettingsBytes(path_);
    if (!read) {
        const std::string defaults = defaultSettingsBytes();
        if (const IoResult created = writeFileAtomically(path_, defaults); !created)
            return created;
        read = ReadOutcome{defaults};
    }
    // A read that fails part-way applies the bytes before it and is reported where the next byte was missing;
    // a failing close is reported after all seven.
    const IoResult applied = applySettingsBytes(read->bytes, controls);
    if (read->error == 0 || (!applied && applied.error != QLatin1String(kReadBeyondEndOfFile)))
        return applied;
    return IoResult::failure(SystemError::describe(read->error));
}

IoResult ConfigFile::storeAndApply(SettingsControls& controls) const
{
    const Settings chosen = controls.current();
    std::string bytes = encodeSettings(chosen);
    // The bytes after the seventh are kept. A file that is missing or that may not be read is made anew, as
    // one that cannot be opened; one that is not a regular file is refused by the write. Any other failure to
    // read it stops the write, so that no byte of it is lost.
    std::string old;
    const FileReading reading = readRegularFile(path_, old);
    if (reading.status == FileReading::Status::Failed && reading.errorNumber != EACCES &&
        reading.errorNumber != EPERM)
        return IoResult::failure(writeFailureMessage(path_, readFailureReason(reading)));
    if (reading.ok() && old.size() > static_cast<std::size_t>(SettingsByte::kCount))
        bytes.append(old, SettingsByte::kCount);
    if (const IoResult written = writeFileAtomically(path_, bytes); !written)
        return written;
    controls.setGridLines(chosen.gridLines);
    controls.setTrayIconShown(chosen.trayIconShown);
    controls.setWindowMaximised(chosen.windowMaximised);
    controls.setTaskbarButtonShown(chosen.taskbarButtonShown);
    return IoResult::success();
}
