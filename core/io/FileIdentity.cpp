/*
 * Turns stat results into FileIdentity values and hashes bytes with XXH3, either all at once or
 * fed through ContentHasher piece by piece with the same result.
 */
#include "io/FileIdentity.h"

#include <QFile>

#include <sys/stat.h>
#define XXH_STATIC_LINKING_ONLY
#include <xxhash.h>

#include <new>

namespace {

std::int64_t nanoseconds(const timespec& time)
{
    // Seconds and nanoseconds fold into one count: 2 s and 5 ns give 2'000'000'005.
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

} // namespace

FileIdentity FileIdentity::of(const struct stat& status)
{
    return {true,
            status.st_dev,
            status.st_ino,
            static_cast<std::int64_t>(status.st_size),
            nanoseconds(status.st_mtim),
            nanoseconds(status.st_ctim)};
}

FileIdentity FileIdentity::ofPath(const QString& path)
{
    struct stat status {};
    // Any failing stat, a missing file among them, yields the default identity with exists false.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return of(status);
}

std::uint64_t contentHash(std::string_view bytes)
{
    return XXH3_64bits(bytes.data(), bytes.size());
}

ContentHasher::ContentHasher()
    : state_(XXH3_createState())
{
    if (state_ == nullptr)
        throw std::bad_alloc();
    // The reset starts the state unseeded, so the digest matches contentHash of the same bytes.
    XXH3_64bits_reset(state_);
}

ContentHasher::~ContentHasher()
{
    XXH3_freeState(state_);
}

void ContentHasher::add(std::string_view bytes)
{
    XXH3_64bits_update(state_, bytes.data(), bytes.size());
}

std::uint64_t ContentHasher::value() const
{
    return XXH3_64bits_digest(state_);
}
