#include "io/InPlaceJournal.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace InPlaceJournal {

namespace {

// The journal ends with the sizes and the file's identity, then this mark.
constexpr std::string_view kMark("LUDJRNL1");
constexpr std::uint64_t kOldUnknown = UINT64_MAX;
constexpr std::size_t kTailSize = 4 * sizeof(std::uint64_t) + kMark.size();

void put(std::string& out, std::uint64_t value)
{
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof value);
}

std::uint64_t take(std::string_view bytes, std::size_t at)
{
    std::uint64_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

} // namespace

std::string tail(std::size_t newSize, std::optional<std::string_view> oldBytes, dev_t device, ino_t inode)
{
    std::string out(oldBytes.value_or(std::string_view()));
    put(out, newSize);
    put(out, oldBytes ? oldBytes->size() : kOldUnknown);
    put(out, static_cast<std::uint64_t>(device));
    put(out, static_cast<std::uint64_t>(inode));
    out += kMark;
    return out;
}

std::string encode(const Contents& contents)
{
    return std::string(contents.newBytes) +
           tail(contents.newBytes.size(), contents.oldBytes, contents.device, contents.inode);
}

std::optional<Contents> decode(std::string_view journal)
{
    if (journal.size() < kTailSize || !journal.ends_with(kMark))
        return std::nullopt;
    const std::size_t fields = journal.size() - kTailSize;
    const std::uint64_t newSize = take(journal, fields);
    const std::uint64_t oldSize = take(journal, fields + 8);
    const std::uint64_t oldCounted = oldSize == kOldUnknown ? 0 : oldSize;
    if (newSize > fields || oldCounted != fields - newSize)
        return std::nullopt;
    Contents contents;
    contents.newBytes = journal.substr(0, newSize);
    if (oldSize != kOldUnknown)
        contents.oldBytes = journal.substr(newSize, oldSize);
    contents.device = static_cast<dev_t>(take(journal, fields + 16));
    contents.inode = static_cast<ino_t>(take(journal, fields + 24));
    return contents;
}

// The overwrite writes the new bytes from the start and then cuts the file to their size: cut off after k of
// them, the file holds new[0, k) and the old bytes from k on, or just the new bytes once cut. With p the
// length that the file shares with the new bytes from the start, k = p always fits when any k does.
bool leftByACutOverwrite(const Contents& contents, std::string_view file)
{
    const std::string_view& fresh = contents.newBytes;
    if (file == fresh)
        return true;
    const std::size_t shared = static_cast<std::size_t>(
        std::mismatch(file.begin(),
                      file.begin() + static_cast<std::ptrdiff_t>(std::min(file.size(), fresh.size())),
                      fresh.begin())
            .first -
        file.begin());
    if (!contents.oldBytes)
        return shared == std::min(file.size(), fresh.size());
    const std::string_view& old = *contents.oldBytes;
    if (shared >= old.size())
        return file.size() == shared;
    return file.size() == old.size() && file.substr(shared) == old.substr(shared);
}

} // namespace InPlaceJournal
