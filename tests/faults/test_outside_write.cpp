#include "DocumentSteps.h"
#include "SampleGames.h"
#include "SystemCallFaults.h"
#include "TestFiles.h"
#include "list/ListFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

// Another program writes to the list while a write of ours runs, after the check that the file is still the
// one read and before the new file takes its place: what it wrote is kept beside the list and told at once,
// whether the write does a change of the list, undoes it or redoes it.
namespace {

using namespace DocumentSteps;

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
    enum class Theirs { Append, Overwrite, Replace };
    struct Case {
        // The write of ours: the whole list (a delete, and the undo of an add), the games added at the end
        // (an add), or an empty file (a clear).
        const char* step;
        bool hardLinked;
        Theirs theirs;
    };
    std::vector<Case> cases;
    for (const char* step : {"delete", "add", "clear"}) {
        for (const Theirs theirs : {Theirs::Append, Theirs::Overwrite, Theirs::Replace})
            cases.push_back({step, false, theirs});
    }
    // Rewritten in place.
    cases.push_back({"delete", true, Theirs::Append});
    cases.push_back({"delete", true, Theirs::Overwrite});
    const char* theirName[] = {"appended", "changed in place", "replaced by a rename"};
    // The document tells in the event loop what another program wrote meanwhile.
    int argc = 1;
    char name[] = "fault_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    const std::string replacement = records({"Doom", "Myst"});
    for (const Case& c : cases) {
        const Step& step = *find(c.step);
        for (const Phase phase : kPhases) {
            SCOPED_TRACE(std::string(theirName[static_cast<int>(c.theirs)]) + " during " + c.step + ", " +
                         phaseName(phase) + (c.hardLinked ? ", in place" : ""));
            ListFolder f;
            const QString dataSav = f.path("Data.sav");
            if (c.hardLinked) {
                ASSERT_EQ(::link(QFile::encodeName(dataSav).constData(),
                                 QFile::encodeName(f.path("backup.lu")).constData()),
                          0);
            }
            QStringList told;
            QObject::connect(&f.document, &ListDocument::outsideWriteKept,
                             [&told](const QString& message) { told.append(message); });
            step.prepare(f.document, f.folder.path());
            for (const Phase before : phasesBefore(phase))
                ASSERT_TRUE(runPhase(before, step, f.document));
            const std::string oldList = readBytes(dataSav);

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
            beforeNextFlush([&other] { other.writeNow(); });
            const IoResult result = runPhase(phase, step, f.document);
            beforeNextFlush({});
            ASSERT_TRUE(other.wrote()) << "the other program wrote between the check and the rename";

            EXPECT_TRUE(result) << result.error.toStdString();
            EXPECT_EQ(readBytes(dataSav), bytesOf(titlesAfter(phase, step))) << "our write is the list";
            EXPECT_EQ(f.document.undoName().isEmpty(), phase == Phase::Undo);
            EXPECT_FALSE(f.document.fileChangedOutside());
            // Told in the event loop, once.
            QCoreApplication::processEvents();
            ASSERT_EQ(told.size(), 1);
            const QString& message = told.front();
            // A byte written over an empty file (a clear, undone) is a byte added to it.
            const std::string otherBytes = c.theirs == Theirs::Append ? kOtherRecord
                                           : c.theirs == Theirs::Overwrite
                                               ? "X" + (oldList.empty() ? std::string() : oldList.substr(1))
                                               : replacement;
            const bool appended =
                c.theirs == Theirs::Append || (c.theirs == Theirs::Overwrite && oldList.empty());
            const QString copyPath = dataSav + QStringLiteral(".записанное-другой-программой");
            EXPECT_EQ(readBytes(copyPath), otherBytes) << "kept beside the list";
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(dataSav))) << message.toStdString();
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(copyPath))) << message.toStdString();
            EXPECT_EQ(message.contains(QStringLiteral("дописала")), appended) << message.toStdString();
            if (c.theirs == Theirs::Append) {
                GameList recovered;
                recovered.replaceAll(ListFormat::parse(readBytes(copyPath)));
                EXPECT_EQ(titles(recovered), std::vector<Text>{"Myst"}) << "the games added read back";
            }
            QStringList left = f.strayFiles();
            left.removeAll(QStringLiteral("backup.lu"));
            left.removeAll(QFileInfo(copyPath).fileName());
            EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();
        }
    }
}

} // namespace
