#include "SampleGames.h"
#include "TestFiles.h"
#include "list/GameList.h"
#include "list/ListFile.h"
#include "list/ListFormat.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

// Another program writes to the list while a write of ours runs, after the check that the file is still the
// one read and before the new file takes its place: what it wrote is kept beside the list and told at once.
namespace {

// Run once, inside the next flush of a file to the disk: a write flushes its new file just before it gives it
// the list's name.
std::function<void()> beforeNextFlush;

} // namespace

// Every flush of the writers in this program passes here.
extern "C" int fsync(int descriptor)
{
    if (const std::function<void()> hook = std::exchange(beforeNextFlush, {}))
        hook();
    return static_cast<int>(::syscall(SYS_fsync, descriptor));
}

namespace {

const std::string kOtherRecord = record("Myst");

// A thread of another program's that writes to the list when asked, and says when it is done.
class OtherWriter {
public:
    explicit OtherWriter(std::function<void()> change)
        : thread_([this, change = std::move(change)] {
            std::unique_lock lock(mutex_);
            woken_.wait(lock, [this] { return state_ != State::Waiting; });
            if (state_ == State::Asked)
                change();
            state_ = State::Done;
            woken_.notify_all();
        })
    {}
    ~OtherWriter()
    {
        {
            const std::lock_guard lock(mutex_);
            if (state_ == State::Waiting)
                state_ = State::Cancelled;
        }
        woken_.notify_all();
        thread_.join();
    }

    // Has the change made and waits for it.
    void writeNow()
    {
        std::unique_lock lock(mutex_);
        state_ = State::Asked;
        woken_.notify_all();
        woken_.wait(lock, [this] { return state_ == State::Done; });
    }

    bool wrote()
    {
        const std::lock_guard lock(mutex_);
        return state_ == State::Done;
    }

private:
    enum class State { Waiting, Asked, Cancelled, Done };
    std::mutex mutex_;
    std::condition_variable woken_;
    State state_ = State::Waiting;
    std::thread thread_;
};

void appendAsTheShellDoes(const QString& path, const std::string& bytes)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::write(file, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(file);
}

// As a program that saves through a new file does.
void replaceByARename(const QString& path, const std::string& bytes)
{
    writeBytes(path + QStringLiteral(".saving"), bytes);
    ASSERT_EQ(std::rename(QFile::encodeName(path + QStringLiteral(".saving")).constData(),
                          QFile::encodeName(path).constData()),
              0);
}

void overwriteFirstByte(const QString& path)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::pwrite(file, "X", 1, 0), 1);
    ::close(file);
}

TEST(OutsideWrite, WhatAnotherProgramWritesDuringOurWriteIsKeptAndToldAtOnce)
{
    enum class Ours { Delete, Append, Clear };
    enum class Theirs { Append, Overwrite, Replace };
    struct Case {
        const char* name;
        Ours ours;
        bool hardLinked;
        Theirs theirs;
    };
    const Case cases[] = {
        {"appended during a delete", Ours::Delete, false, Theirs::Append},
        {"appended during a delete, in place", Ours::Delete, true, Theirs::Append},
        {"appended during an add", Ours::Append, false, Theirs::Append},
        {"appended during a clear", Ours::Clear, false, Theirs::Append},
        {"changed in place during a delete", Ours::Delete, false, Theirs::Overwrite},
        {"changed in place during a delete, in place", Ours::Delete, true, Theirs::Overwrite},
        {"replaced by a rename during a delete", Ours::Delete, false, Theirs::Replace},
        {"replaced by a rename during an add", Ours::Append, false, Theirs::Replace},
    };
    const std::string replacement = records({"Doom", "Myst"});
    const std::string oldList = records({"Doom", "Quake", "Thief"});
    for (const Case& c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString dataSav = folder.filePath(QStringLiteral("Data.sav"));
        writeBytes(dataSav, oldList);
        if (c.hardLinked) {
            ASSERT_EQ(::link(QFile::encodeName(dataSav).constData(),
                             QFile::encodeName(folder.filePath(QStringLiteral("backup.lu"))).constData()),
                      0);
        }
        ListFile listFile(folder.path());
        GameList list;
        std::mutex toldMutex;
        std::vector<OutsideWrite> told;
        QStringList failures;
        listFile.writer().onOutsideWrite([&](const OutsideWrite& kept) {
            const std::lock_guard lock(toldMutex);
            told.push_back(kept);
        });
        listFile.writer().runInBackground([&](const QString& message) {
            const std::lock_guard lock(toldMutex);
            failures.append(message);
        });
        ASSERT_EQ(listFile.LoadListFile(list).outcome, ListFile::LoadOutcome::Loaded);

        OtherWriter other([&] {
            switch (c.theirs) {
            case Theirs::Append:
                appendAsTheShellDoes(dataSav, kOtherRecord);
                break;
            case Theirs::Overwrite:
                overwriteFirstByte(dataSav);
                break;
            case Theirs::Replace:
                replaceByARename(dataSav, replacement);
                break;
            }
        });
        std::string expected;
        beforeNextFlush = [&other] { other.writeNow(); };
        switch (c.ours) {
        case Ours::Delete:
            list.select(0);
            list.remove(0);
            ASSERT_TRUE(listFile.RewriteListFile(list)) << c.name;
            expected = records({"Quake", "Thief"});
            break;
        case Ours::Append:
            ASSERT_TRUE(listFile.AppendListRecord({"Doom II", "RPG", "Normal", "01.02.2003", "1"})) << c.name;
            expected = oldList + record("Doom II");
            break;
        case Ours::Clear:
            ASSERT_TRUE(listFile.ClearListFile()) << c.name;
            break;
        }
        listFile.writer().waitUntilWritten();
        ASSERT_TRUE(other.wrote()) << c.name << ": the other program wrote between the check and the rename";

        EXPECT_TRUE(failures.isEmpty()) << c.name << ": " << failures.join(u'\n').toStdString();
        EXPECT_EQ(readBytes(dataSav), expected) << c.name << ": our write is the list";
        EXPECT_FALSE(listFile.boundFileChangedOutside()) << c.name;
        ASSERT_EQ(told.size(), 1u) << c.name;
        const OutsideWrite& kept = told.front();
        const std::string otherBytes = c.theirs == Theirs::Append      ? kOtherRecord
                                       : c.theirs == Theirs::Overwrite ? "X" + oldList.substr(1)
                                                                       : replacement;
        EXPECT_EQ(kept.appended, c.theirs == Theirs::Append) << c.name;
        EXPECT_EQ(kept.bytes, otherBytes) << c.name;
        EXPECT_EQ(kept.copyPath, dataSav + QStringLiteral(".записанное-другой-программой")) << c.name;
        EXPECT_EQ(readBytes(kept.copyPath), otherBytes) << c.name << ": kept beside the list";
        EXPECT_TRUE(kept.message.contains(QDir::toNativeSeparators(dataSav))) << c.name;
        EXPECT_TRUE(kept.message.contains(QDir::toNativeSeparators(kept.copyPath))) << c.name;
        if (c.theirs == Theirs::Append) {
            GameList recovered;
            recovered.replaceAll(ListFormat::parse(kept.bytes));
            EXPECT_EQ(titles(recovered), std::vector<Text>{"Myst"})
                << c.name << ": the games added read back";
        }
        QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(QStringLiteral("Data.sav"));
        left.removeAll(QStringLiteral("backup.lu"));
        left.removeAll(QFileInfo(kept.copyPath).fileName());
        EXPECT_TRUE(left.isEmpty()) << c.name << ": " << left.join(u' ').toStdString();
    }
}

} // namespace
