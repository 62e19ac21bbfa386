#pragma once

#include <QString>

#include <cstdint>
#include <string_view>
#include <sys/types.h>

struct stat;
struct XXH3_state_s;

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

// What a file holds, in 64 bits, for telling whether the bytes of a file whose identity moved are still the
// ones read or written: the same size and modification time and the same hash are taken for the same bytes.
// Made at memory speed, so that hashing a whole list costs far less than reading it.
std::uint64_t contentHash(std::string_view bytes);

// The content hash of bytes given piece by piece: the same as contentHash of all of them at once. A file is
// hashed piece by piece while it is read, each piece while it is still in the cache, so that the hash makes
// no pass of its own over the file.
class ContentHasher {
public:
    ContentHasher();
    ~ContentHasher();
    ContentHasher(const ContentHasher&) = delete;
    ContentHasher& operator=(const ContentHasher&) = delete;

    void add(std::string_view bytes);
    std::uint64_t value() const;

private:
    XXH3_state_s* state_;
};
