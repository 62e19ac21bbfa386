#include "SampleGames.h"
#include "TestFiles.h"
#include "document/ListDocument.h"
#include "list/ListFormat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// A game added to a list whose file does not end right after a whole game: appended, it would run into the
// fields of the torn last game and shift every one of its own. The file then takes the whole list as the
// screen shows it; a file that ends after a whole game still only gets the new game at its end.
namespace {

const GameFields kNewGame{"N", "RPG", "Normal", "01.02.2003", "1"};
const std::string kNewRecord = record("N");
const std::string kFourEmptyLines = "\r\n\r\n\r\n\r\n";

struct ListFolder {
    QTemporaryDir folder;
    ListDocument document{folder.path()};

    QString dataSav() const { return QDir(folder.path()).filePath(QStringLiteral("Data.sav")); }

    std::vector<GameFields> shown() const
    {
        std::vector<GameFields> games;
        for (std::size_t i = 0; i < document.list().count(); ++i)
            games.push_back(document.list().game(i).fields);
        return games;
    }

    // The list shown after a change, and the file read again: the two must be the same games.
    void expectFileAsShown(const char* name)
    {
        const std::vector<GameFields> before = shown();
        ListDocument again(folder.path());
        again.reload();
        std::vector<GameFields> reloaded;
        for (std::size_t i = 0; i < again.list().count(); ++i)
            reloaded.push_back(again.list().game(i).fields);
        EXPECT_EQ(reloaded, before) << name;
    }
};

TEST(TornTail, AnAddAppendsOnlyWhereTheLastWholeGameEnds)
{
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    };
    const std::string a = record("A");
    const std::string aWithoutLastLineEnd = a.substr(0, a.size() - 2);
    const Case cases[] = {
        // Appended: the bytes before stay as they are.
        {"a clean list", a, a + kNewRecord},
        {"an empty file", "", kNewRecord},
        {"the last line without its line end", aWithoutLastLineEnd, a + kNewRecord},
        {"lines ended by CR alone", "A\rRPG\rNormal\r01.02.2003\r1\r",
         "A\rRPG\rNormal\r01.02.2003\r1\r" + kNewRecord},
        {"an end mark with padding", a + std::string("\x1A\0\0", 3), a + kNewRecord},
        // The whole list as shown.
        {"a torn last game", a + "B\r\nRPG\r\n", a + "B\r\nRPG\r\n\r\n\r\n\r\n" + kNewRecord},
        {"a torn last game before an end mark", a + "B\r\nRPG\r\n\x1A",
         a + "B\r\nRPG\r\n\r\n\r\n\r\n" + kNewRecord},
        {"NUL bytes after the last game", a + std::string(200, '\0'),
         a + std::string(200, '\0') + "\r\n" + kFourEmptyLines + kNewRecord},
        {"an empty line after the last game", a + "\r\n", a + "\r\n" + kFourEmptyLines + kNewRecord},
        {"lines ended by LF alone", "A\nRPG\nNormal\n01.02.2003\n1\n",
         "A\nRPG\nNormal\n01.02.2003\n1\n\r\n" + kFourEmptyLines + kNewRecord},
    };
    for (const Case& c : cases) {
        ListFolder f;
        writeBytes(f.dataSav(), c.before);
        f.document.reload();
        ASSERT_TRUE(f.document.add(kNewGame)) << c.name;
        EXPECT_EQ(readBytes(f.dataSav()), c.after) << c.name;
        f.expectFileAsShown(c.name);
        // Once written whole, the file ends after a whole game again: the next add appends.
        ASSERT_TRUE(f.document.add({"M", "RPG", "Normal", "01.02.2003", "1"})) << c.name;
        EXPECT_EQ(readBytes(f.dataSav()), c.after + record("M")) << c.name;
    }
}

TEST(TornTail, AnImportAndAnAddOverAnotherProgramsChangeWriteTheListAsShown)
{
    const std::string torn = records({"A"}) + "B\r\nRPG\r\n";
    {
        ListFolder f;
        writeBytes(f.dataSav(), torn);
        f.document.reload();
        ASSERT_TRUE(f.document.import({kNewGame, {"M", "RPG", "Normal", "01.02.2003", "1"}}));
        EXPECT_EQ(readBytes(f.dataSav()), records({"A"}) + "B\r\nRPG\r\n\r\n\r\n\r\n" + records({"N", "M"}));
        f.expectFileAsShown("import");
    }
    {
        // The user chose to write over what another program left: the list shown replaces it.
        ListFolder f;
        writeBytes(f.dataSav(), records({"A"}));
        f.document.reload();
        writeBytes(f.dataSav(), torn);
        ASSERT_TRUE(f.document.fileChangedOutside());
        f.document.writeOverOutsideChange();
        ASSERT_TRUE(f.document.add(kNewGame));
        EXPECT_EQ(readBytes(f.dataSav()), records({"A", "N"}));
        f.expectFileAsShown("written over");

        // An add still needs the file: one that another program removed is not made anew.
        ASSERT_TRUE(QFile::remove(f.dataSav()));
        f.document.writeOverOutsideChange();
        EXPECT_FALSE(f.document.add({"M", "RPG", "Normal", "01.02.2003", "1"}));
        EXPECT_FALSE(QFile::exists(f.dataSav()));
        EXPECT_EQ(titles(f.document.list()), (std::vector<Text>{"A", "N"}));
    }
}

} // namespace
