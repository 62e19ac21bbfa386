/*
 * Tests namesListFile and refusalToOverwriteList, which decide whether a chosen path leads to one
 * of the list's own files. The fixture builds a list folder, a byte-identical copy, a chain of
 * symlinks, a hard link, a linked folder and a dangling link. Each test then checks names against
 * these. The refusal is the message that names the path the user chose.
 */
#include "TestFiles.h"
#include "io/ListFileGuard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// A folder with the list (list/Data.sav), the list shown (list/ext.lu) and the names that lead to them or
// not.
class ListFileGuardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("list/inner")));
        writeBytes(path("list/Data.sav"), "Quake\r\nFPS\r\nHard\r\n01.01.2001\r\n1\r\n");
        writeBytes(path("list/ext.lu"), "");
        writeBytes(path("copy.sav"), readBytes(path("list/Data.sav")));
        // The symlink targets are relative, so they resolve from the temporary folder where the
        // links lie.
        ASSERT_EQ(::symlink("list/Data.sav", bytes("symlink.sav").constData()), 0);
        ASSERT_EQ(::symlink("symlink.sav", bytes("chain.sav").constData()), 0);
        // The hard link is the same file under another name with no link to resolve, so it can be
        // known only by file identity.
        ASSERT_EQ(::link(bytes("list/ext.lu").constData(), bytes("hardlink.lu").constData()), 0);
        ASSERT_EQ(::symlink("list", bytes("linked-folder").constData()), 0);
        ASSERT_EQ(::symlink("list/missing.sav", bytes("dangling.sav").constData()), 0);
    }

    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    QByteArray bytes(const char* name) const { return QFile::encodeName(path(name)); }

    QTemporaryDir folder;
};

// copy.sav has the same bytes as Data.sav but is another file, so it is not a list. Of the missing
// files, only a name that resolves to listed missing.sav counts.
TEST_F(ListFileGuardTest, knowsTheListsFilesByEveryNameThatLeadsToThem)
{
    const struct {
        const char* chosen;
        bool isList;
    } cases[] = {
        {"list/Data.sav", true},
        {"list/inner/../Data.sav", true},
        {"list//ext.lu", true},
        {"symlink.sav", true},
        {"chain.sav", true},
        {"hardlink.lu", true},
        {"linked-folder/Data.sav", true},
        // A missing list file is known by its path with the links resolved.
        {"list/missing.sav", true},
        {"linked-folder/missing.sav", true},
        {"dangling.sav", true},
        {"copy.sav", false},
        {"list/new.csv", false},
        {"list/inner", false},
        {"linked-folder/other-missing.sav", false},
    };
    const std::vector<QString> listFiles{path("list/Data.sav"), path("list/ext.lu"),
                                         path("list/missing.sav")};
    for (const auto& each : cases)
        EXPECT_EQ(namesListFile(path(each.chosen), listFiles), each.isList) << each.chosen;
}

TEST_F(ListFileGuardTest, aRelativeNameIsTakenFromTheCurrentFolder)
{
    const QString before = QDir::currentPath();
    // Changes the process's current folder. It is restored before the checks, so a failing EXPECT
    // cannot leave it changed for later tests.
    ASSERT_TRUE(QDir::setCurrent(path("list")));
    const bool known = namesListFile(QStringLiteral("Data.sav"), {path("list/Data.sav")});
    const bool other = namesListFile(QStringLiteral("new.txt"), {path("list/Data.sav")});
    QDir::setCurrent(before);
    EXPECT_TRUE(known);
    EXPECT_FALSE(other);
}

TEST_F(ListFileGuardTest, anEmptyListPathGuardsNothing)
{
    // Empty entries in the list of files are skipped, never matched against the chosen path.
    EXPECT_FALSE(namesListFile(path("list/new.csv"), {QString(), QString()}));
    EXPECT_FALSE(namesListFile(path("list/new.csv"), {}));
}

TEST_F(ListFileGuardTest, theRefusalNamesTheChosenFile)
{
    const auto refusal = refusalToOverwriteList(path("symlink.sav"), {path("list/Data.sav")});
    ASSERT_TRUE(refusal.has_value());
    // The message quotes symlink.sav as chosen, not the resolved list/Data.sav, while copy.sav
    // gets no refusal at all.
    EXPECT_EQ(*refusal, QStringLiteral("В файле «%1» хранится список игр, сохранить в него нельзя.\n"
                                       "Выберите другой файл.")
                            .arg(path("symlink.sav")));
    EXPECT_FALSE(refusalToOverwriteList(path("copy.sav"), {path("list/Data.sav")}).has_value());
}

} // namespace
