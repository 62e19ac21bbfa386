#pragma once

#include <QString>

#include <string>

class ContentHasher;

// What became of reading a whole file.
struct FileReading {
    enum class Status { Read, Missing, NotRegular, Failed };

    Status status = Status::Read;
    // The system's error number when the file could not be opened or read.
    int errorNumber = 0;

    bool ok() const { return status == Status::Read; }
};

// Reads the whole file at path into bytes, which keep their room from earlier use and get room for spareRoom
// bytes more, for what the caller adds. Only a regular file is read: a folder, a device or a named pipe is
// refused, and opening it never waits for a writer. On failure the bytes hold what was read before it. With a
// hasher, every byte read is added to it as it arrives.
FileReading readRegularFile(const QString& path, std::string& bytes, std::size_t spareRoom = 0,
                            ContentHasher* hasher = nullptr);

// Why a file could not be read, in Russian.
QString readFailureReason(const FileReading& reading);
