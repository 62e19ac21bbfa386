#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

// The full copy that a rewrite in place lays beside its file before it overwrites it: the new bytes, the old
// ones, and which file they are for (its device and inode). Should the overwrite be cut off, the next start
// finishes it, but only while the file is as a cut-off overwrite leaves it: the new bytes up to some point
// and the old ones after it. A file that another program wrote since is left as it is.
namespace InPlaceJournal {

struct Contents {
    std::string_view newBytes;
    // Empty when the old file could not be read (a file that this user may write but not read).
    std::optional<std::string_view> oldBytes;
    dev_t device = 0;
    ino_t inode = 0;
};

// What follows the new bytes in the journal.
std::string tail(std::size_t newSize, std::optional<std::string_view> oldBytes, dev_t device, ino_t inode);
// The whole journal.
std::string encode(const Contents& contents);
// Nothing for bytes that are no whole journal.
std::optional<Contents> decode(std::string_view journal);

// Whether the file's bytes are what an overwrite with the journal's new bytes, cut off anywhere, leaves.
bool leftByACutOverwrite(const Contents& contents, std::string_view file);

} // namespace InPlaceJournal
