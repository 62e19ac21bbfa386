#include "SampleGames.h"
#include "TestFiles.h"
#include "document/ListDocument.h"
#include "io/FileIdentity.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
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
    int appender = -1;

    QString path(const char* name) const { return QDir(folder.path()).filePath(QString::fromUtf8(name)); }

    HeldList()
    {
        writeBytes(path("Data.sav"), records({"A", "B", "C"}));
        document.reload();
        appender = ::open(QFile::encodeName(path("Data.sav")).constData(), O_WRONLY | O_APPEND);
    }
    ~HeldList() { ::close(appender); }

    void appendThroughTheHeldFile() const
    {
        ASSERT_EQ(::write(appender, kAppended.data(), kAppended.size()),
                  static_cast<ssize_t>(kAppended.size()));
    }

    void expectKept(const char* name) const
    {
        EXPECT_EQ(readBytes(path("Data.sav.записанное-другой-программой")), kAppended) << name;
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
        h.document.select(1);
        ASSERT_TRUE(h.document.removeSelected()) << c.name;
        h.appendThroughTheHeldFile();
        c.next(h);
        EXPECT_EQ(readBytes(h.path("Data.sav")), c.dataSav) << c.name;
        h.expectKept(c.name);
    }
}

TEST(ReplacedFile, TheWriterInTheBackgroundKeepsWhatLandedOnceTheWritesAreWaitedFor)
{
    HeldList h;
    h.document.writeInBackground();
    h.document.select(1);
    ASSERT_TRUE(h.document.removeSelected());
    h.document.waitForWrites();
    h.appendThroughTheHeldFile();
    h.document.waitForWrites();
    h.expectKept("waited for");
}

TEST(ReplacedFile, AReplacedFileThatNobodyWritesToIsLetGoInSilence)
{
    HeldList h;
    h.document.select(1);
    ASSERT_TRUE(h.document.removeSelected());
    ASSERT_TRUE(h.document.add({"N", "RPG", "Normal", "01.02.2003", "1"}));
    h.document.reload();
    EXPECT_EQ(QDir(h.folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Data.sav")});
}

} // namespace
