#pragma once

#include <QString>

#include <cstdint>
#include <sys/types.h>

struct stat;

// Which file a path names and in what state: the same device and inode, size, modification time and status
// change time to the nanosecond mean that nobody has written or replaced it since. A program may put the
// modification time back after an edit of the same size; the status change time it cannot set. A missing
// file has an identity too, so that a file that another program created where there was none counts as a
// change.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t statusChangedNs = 0;

    static FileIdentity of(const struct stat& status);
    // The file at path, following symbolic links; a missing file, or one that cannot be looked at, as
    // missing.
    static FileIdentity ofPath(const QString& path);

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};
