#include "SampleGames.h"
#include "TestFiles.h"
#include "document/ListDocument.h"
#include "io/FileIdentity.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <unistd.h>
#include <vector>

// A program that holds the list open for appending (a shell's ">>") goes on writing to the file that our
// rewrite replaced, which has no name any more. The replaced file stays open for a few seconds or until the
// next write: what lands in it is kept beside the list and told.
namespace {

const std::string kAppended = record("Appended");

struct HeldList {
    QTemporaryDir folder;
    ListDocument document{folder.path()};
    std::mutex mutex;
    std::condition_variable toldOnce;
    std::vector<OutsideWrite> told;
    int appender = -1;

    QString path(const char* name) const { return QDir(folder.path()).filePath(QString::fromUtf8(name)); }

    HeldList()
    {
        writeBytes(path("Data.sav"), records({"A", "B", "C"}));
        document.reload();
        document.file().writer().onOutsideWrite([this](const OutsideWrite& kept) {
            const std::lock_guard lock(mutex);
            told.push_back(kept);
            toldOnce.notify_all();
        });
        appender = ::open(QFile::encodeName(path("Data.sav")).constData(), O_WRONLY | O_APPEND);
    }
    ~HeldList() { ::close(appender); }

    void appendThroughTheHeldFile() const
    {
        ASSERT_EQ(::write(appender, kAppended.data(), kAppended.size()),
                  static_cast<ssize_t>(kAppended.size()));
    }

    bool waitUntilTold()
    {
        std::unique_lock lock(mutex);
        return toldOnce.wait_for(lock, std::chrono::seconds(30), [this] { return !told.empty(); });
    }

    void expectKeptAndTold(const char* name)
    {
        EXPECT_EQ(readBytes(path("Data.sav.записанное-другой-программой")), kAppended) << name;
        const std::lock_guard lock(mutex);
        ASSERT_EQ(told.size(), 1u) << name;
        EXPECT_TRUE(told.front().appended) << name;
        EXPECT_EQ(told.front().copyPath, path("Data.sav.записанное-другой-программой")) << name;
        EXPECT_TRUE(told.front().message.contains(QStringLiteral("держала прежний файл открытым"))) << name;
    }
};

TEST(ReplacedFile, WhatAProgramHoldingTheReplacedFileWritesIsKeptBesideTheList)
{
    struct Case {
        const char* name;
        // What comes after the append to the replaced file.
        std::function<void(HeldList&)> next;
        std::string dataSav;
    };
    const Case cases[] = {
        {"the next write",
         [](HeldList& h) {
             ASSERT_TRUE(h.document.add({"N", "RPG", "Normal", "01.02.2003", "1"}));
         },
         records({"A", "C", "N"})},
        {"a load", [](HeldList& h) { h.document.reload(); }, records({"A", "C"})},
    };
    for (const Case& c : cases) {
        HeldList h;
        h.document.list().select(1);
        ASSERT_TRUE(h.document.removeSelected()) << c.name;
        h.appendThroughTheHeldFile();
        c.next(h);
        EXPECT_EQ(readBytes(h.path("Data.sav")), c.dataSav) << c.name;
        h.expectKeptAndTold(c.name);
    }
}

TEST(ReplacedFile, TheWriterInTheBackgroundLooksAtTheReplacedFileOnceItsTimeIsUp)
{
    HeldList h;
    h.document.file().writer().runInBackground([](const QString&) {});
    h.document.list().select(1);
    ASSERT_TRUE(h.document.removeSelected());
    ASSERT_TRUE(h.document.settle());
    h.appendThroughTheHeldFile();
    ASSERT_TRUE(h.waitUntilTold());
    h.expectKeptAndTold("after a few seconds");
}

TEST(ReplacedFile, AReplacedFileThatNobodyWritesToIsLetGoInSilence)
{
    HeldList h;
    h.document.list().select(1);
    ASSERT_TRUE(h.document.removeSelected());
    ASSERT_TRUE(h.document.add({"N", "RPG", "Normal", "01.02.2003", "1"}));
    h.document.reload();
    EXPECT_TRUE(h.told.empty());
    EXPECT_EQ(QDir(h.folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Data.sav")});
}

} // namespace
