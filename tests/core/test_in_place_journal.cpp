#include "SampleGames.h"
#include "TestFiles.h"
#include "io/AtomicFile.h"
#include "io/FileIdentity.h"
#include "io/InPlaceJournal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <unistd.h>

// A rewrite in place cut off by a kill leaves its full copy beside the file. The next start finishes it only
// while the file is still as the cut left it; a file that another program wrote, replaced or removed since is
// left as that program left it, and the list that was being written is kept beside it and told of.
namespace {

const std::string kOld = records({"Doom", "Quake", "Thief", "Myst", "Riven"});
const std::string kShorter = records({"Doom", "Quake", "Thief", "Myst"});
const std::string kLonger = kOld + records({"Unreal"});

// Every file that an overwrite cut off after k bytes can leave, for each k, and then the cut to size.
TEST(InPlaceJournal, EveryFileACutOverwriteLeavesIsKnownAndNoOtherIs)
{
    struct Case {
        const char* name;
        const std::string& old;
        const std::string& fresh;
    };
    const Case cases[] = {{"shorter", kOld, kShorter}, {"longer", kOld, kLonger}, {"from nothing", "", kOld}};
    for (const Case& c : cases) {
        const InPlaceJournal::Contents contents{c.fresh, c.old, 1, 2};
        for (std::size_t k = 0; k <= c.fresh.size(); ++k) {
            std::string cut = c.fresh.substr(0, k);
            if (k < c.old.size())
                cut += c.old.substr(k);
            EXPECT_TRUE(InPlaceJournal::leftByACutOverwrite(contents, cut)) << c.name << " cut at " << k;
        }
        EXPECT_TRUE(InPlaceJournal::leftByACutOverwrite(contents, c.fresh)) << c.name;
        // Another program's list, its append to the file as the cut left it, and an empty file.
        const std::string others[] = {
            records({"A", "B", "C", "D", "E", "F", "G"}),
            c.fresh.substr(0, 3) + c.old.substr(std::min<std::size_t>(3, c.old.size())) + record("Appended")};
        for (const std::string& other : others)
            EXPECT_FALSE(InPlaceJournal::leftByACutOverwrite(contents, other)) << c.name;

        // What is encoded decodes whole; a journal cut short or of another kind is none.
        const std::string journal = InPlaceJournal::encode(contents);
        const auto decoded = InPlaceJournal::decode(journal);
        ASSERT_TRUE(decoded) << c.name;
        EXPECT_EQ(decoded->newBytes, c.fresh);
        EXPECT_EQ(decoded->oldBytes, std::optional<std::string_view>(c.old));
        EXPECT_EQ(decoded->device, 1u);
        EXPECT_EQ(decoded->inode, 2u);
        EXPECT_FALSE(InPlaceJournal::decode(journal.substr(1))) << c.name;
        EXPECT_FALSE(InPlaceJournal::decode(journal.substr(0, journal.size() - 1))) << c.name;
        EXPECT_FALSE(InPlaceJournal::decode(c.fresh)) << c.name;
    }
}

struct JournalFolder {
    QTemporaryDir folder;

    QString path(const char* name) const { return QDir(folder.path()).filePath(QString::fromUtf8(name)); }
    static QByteArray native(const QString& p) { return QFile::encodeName(p); }

    // Data.sav with a second name, cut off by a kill after ten bytes of the rewrite from kOld to kShorter.
    JournalFolder()
    {
        writeBytes(path("Data.sav"), kOld);
        ::link(native(path("Data.sav")).constData(), native(path("backup.lu")).constData());
        const FileIdentity identity = FileIdentity::ofPath(path("Data.sav"));
        writeBytes(path("Data.sav.ludarium-journal"),
                   InPlaceJournal::encode({kShorter, kOld, identity.device, identity.inode}));
        writeBytes(path("Data.sav"), kShorter.substr(0, 10) + kOld.substr(10));
    }

    QStringList files() const
    {
        QStringList names = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.sort();
        return names;
    }
};

TEST(InPlaceJournal, AJournalOlderThanItsFileIsKeptBesideItAndTold)
{
    const std::string theirs = records({"A", "B", "C", "D", "E", "F", "G"});
    struct Case {
        const char* name;
        std::function<void(JournalFolder&)> otherProgram;
        // Data.sav after the start, or none.
        std::optional<std::string> dataSav;
    };
    const Case cases[] = {
        {"written in place", [&](JournalFolder& f) { writeBytes(f.path("Data.sav"), theirs); }, theirs},
        {"appended to",
         [&](JournalFolder& f) {
             writeBytes(f.path("Data.sav"), kShorter.substr(0, 10) + kOld.substr(10) + record("Appended"));
         },
         kShorter.substr(0, 10) + kOld.substr(10) + record("Appended")},
        {"replaced by a rename",
         [&](JournalFolder& f) {
             writeBytes(f.path("saving"), theirs);
             std::rename(JournalFolder::native(f.path("saving")).constData(),
                         JournalFolder::native(f.path("Data.sav")).constData());
         },
         theirs},
        {"removed", [&](JournalFolder& f) { QFile::remove(f.path("Data.sav")); }, std::nullopt},
    };
    for (const Case& c : cases) {
        JournalFolder f;
        c.otherProgram(f);
        const QStringList told = finishInterruptedWrites(f.folder.path());
        if (c.dataSav)
            EXPECT_EQ(readBytes(f.path("Data.sav")), *c.dataSav) << c.name;
        else
            EXPECT_FALSE(QFile::exists(f.path("Data.sav"))) << c.name;
        EXPECT_EQ(readBytes(f.path("Data.sav.прерванная-запись")), kShorter) << c.name;
        EXPECT_FALSE(QFile::exists(f.path("Data.sav.ludarium-journal"))) << c.name;
        ASSERT_EQ(told.size(), 1) << c.name;
        EXPECT_TRUE(told.front().contains(QDir::toNativeSeparators(f.path("Data.sav.прерванная-запись"))))
            << c.name << ": " << told.front().toStdString();
    }
}

TEST(InPlaceJournal, AJournalOfTheFileAsTheCutLeftItIsFinishedInSilence)
{
    JournalFolder f;
    EXPECT_TRUE(finishInterruptedWrites(f.folder.path()).isEmpty());
    EXPECT_EQ(readBytes(f.path("Data.sav")), kShorter);
    EXPECT_EQ(readBytes(f.path("backup.lu")), kShorter);
    EXPECT_EQ(f.files(), (QStringList{QStringLiteral("Data.sav"), QStringLiteral("backup.lu")}));
}

} // namespace
