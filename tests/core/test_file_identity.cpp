#include "io/FileIdentity.h"
#include "io/RegularFile.h"

#include "TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Bytes in which every position differs from its neighbours, so that a piece lost, doubled or moved shows.
std::string sampleBytes(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + i / 251) & 0xFF);
    return bytes;
}

} // namespace

TEST(ContentHasher, PiecesGiveTheHashOfTheWhole)
{
    const std::string bytes = sampleBytes(300'000);
    const std::vector<std::vector<std::size_t>> cuts = {
        {},                  // nothing
        {0},                 // one piece, the whole
        {1, 2, 3},           // single bytes first
        {0, 0, 64, 64, 240}, // empty pieces between
        {131'072, 262'144},  // pieces as a file is read
        {299'999},           // all but the last byte
    };
    for (const auto& at : cuts) {
        ContentHasher hasher;
        std::size_t from = 0;
        for (const std::size_t cut : at) {
            hasher.add(std::string_view(bytes).substr(from, cut - from));
            from = cut;
        }
        hasher.add(std::string_view(bytes).substr(from));
        EXPECT_EQ(hasher.value(), contentHash(bytes)) << "cut into " << at.size() + 1 << " pieces";
    }
}

TEST(ContentHasher, OneByteChangedChangesTheHash)
{
    const std::string bytes = sampleBytes(4096);
    for (const std::size_t at : {std::size_t{0}, std::size_t{2047}, std::size_t{4095}}) {
        std::string changed = bytes;
        changed[at] = static_cast<char>(changed[at] ^ 1);
        EXPECT_NE(contentHash(changed), contentHash(bytes)) << "byte " << at;
    }
    EXPECT_NE(contentHash(bytes.substr(0, 4095)), contentHash(bytes));
}

// The hash made while a file is read, in pieces, is the hash of the bytes read, whatever the file's size.
TEST(ReadRegularFile, HashesWhatItReads)
{
    QTemporaryDir folder;
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{1}, std::size_t{131'072}, std::size_t{700'001}}) {
        const QString path = folder.filePath(QStringLiteral("list-%1.sav").arg(size));
        writeBytes(path, sampleBytes(size));
        std::string read;
        ContentHasher hasher;
        ASSERT_TRUE(readRegularFile(path, read, 0, &hasher).ok());
        EXPECT_EQ(read, sampleBytes(size));
        EXPECT_EQ(hasher.value(), contentHash(read)) << size << " bytes";
    }
}
