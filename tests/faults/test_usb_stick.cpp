#include "RecordingControls.h"
#include "SampleGames.h"
#include "TestFiles.h"
#include "document/ListDocument.h"
#include "io/AtomicFile.h"
#include "settings/ConfigFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

// A portable copy on a USB stick keeps its list on FAT: a file system without owners, modes, extended
// attributes, hard links or unnamed files, here a FAT image mounted through FUSE. Every change is written
// there all the same, through a new file renamed over the list, and nothing is left beside it. Skipped where
// FUSE, fusefat or mkfs.vfat is missing.
namespace {

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// A FAT image mounted through fusefat for as long as it lives.
class FatStick {
public:
    FatStick() = default;
    // Leaves missing() telling why it could not be mounted, where this machine lacks what it needs.
    void mount()
    {
        const QString mkfs = QStandardPaths::findExecutable(
            QStringLiteral("mkfs.vfat"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        const QString fusefat = QStandardPaths::findExecutable(QStringLiteral("fusefat"));
        const QString fusermount = QStandardPaths::findExecutable(QStringLiteral("fusermount"));
        if (mkfs.isEmpty() || fusefat.isEmpty() || fusermount.isEmpty() ||
            ::access("/dev/fuse", R_OK | W_OK) != 0) {
            missing_ = QStringLiteral("FUSE, fusefat or mkfs.vfat is missing");
            return;
        }
        fusermount_ = fusermount;
        const QString image = workFolder_.filePath(QStringLiteral("stick.img"));
        ASSERT_TRUE(QDir(workFolder_.path()).mkdir(QStringLiteral("stick")));
        ASSERT_TRUE(run(mkfs, {QStringLiteral("-C"), image, QStringLiteral("8192")}));
        if (!run(fusefat, {QStringLiteral("-o"), QStringLiteral("rw+"), image, mountPoint()})) {
            missing_ = QStringLiteral("fusefat could not mount the image (no FUSE here)");
            return;
        }
        struct statfs system {};
        mounted_ = ::statfs(QFile::encodeName(mountPoint()).constData(), &system) == 0 &&
                   system.f_type == 0x65735546; // FUSE_SUPER_MAGIC
        ASSERT_TRUE(mounted_);
    }
    ~FatStick()
    {
        if (mounted_)
            run(fusermount_, {QStringLiteral("-u"), mountPoint()});
    }
    FatStick(const FatStick&) = delete;
    FatStick& operator=(const FatStick&) = delete;

    const QString& missing() const { return missing_; }
    QString mountPoint() const { return workFolder_.filePath(QStringLiteral("stick")); }
    QString path(const char* name) const { return QDir(mountPoint()).filePath(QString::fromUtf8(name)); }
    QStringList files() const
    {
        QStringList names = QDir(mountPoint()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.sort();
        return names;
    }

private:
    QTemporaryDir workFolder_;
    QString fusermount_;
    QString missing_;
    bool mounted_ = false;
};

TEST(UsbStick, EveryChangeOfAListOnFatIsWrittenWhole)
{
    FatStick stick;
    ASSERT_NO_FATAL_FAILURE(stick.mount());
    if (!stick.missing().isEmpty())
        GTEST_SKIP() << stick.missing().toStdString();
    writeBytes(stick.path("Data.sav"), records({"A", "B", "C"}));

    {
        ListDocument document(stick.mountPoint());
        document.reload();
        ASSERT_TRUE(document.add({"D", "RPG", "Normal", "01.02.2003", "1"}));
        EXPECT_EQ(readBytes(stick.path("Data.sav")), records({"A", "B", "C", "D"}));
        document.select(1);
        ASSERT_TRUE(document.removeSelected());
        EXPECT_EQ(readBytes(stick.path("Data.sav")), records({"A", "C", "D"}));
        ASSERT_TRUE(document.undo());
        EXPECT_EQ(readBytes(stick.path("Data.sav")), records({"A", "B", "C", "D"}));
        ASSERT_TRUE(document.sort(Field::Title));
        document.select(1);
        ASSERT_TRUE(document.moveSelected(ListDocument::MoveDirection::Down));
        EXPECT_EQ(readBytes(stick.path("Data.sav")), records({"A", "C", "B", "D"}));
        ASSERT_TRUE(document.clear());
        EXPECT_EQ(readBytes(stick.path("Data.sav")), "");
        EXPECT_FALSE(document.fileChangedOutside());
    }
    // The replaced files, held open for a while after each write, were let go with the list: FUSE kept them
    // under hidden names until then.

    // Config.sav beside it, written by the settings window's OK.
    const ConfigFile configFile(stick.mountPoint());
    RecordingControls controls;
    ASSERT_TRUE(configFile.applyAtStartup(controls));
    ASSERT_TRUE(configFile.storeAndApply(controls));
    EXPECT_EQ(readBytes(stick.path("Config.sav")).size(), 7u);

    // A start finds nothing to clean up.
    EXPECT_TRUE(finishInterruptedWrites(stick.mountPoint()).isEmpty());
    EXPECT_EQ(stick.files(), (QStringList{QStringLiteral("Config.sav"), QStringLiteral("Data.sav")}));
}

} // namespace
